// The tracked chassis over the ground and behind a tower: the sprung
// roller and the trailer's place behind its hitch.
#include <algorithm>
#include <cmath>

#include "features/chassis_track.h"
#include "features/internal/vehicle_math.h"
#include "features/tracks.h"
#include "scene/bone/bone_revolute.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_physics.h"
#include "scene/land/land_queries.h"

namespace xEntity {

namespace {

// Fits the tracked chassis to what it touches: the ground under its roller and the hitch of a
// towing vehicle. AdjustRoller nudges the joint a little per call, so the roller settles over
// several quants. AdjustTrailer puts the body at a fixed distance from the hitch, with Limited
// bounding the swing, then feeds the distance covered to tracks and wheels.
constexpr float kPi = 3.14159265f;
constexpr float kDrawbarLimit = 0.7853982f;
// Below this height the roller rests.
constexpr float kRollerSlack = 0.5f;
// A drawbar this far from its hitch under a tumbling tower lets go.
constexpr float kBreakDistance2 = 2.25f;

// axis turned toward dir by the limit, about their common normal.
Vec3 Limited(const Vec3& axis, const Vec3& dir)
{
    Vec3 normal = xVehicle::Cross(axis, dir);
    // Parallel or opposite vectors have no common normal, so a perpendicular is made from a fixed
    // axis, chosen not to be nearly parallel to axis itself.
    if (normal.Norm2() <= 1e-10f)
        normal = xVehicle::Cross(axis, std::fabs(axis.z) < 0.9f ? Vec3::K : Vec3::I);
    normal.Unify();
    Vec3 limited = axis;
    limited.Scale(xMath::Cos(kDrawbarLimit));
    // For a unit axis the result is a unit vector too: axis X and dir Y give about (0.707, 0.707,
    // 0).
    limited.DisplaceU(xVehicle::Cross(normal, axis), xMath::Sin(kDrawbarLimit));
    return limited;
}

}  // namespace

void eChassisTrack::AdjustRoller()
{
    if (!roller_ || !rollerJoint_)
        return;
    const Vec3& at = roller_->Position();
    const float h = at.z - rollerRadius_ - xScene::LandAltitude(Vec2(at.x, at.y));
    if (std::fabs(h) < kRollerSlack)
        return;
    // The correction is a hundredth of the gap, at most 0.1 rad: a roller 2 above the ground
    // lowers the angle by 0.02, one sunk by 1 raises it by 0.01.
    float angle = rollerJoint_->Value() - std::clamp(0.01f * h, -0.1f, 0.1f);
    rollerJoint_->IK_Clamp(angle);
    rollerJoint_->Value(std::remainder(angle, 2 * kPi));
}

void eChassisTrack::AdjustTrailer()
{
    if (UplinkType(Owner()) != UT_TRAILER)
        return;
    eLinker* linker = Linker(Owner());
    const xBone::eBone* hitchBone = linker->UplinkBone();
    const xBone::eBone* drawbarBone = linker->HandleBone();
    if (!hitchBone || !drawbarBone)
        return;
    const Vec3 hitch = hitchBone->Position(), drawbar = drawbarBone->Position();
    // Exact comparison is enough here: when neither bone has moved, the placement is skipped.
    if (hitch == lastHitch_ && drawbar == lastDrawbar_)
        return;
    lastHitch_ = hitch;
    lastDrawbar_ = drawbar;
    const Vec3 from = Position();
    const float length = (drawbar - from).Norm();
    Vec3 dir = from - hitch;
    if (dir.Norm2() <= 1e-10f)
        dir = Vec3::K;
    else
        dir.Unify();
    Vec3 axis = hitchBone->MatrixWorld().AxisX();
    axis.Unify();
    // The clamp keeps rounding from pushing the cosine outside the domain of Acos.
    if (xMath::Acos(std::clamp(xVehicle::Dot(dir, axis), -1.0f, 1.0f)) > kDrawbarLimit)
        dir = Limited(axis, dir);
    Vec3 to = hitch;
    to.DisplaceU(dir, length);
    UpdatePlacement(Vec2(to.x, to.y), Vec2(dir.x, dir.y));
    // Forward is read after the placement, which faces the body away from the hitch, so a trailer
    // pulled toward the hitch gets a negative distance.
    const float travelled = xVehicle::Dot(to - from, Forward());
    if (eTracks* tracks = Tracks()) {
        tracks->Trace(true);
        tracks->Movement(travelled);
    }
    MoveWheels(travelled);
    // Uses the gap sampled before the placement; the squared limit means 1.5 units.
    if (xPhysics::Simulating(linker->Uplink()) && (drawbar - hitch).Norm2() >= kBreakDistance2)
        linker->Unlink();
}

}  // namespace xEntity
