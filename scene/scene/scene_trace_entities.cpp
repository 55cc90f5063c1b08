// A ray trace through the entities: the capsule query of the main spatial
// storage, the pre-test against each entity's boundary box (the ray, or the
// cylinder of a thick trace), then the entity's volumes and their holes.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "geometry/bounding_object.h"
#include "geometry/ray_isector.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "scene/entity/entity_zones.h"
#include "scene/scene/internal/scene_trace_state.h"
#include "scene/scene/scene_trace.h"
#include "scene/spatial/spatial_extender.h"
#include "traceable/box.h"
#include "traceable/pairwise.h"

namespace xScene {
namespace {

// The main storage's areas of entities.
constexpr uint32_t kEntityAreas = 1;
// A box no thicker than this on every axis has nothing to hit.
constexpr float kFlatBox = 0.00001f;
// Starting bounds for a minimum and a maximum, which the first box replaces.
constexpr float kFar = 1e38f;

struct eHalfBox {
    Vec3 centre;
    Vec3 half;
};

// The entity must have zones, which TraceEntities checks when it gathers. A box from (0, 0, 0) to
// (4, 2, 2) gives centre (2, 1, 1) and half (2, 1, 1).
eHalfBox HalfBox(const xEntity::eEntity* entity)
{
    const xGeometry::eBox3 box = xEntity::Zones(entity)->Boundary();
    eHalfBox result;
    result.centre = box.Center();
    result.half.SetScale(box.max - box.min, 0.5f);
    return result;
}

}  // namespace

void eTraceRay::TraceEntities()
{
    xInternal::eTraceScratch* scratch = scratch_;
    assert(scratch);
    const bool thick = (mode_ & TRM_THICK) != 0;
    // For a line the radius only sets how wide candidates are searched for; the ray test further
    // down decides.
    const float radius = thick ? xInternal::TraceThickness() : 1.0f;

    xGeometry::eBoundingTemplate<xGeometry::eCapsule3> capsule;
    capsule.Set(start_, end_);
    capsule.radius = radius;
    // Each entity once, however many of its areas meet the capsule.
    std::vector<xEntity::eEntity*>& entities = scratch->entities;
    entities.clear();
    for (const xSpatial::eArea* area : xSpatial::_IntersectMain(&capsule, kEntityAreas, nullptr)) {
        xEntity::eEntity* owner = area->Owner();
        if (owner && xEntity::Zones(owner) && std::find(entities.begin(), entities.end(), owner) == entities.end())
            entities.push_back(owner);
    }

    if (thick) {
        // The cylinder spans the boxes of the entities kept, not the segment, so it can begin
        // before the start and reach past the end.
        float tmin = kFar, tmax = -kFar;
        for (xEntity::eEntity* entity : entities) {
            if (!ValidEntity(entity))
                continue;
            const eHalfBox box = HalfBox(entity);
            const float c = Along(box.centre);
            // Half the box's extent along the direction: half (2, 1, 1) on (0.6, 0.8, 0) gives 1.2
            // + 0.8 = 2, so a centre at 10 covers 8 to 12.
            const float e = std::fabs(box.half.x * direction_.x) + std::fabs(box.half.y * direction_.y) +
                            std::fabs(box.half.z * direction_.z);
            tmin = std::min(tmin, c - e);
            tmax = std::max(tmax, c + e);
        }
        // With no entity kept, tmin is still above tmax and the cylinder's length would be
        // negative.
        if (!(tmin < tmax)) {
            tmin = 0;
            tmax = 1;
        }
        // A thick crossing is a lone entry without an exit, while the holes are traced with a
        // line. The bit stays in mode_ after the trace.
        mode_ |= TRM_NO_HOLES;
        scratch->cylinder = xTraceable::eCylinder(radius, tmax - tmin);
        Matrix33 axis;
        axis.SetRotateToVector(Vec3::K, direction_);
        // The cylinder is placed by its middle: bounds 8 and 12 give length 4, centred at distance
        // 10.
        scratch->cylinderAt = Matrix34(axis, At((tmin + tmax) * 0.5f));
    }

    for (xEntity::eEntity* entity : entities) {
        // A thick trace asks the filters a second time here, so their answers must match those
        // given while the cylinder was measured.
        if (!ValidEntity(entity))
            continue;
        const eHalfBox box = HalfBox(entity);
        if (thick) {
            if (box.half.x <= kFlatBox && box.half.y <= kFlatBox && box.half.z <= kFlatBox)
                continue;
            Vec3 size;
            size.SetScale(box.half, 2.0f);
            const xTraceable::eBox shape(size);
            if (!xTraceable::Intersecting(&scratch->cylinder, &shape, scratch->cylinderAt,
                                          Matrix34(Matrix33::ID, box.centre)))
                continue;
        } else {
            xGeometry::eLine3 ray{origin_, direction_};
            const xGeometry::eBox3 bound{box.centre - box.half, box.centre + box.half};
            xGeometry::eBox3RayIsector isector(ray, bound);
            // The ray has no end here: tmax above 0 keeps a box ahead of the start or around it
            // (-1 to 3) and drops one behind it (-5 to -2).
            if (!isector.IsIntersect() || !(isector.tmax > 0))
                continue;
        }
        TraceVolumes(entity);
    }
}

void eTraceRay::TraceVolumes(xEntity::eEntity* entity)
{
    xInternal::eTraceScratch* scratch = scratch_;
    assert(scratch);
    std::vector<xEntity::eVolumeIntersection>& crossings = scratch->crossings;
    // The scratch still holds the crossings of the entity before.
    crossings.clear();
    const bool thick = (mode_ & TRM_THICK) != 0;
    bool holes = false;
    for (xEntity::eVolume* volume : *xEntity::Volumes(entity)) {
        if (!ValidVolume(volume) || !volume->Valid())
            continue;
        bool hit = false;
        if (thick) {
            const xTraceable::eTransform& at = volume->Transform();
            hit = xTraceable::Intersecting(&scratch->cylinder, volume->Box(), scratch->cylinderAt, at.world);
            if (hit) {
                xEntity::eVolumeIntersection crossing;
                crossing.volume = volume;
                // The volume's own position gives the distance, not the point where the cylinder
                // touches it, so it can be negative or beyond the end.
                crossing.distance = Along(at.world.Position());
                crossing.flags = xEntity::eVolumeIntersection::eVI_Entering;
                crossings.push_back(crossing);
            }
        } else {
            // With the exits: a solid holed volume that the ray crosses
            // wholly inside a hole is then cancelled, not hit beyond it.
            hit = volume->Intersect(origin_, direction_, crossings, true);
        }
        if (hit && volume->Able(xEntity::VA_HOLED))
            holes = true;
    }
    ProcessVolumes(entity, crossings, holes);
}

void eTraceRay::ProcessVolumes(xEntity::eEntity* entity, std::vector<xEntity::eVolumeIntersection>& crossings,
                               bool holes)
{
    const bool holed = holes && !(mode_ & TRM_NO_HOLES) && xEntity::TraceHoles(origin_, direction_, entity, crossings);
    for (const xEntity::eVolumeIntersection& crossing : crossings) {
        // Exits serve the hole step only: a ray in at 5 and out at 7 makes one hit, at 5.
        if (!crossing.Entering() || (holed && crossing.Cancelled()))
            continue;
        // With length 10 a crossing at 10 still counts and one at 10.5 does not; without the bit
        // both do.
        if ((mode_ & TRM_CLIP_LENGTH) && crossing.distance > length_)
            continue;
        Hit(TH_ENTITY, crossing.distance, entity, crossing.volume);
    }
}

}  // namespace xScene
