// The wheeled chassis: its tuning, its paths and their cost, and its
// steering and pivot bones.
#include "features/chassis_wheel.h"

#include <cmath>
#include <string_view>

#include "base/convert.h"
#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "features/internal/vehicle_math.h"
#include "scene/bone/bone_revolute.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/pp/pp_car_path_builder.h"
#include "scene/pp/pp_path.h"

namespace xEntity {

namespace {

// Prepares the numbers that the driving code steers with. Tuning comes from the prototype, then
// from the locomotion loader in degrees, and the skeleton supplies the wheel base, axle offsets,
// steering limit and steering bones. What the skeleton lacks keeps its earlier value. Path
// building and path cost use the same tuning and rule out turns on the spot.
constexpr xDebug::eWhere kNoPivots{"chassis_wheel", 300};
constexpr xDebug::eWhere kNoBasis{"chassis_wheel", 301};
constexpr float kDegree = 0.017453292f;
constexpr float kPi = 3.14159265f;
// Two pivots nearer than this give no wheel base to steer on.
constexpr float kShortestBase = 0.00001f;

const eTag& PivotFront()
{
    static const eTag tag("pivot_front");
    return tag;
}

const eTag& PivotBack()
{
    static const eTag tag("pivot_back");
    return tag;
}

// Walks the whole tree below a bone that must not be null. A match does not end the descent, so
// steering bones under other steering bones are found as well.
void SteerBones(xBone::eBone* bone, std::vector<xBone::eRevoluteBone*>& out)
{
    auto* revolute = dynamic_cast<xBone::eRevoluteBone*>(bone);
    if (revolute && xVehicle::NameBegins(*bone, "steer"))
        out.push_back(revolute);
    for (xBone::eBone* child : bone->Childs())
        SteerBones(child, out);
}

}  // namespace

// QuantManualSpeed reads these flags: wheeled vehicles obey the movement mode limit there, and
// only tracked ones hold their speed in a crash drive.
eChassisWheel::eChassisWheel() { vehicleFlags_ = uint8_t((vehicleFlags_ | VF_Wheeled) & ~VF_Tracked); }

void eChassisWheel::MakeInstance(const eResource* base, unsigned long key)
{
    eChassisVehicle::MakeInstance(base, key);
    // A base of another kind leaves the tuning as it stands. The steering bones are not copied,
    // for they belong to the prototype's skeleton; UpdateBones collects this vehicle's own.
    if (const auto* prototype = dynamic_cast<const eChassisWheel*>(base)) {
        maxSteer_ = prototype->maxSteer_;
        steerOn_ = prototype->steerOn_;
        steerOff_ = prototype->steerOff_;
        wheelBase_ = prototype->wheelBase_;
        splineRadius_ = prototype->splineRadius_;
        mainAxle_ = prototype->mainAxle_;
        otherAxle_ = prototype->otherAxle_;
    }
    steer_ = 0;
}

void eChassisWheel::OnLocomotionLoader(const eLocomotionLoader& loader)
{
    eChassisVehicle::OnLocomotionLoader(loader);
    // Rates arrive in degrees and are kept in radians: 90 becomes about 1.571. The spline radius
    // is a length and stays unscaled.
    steerOn_ = loader.steeron * kDegree;
    steerOff_ = loader.steeroff * kDegree;
    splineRadius_ = loader.splineradius;
}

eChassisCommand eChassisWheel::PerformRotate(eChassisRotate&, eChassisCommand) { return CC_Stopped; }

float eChassisWheel::GetLocomotionCost(const xPather::xLocomotion::eEvaluator& evaluator) const
{
    if (evaluator.turning > 0)
        return -1;
    // Backing up is dearer than driving forward, and a reversal costs 1 more: 20 backward with one
    // reversal equals 40 forward, both 6.
    return 0.15f * evaluator.forwardLength + 0.25f * evaluator.backwardLength + float(evaluator.reversals);
}

void eChassisWheel::CreateLocomotionPath(const xPather::ePath& path, xPather::xLocomotion::ePath& out, bool exact)
{
    std::vector<Vec2> points;
    if (TwoPointPath(path, points, out, exact))
        return;
    xPather::xTrajectory::eCarPathBuilder builder(out, points, Owner(), Forth(), turnRadius_, splineRadius_);
    builder.Build(wheelBase_ * 0.5f, !DisableForward(), !DisableBackward());
}

void eChassisWheel::TurnWheels(float angle)
{
    for (xBone::eRevoluteBone* bone : steerBones_) {
        // Starts afresh from the asked angle for each bone, since the clamp changes it and the
        // limits of one bone must not reach the next.
        float limited = angle;
        bone->IK_Clamp(limited);
        // Wraps into -pi to pi: 3.5 becomes about -2.783.
        bone->Value(std::remainder(limited, 2 * kPi));
    }
}

void eChassisWheel::UpdateBones()
{
    eChassisVehicle::UpdateBones();
    if (SkeletonDummy())
        return;
    UpdatePivots();
    eSkeleton* skeleton = Owner()->Skeleton();
    if (const xBone::eBone* basis = skeleton->Find(xBone::basis)) {
        // Given in degrees. Without the parameter the limit from the prototype or the default
        // stays.
        if (basis->Param("steerMax"))
            maxSteer_ = xVehicle::BoneNumber(*basis, "steerMax", 0) * kDegree;
    } else {
        xDebug::Warning(0, kNoBasis, format("no `%1%' bone in %2%") % xBone::basis.c_str() % Dump(Owner()));
    }
    // The list only points at the skeleton's bones and is rebuilt whole, so a repeated update adds
    // none twice.
    steerBones_.clear();
    SteerBones(skeleton, steerBones_);
}

void eChassisWheel::UpdatePivots()
{
    eSkeleton* skeleton = Owner()->Skeleton();
    xBone::eBone* front = skeleton->Find(PivotFront());
    xBone::eBone* back = skeleton->Find(PivotBack());
    const Vec3 origin = Position();
    // Pivots on one spot would steer on a wheel base of nothing: both
    // count as missing.
    const bool together = front && back && (front->Position() - back->Position()).Norm() < kShortestBase;
    // Leaving here keeps the former wheel base and axles. The driving code divides by the wheel
    // base, so a zero must not get past this point.
    if (!front || !back || together) {
        string missing;
        if (!front || together)
            missing = "\"pivot_front\"";
        if (!back || together)
            missing += string(missing.empty() ? "" : " & ") + "\"pivot_back\"";
        xDebug::Warning(0, kNoPivots, format("no %1% bones in %2%") % missing % Dump(Owner()));
        return;
    }
    wheelBase_ = (front->Position() - back->Position()).Norm();
    const float frontDistance = (front->Position() - origin).Norm();
    const float backDistance = (back->Position() - origin).Norm();
    // Axle offsets are signed along the hull, positive ahead. With the front pivot 1.5 ahead and
    // the back one 2.5 behind, the main axle is at -2.5 and the other at 1.5; "main" on the front
    // pivot swaps the roles. The signs are set by role and not measured, so the origin must lie
    // between the pivots.
    if (front->Param("main")) {
        mainAxle_ = frontDistance;
        otherAxle_ = -backDistance;
    } else {
        otherAxle_ = frontDistance;
        mainAxle_ = -backDistance;
    }
}

}  // namespace xEntity
