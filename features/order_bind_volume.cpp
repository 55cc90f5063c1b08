// Binding to a place on the outline of another entity's volume.
#include <cmath>

#include "features/order_bind.h"
#include "geometry/area_tester.h"
#include "geometry/bounding_object.h"
#include "geometry/fitting.h"
#include "geometry/obb2.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "scene/entity/entity_zone.h"
#include "scene/entity/entity_zones.h"
#include "scene/pp/pp_handle.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_task.h"
#include "traceable/object.h"

namespace xEntity::xOrder {

namespace {

// Gathers candidate places around a target's volume and binds the owner to the one it can reach at
// the least path cost. Init turns the two radii into distances, GetPlaces uses them to fill
// places_, and GetLocalBind plans a path to each place and wraps the cheapest in a Move order.
// They depend on each other in that order: without places_ there is nothing to plan to.
constexpr int kOrientations = 9;
// A spacing this small puts no points between the corners.
constexpr float kSmallestSpacing = 0.00001f;

}  // namespace

void eBindVolume::Init()
{
    // With an owner radius of 1 and a target radius of 3, radius_ becomes 16 and the other three
    // distances become 2.
    const float owner = Radius(Owner());
    radius_ = (Radius(target_.Actor()) + owner) * 4.0f;
    clearance_ = threshold_ = spacing_ = 2 * owner;
}

bool eBindVolume::IsFailed() const { return !target_.Actor() || !target_.Volume(); }

void eBindVolume::GetPlaces()
{
    eVolume* volume = target_.Volume();
    if (!volume || !volume->Box())
        return;
    std::vector<Vec3> outline;
    volume->Box()->GetBoundaryPoints(volume->Transform(), outline);
    if (outline.empty())
        return;
    xGeometry::eObb2 box{};
    // The sides walked below are those of a rectangle fitted round the boundary points, so places
    // follow this rectangle and not each bend of the outline.
    xGeometry::CalculateObb2(outline, &box, kOrientations);
    Vec2 corners[4];
    box.GetVertices(corners);
    const eZones* zones = Zones(target_.Actor());
    const eZone* obstacle = zones ? zones->Obstacle() : nullptr;
    const xGeometry::eBoundingObject* shape = obstacle ? obstacle->Source() : nullptr;
    std::unique_ptr<xGeometry::eAreaTester> tester;
    if (shape)
        tester = std::make_unique<xGeometry::eAreaTester>(shape);
    for (int k = 0; k < 4; ++k) {
        // The modulo closes the ring: for k = 3 the side runs from corner 3 back to corner 0.
        const Vec2 from = corners[k], to = corners[(k + 1) % 4];
        Vec2 along = to - from;
        const float length = along.Norm();
        along.Unify();
        // Without a spacing to divide by, each side gives its start corner.
        const bool spaced = spacing_ > kSmallestSpacing;
        // The remainder is split evenly between both ends. A side of 10 with a spacing of 3 gives
        // n = 3 and an offset of 0.5, so places at 0.5, 3.5, 6.5 and 9.5.
        const int n = spaced ? int(length / spacing_) : 0;
        const float offset = spaced ? (length - float(n) * spacing_) * 0.5f : 0.0f;
        for (int j = 0; j <= n; ++j) {
            Vec2 p = from;
            p.DisplaceU(along, float(j) * spacing_ + offset);
            if (tester) {
                Vec2 edge;
                const float d = tester->GetEdgePointNearestTo(edge, p);
                // A place too near the obstacle is put clearance_ away from the nearest edge
                // point, in the direction from the base point to that edge point.
                if (d < clearance_) {
                    const Vec2 base = tester->GetBasePointNearestTo(p);
                    Vec2 away = edge - base;
                    // When both points coincide there is no direction to normalise, so a fixed one
                    // along x is used.
                    if (away.Norm2() <= 0.00001f) {
                        p = edge + Vec2(1, 0);
                    } else {
                        away.Unify();
                        p = edge;
                        p.DisplaceU(away, clearance_);
                    }
                }
            }
            places_.push_back(p);
        }
    }
}

eOrder* eBindVolume::GetLocalBind()
{
    const xPather::eHandle handle(Owner());
    xPather::ePath best;
    bool found = false;
    for (const Vec2& place : places_) {
        xPather::xTask::ePoint task(place, false);
        xPather::ePath path;
        // The test for points also keeps front() below from reading an empty list.
        if (!task.GetPath(handle, path, OwnerPosition()) || path.Points().empty())
            continue;
        // The planned path lists its destination first.
        const Vec2 end = path.Points().front().position - place;
        if (!(end.x * end.x + end.y * end.y < threshold_))
            continue;
        // Until found is set, best is an empty path whose cost means nothing. On equal costs the
        // earlier place stays.
        if (!found || path.Cost() < best.Cost()) {
            best = path;
            found = true;
        }
    }
    return found ? Move(best, 0) : nullptr;
}

eOrder* BindVolume(eEntity* target, const eTag& volume) { return new eBindVolume(target, volume); }

}  // namespace xEntity::xOrder
