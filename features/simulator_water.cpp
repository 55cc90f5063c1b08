// The ship's simulator: the hull's extents, and the water's lift.
#include "features/simulator_water.h"

#include <algorithm>
#include <vector>

#include "features/chassis.h"
#include "features/chassis_water.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_ables.h"
#include "scene/entity/entity_volumes.h"
#include "scene/land/land_queries.h"

namespace xEntity::xPhysics {

namespace {

constexpr float kDamping = 0.4f;
constexpr float kNoHull = 60;
// An intact hull is carried at its four corners, a quarter each.
constexpr float kCornerShare = 0.25f;

uint32_t FloatCount(const eEntity* entity)
{
    uint32_t count = 0;
    for (const eVolume* volume : *Volumes(entity))
        count += volume->Able(VA_FLOAT) ? 1 : 0;
    return count;
}

// How far the points reach along the axis, from the nearest to the farthest.
float Span(const std::vector<Vec3>& points, const Vec3& axis)
{
    float low = 1e38f;
    float high = -1e38f;
    for (const Vec3& p : points) {
        const float along = p.x * axis.x + p.y * axis.y + p.z * axis.z;
        low = std::min(low, along);
        high = std::max(high, along);
    }
    return high - low;
}

// The upward push of the water on a point under its surface (less the
// ship's waterline) and over water, growing by half the weight per unit
// of depth; nothing elsewhere.
void Lift(eRigidBody& body, const Vec3& point, float surface, float weight)
{
    const float depth = surface - point.z;
    if (!(depth > 0) || !xScene::xLand::TypeByPos(Vec2(point.x, point.y)).Water())
        return;
    body.InstantForceAtPoint(Vec3(0, 0, weight * (0.5f * depth + 1)), point);
}

}  // namespace

void eWaterborneSimulator::OnNotify(eNotify& notify)
{
    if (Notify<NC_Spawn>()) {
        const xRaw::eId& raw = Owner()->RawId();
        const eEntity* prototype = raw.Valid() ? raw.Entity() : nullptr;
        // Counted, not added to: a second spawn message must not make an
        // intact hull look holed.
        prototypeFloats_ = prototype ? FloatCount(prototype) : 0;
    }
    eSimulatorRigidBody::OnNotify(notify);
}

void eWaterborneSimulator::Start(bool on, eSimulationReason reason)
{
    if (on) {
        std::vector<Vec3> points;
        GetBoundaryPoints(Owner(), points, VA_FLOAT);
        halfLength_ = points.empty() ? kNoHull : Span(points, Owner()->Forward());
        halfWidth_ = points.empty() ? kNoHull : Span(points, Owner()->Side());
    }
    eSimulatorRigidBody::Start(on, reason);
}

void eWaterborneSimulator::SimulateMovement()
{
    Buoyancy();
    eSimulatorRigidBody::SimulateMovement();
}

void eWaterborneSimulator::Buoyancy()
{
    eEntity* owner = Owner();
    eRigidBody* body = Body();
    if (!body)
        return;
    const auto* ship = dynamic_cast<const eChassisWater*>(Chassis(owner));
    const float surface = xScene::WaterAltitude() - (ship ? ship->CurrentWaterline() : 0);
    body->SetLinearDamping(kDamping);
    body->SetAngularDamping(kDamping);
    const float weight = -body->Gravity() * body->Mass();

    uint32_t floats = 0;
    float cubature = 0;
    for (const eVolume* volume : *Volumes(owner))
        if (volume->Able(VA_FLOAT)) {
            ++floats;
            cubature += volume->Cubature();
        }
    if (floats >= prototypeFloats_) {
        Vec3 centre = body->ComPosition();
        centre.z = owner->Position().z;
        const Vec3& forward = owner->Forward();
        const Vec3& side = owner->Side();
        for (const float along : {halfLength_, -halfLength_})
            for (const float across : {halfWidth_, -halfWidth_})
                Lift(*body,
                     Vec3(centre.x + forward.x * along + side.x * across, centre.y + forward.y * along + side.y * across,
                          centre.z + forward.z * along + side.z * across),
                     surface, weight * kCornerShare);
        return;
    }
    // Volumes without a shape carry nothing; with no cubature left the
    // shares are not defined and nothing lifts.
    if (!(cubature > 0))
        return;
    for (eVolume* volume : *Volumes(owner))
        if (volume->Able(VA_FLOAT))
            Lift(*body, volume->Center(), surface, weight * volume->Cubature() / cubature);
}

}  // namespace xEntity::xPhysics
