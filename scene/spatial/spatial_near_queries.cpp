// Queries of the main storage answered from the leaves of a region.
#include "scene/spatial/spatial_near_queries.h"

#include <algorithm>

#include "geometry/bounding_object.h"
#include "geometry/dispatch.h"
#include "scene/spatial/spatial_area.h"
#include "scene/spatial/spatial_extender.h"

namespace xSpatial {
namespace {

bool Holds(const xGeometry::eBox3& outer, const xGeometry::eBox3& inner)
{
    return outer.min.x <= inner.min.x && inner.max.x <= outer.max.x && outer.min.y <= inner.min.y &&
           inner.max.y <= outer.max.y && outer.min.z <= inner.min.z && inner.max.z <= outer.max.z;
}

}  // namespace

eNearQueries::eNearQueries(float grow) : grow_(grow) {}

void eNearQueries::IntersectMain(const xGeometry::eBoundingObject* bound, uint32_t mask,
                                 const xEntity::eEntity* exclude, std::vector<const eArea*>& found)
{
    found.clear();
    const eStorage* storage = MainStorage();
    if (!bound || !storage || !storage->Pyramid().Valid())
        return;
    // A query that is no area of the storage's own is the pyramid's.
    const xArea::ePyramid& pyramid = storage->Pyramid();
    xGeometry::eBox3 box{Vec3(0, 0, 0), Vec3(0, 0, 0)};
    xGeometry::Construct(&box, *bound);
    const bool same = &pyramid == pyramid_ && pyramid.Stamp() == stamp_ && mask == mask_;
    if (!same || !Holds(region_, box)) {
        // A run that strays out of its region takes the new place in too,
        // so that it gathers again a few times at most.
        const Vec3 grow(grow_, grow_, grow_);
        const xGeometry::eBox3 around{box.min - grow, box.max + grow};
        if (same)
            region_ = {Vec3(std::min(region_.min.x, around.min.x), std::min(region_.min.y, around.min.y),
                            std::min(region_.min.z, around.min.z)),
                       Vec3(std::max(region_.max.x, around.max.x), std::max(region_.max.y, around.max.y),
                            std::max(region_.max.z, around.max.z))};
        else
            region_ = around;
        pyramid.Leaves(region_, mask, leaves_);
        pyramid_ = &pyramid;
        stamp_ = pyramid.Stamp();
        mask_ = mask;
    }
    pyramid.Query(*bound, box, mask, leaves_, found);
    if (exclude)
        std::erase_if(found, [exclude](const eArea* area) { return area->Owner() == exclude; });
}

}  // namespace xSpatial
