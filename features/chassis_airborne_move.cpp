// The airborne chassis flies: along a move's controller banking into its
// bends, under the player's hand or circling, its control surfaces
// following; and the bones it flies with.
#include <algorithm>
#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "features/chassis_airborne.h"
#include "features/internal/vehicle_math.h"
#include "features/order_move.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/bone/bone_revolute.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_physics.h"

namespace xEntity {

namespace {

// Steers the aircraft along a move's path or by turn commands, and moves its control surfaces.
// PerformMove and ManualSimulation both settle the speed first, derive currentTurnSpeed_ and a
// bank from the turn, call ControlSurfaces and end in Travel, which does the flight step.
// ControlSurfaces therefore works with the climbRatio_ of an earlier step. Both rely on
// UpdateBones, which gathers the surface and support bones and works out maxSteer_, the limit of
// manual turning.
constexpr xDebug::eWhere kNoBackSupports{"chassis_airborne", 120};
constexpr float kTiny = 0.00001f;
constexpr float kPi = 3.14159265f;

float HorizontalDistance(const Vec3& from, const Vec2& to)
{
    const float dx = to.x - from.x, dy = to.y - from.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Walks the tree from this bone down and sorts revolute bones by name prefix. The lists must come
// in the order of the prefixes; a bone of another type is skipped, but its children are still
// visited.
void Surfaces(xBone::eBone* bone, std::vector<xBone::eRevoluteBone*>* lists[4])
{
    static const char* const prefixes[4] = {"flap", "aileron", "elevator", "rudder"};
    if (auto* revolute = dynamic_cast<xBone::eRevoluteBone*>(bone)) {
        for (int i = 0; i < 4; ++i)
            if (xVehicle::NameBegins(*bone, prefixes[i]))
                lists[i]->push_back(revolute);
    }
    for (xBone::eBone* child : bone->Childs())
        Surfaces(child, lists);
}

bool Same(const Vec3& a, const Vec3& b)
{
    return std::fabs(a.x - b.x) <= kTiny && std::fabs(a.y - b.y) <= kTiny && std::fabs(a.z - b.z) <= kTiny;
}

}  // namespace

eChassisCommand eChassisAirborne::PerformMove(eChassisMove& move, eChassisCommand command)
{
    circling_ = 0;
    if (command == CC_Stop)
        return CC_Reached;
    const eChassisCommand prepared = ExecuteMovePrepare(move, command);
    if (prepared != CC_GoOn)
        return prepared;
    xPather::xLocomotion::eController& controller = move.controller;
    const float dt = eQuantImpl::delta;
    QuantSpeed(controller.ToStop());
    const float v = currentSpeed_;
    const float vz = v * Forward().z;
    // Length of the step over the ground: at speed 50 with Forward().z = 0.6 the vertical part is
    // 30 and 40 remain. The max keeps a rounding error from putting a negative number under the
    // root, and the lost sign is restored for backward motion.
    float step = std::sqrt(std::max(0.0f, v * v - vz * vz)) * dt;
    if (v < 0)
        step = -step;
    Vec2 before;
    // This tangent has to be read before the controller moves, for the bend is measured between it
    // and the tangent afterwards.
    controller.GetTangent(before);
    Vec2 target;
    controller.MoveToEnd(step);
    controller.GetPosition(target);
    // The controller advances along its path, while the aircraft goes straight from where it is. A
    // difference of 1 or more is corrected once.
    float residual = step - HorizontalDistance(Position(), target);
    if (!controller.IsEnd() && std::fabs(residual) >= 1) {
        controller.MoveToEnd(residual);
        controller.GetPosition(target);
        residual = step - HorizontalDistance(Position(), target);
    }
    if (controller.IsEnd()) {
        // Past the end the aircraft flies on the way it came.
        Vec2 away(target.x - Position().x, target.y - Position().y);
        if (away.Norm2() <= kTiny)
            away = Vec2(1, 0);
        else
            away.Unify();
        target = Vec2(target.x + away.x * residual, target.y + away.y * residual);
    }
    Vec2 after;
    controller.GetTangent(after);
    const float cosine = std::clamp(xVehicle::Dot(before, after), -1.0f, 1.0f);
    const float chord = HorizontalDistance(Position(), target);
    // The chord divided by sqrt(2 - 2 cos) is the circle's radius: a 90 degree bend with a chord
    // of 14.14 gives 10. No bend counts as 1e38, which makes the bank practically 0, and the floor
    // at turnRadius_ holds the bank within maxBank_.
    float radius = std::fabs(cosine - 1) <= 1e-7f ? 1e38f : chord / std::sqrt(2 - 2 * cosine);
    radius = std::clamp(radius, turnRadius_, 1e38f);
    const float cross = xVehicle::Cross(before, after);
    const float side = cross > kTiny ? 1.0f : cross < -kTiny ? -1.0f : 0.0f;
    bank_.Add(side * maxBank_ * turnRadius_ / radius, eQuantImpl::current);
    currentTurnSpeed_ = std::acos(cosine) * side;
    if (!Flying())
        TurnWheels(currentTurnSpeed_);
    ControlSurfaces();
    Travel(target, before, step);
    return controller.IsEnd() ? CC_Reached : CC_Continue;
}

void eChassisAirborne::ManualSimulation()
{
    if (Broken())
        return;
    if (CheckStartPhysics() || xPhysics::Simulating(Owner()))
        mode_ = Inactive;
    if (currentSpeed_ == 0)
        return;
    QuantSpeed(0);
    // Without manual control in flight, one draw picks a turn direction, and circling_ keeps it
    // until manual control returns or PerformMove resets it.
    if (Manual())
        circling_ = 0;
    else if (Flying() && circling_ == 0)
        circling_ = float(xRnd::randomizer->Next()) / float(1u << 24) > 0.5f ? 1 : 2;
    const bool circled = circling_ != 0;
    uint32_t word = CommandWord();
    if (circled)
        word = (word & ~0xFu) | (1u << (circling_ == 1 ? MC_TurnOne : MC_TurnOther));
    const bool one = (word & (1u << MC_TurnOne)) != 0, other = (word & (1u << MC_TurnOther)) != 0;
    const float dt = eQuantImpl::delta;
    // The turn rate builds up in step with the bank: with maxSteer_ 0.6, bankRate_ 0.5 and
    // maxBank_ 1 it gains 0.3 a second and reaches its limit after 2. Both turn bits together
    // cancel out.
    const float acceleration = one != other ? (one ? -1.0f : 1.0f) * maxSteer_ * bankRate_ / maxBank_ : 0.0f;
    const float before = currentTurnSpeed_;
    // Steering against the present turn works twice, as decay here and in the sum below: a rate of
    // 0.3 with acceleration -1 and dt 0.1 falls to 0.2, then to 0.1.
    if (currentTurnSpeed_ * acceleration <= 0) {
        const float decay = std::fabs(acceleration) * dt;
        currentTurnSpeed_ =
            std::fabs(currentTurnSpeed_) <= decay ? 0.0f : currentTurnSpeed_ - std::copysign(decay, currentTurnSpeed_);
    }
    currentTurnSpeed_ = std::clamp(currentTurnSpeed_ + acceleration * dt, -maxSteer_, maxSteer_);
    bank_.Add(maxSteer_ > 0 ? currentTurnSpeed_ * maxBank_ / maxSteer_ : 0.0f, eQuantImpl::current);
    if (currentTurnSpeed_ != before && !Flying())
        TurnWheels(currentTurnSpeed_ * dt);
    ControlSurfaces();
    const float turn = currentTurnSpeed_ * dt;
    const float c = std::cos(turn), s = std::sin(turn);
    const Vec2 forth(Forth().x * c - Forth().y * s, Forth().x * s + Forth().y * c);
    const float step = currentSpeed_ * dt;
    Travel(Vec2(Position().x + forth.x * step, Position().y + forth.y * step), forth, step);
    // The forced turn never outlives its quant.
    if (circled)
        CommandWord(CommandWord() & ~0xFu);
}

void eChassisAirborne::ControlSurfaces()
{
    const float bank = bank_.Current();
    if (mode_ == InFlight) {
        for (xBone::eRevoluteBone* aileron : ailerons_)
            aileron->MotionTarget(bank);
        // Climbing and banking add up on the elevators: climbRatio_ 0.5 at half of maxBank_ gives
        // -1 times the joint's upper limit. Banks up to 0.1 add nothing.
        const float roll = std::fabs(bank) > 0.1f && maxBank_ > 0 ? std::fabs(bank) / maxBank_ : 0.0f;
        for (xBone::eRevoluteBone* elevator : elevators_)
            elevator->MotionTarget((-climbRatio_ - roll) * elevator->IK_GetLimits().max);
    }
    for (xBone::eRevoluteBone* rudder : rudders_)
        rudder->MotionTarget(bank);
    const float flap = mode_ == Taxiing ? -kPi / 2 : mode_ == Landing ? kPi / 2 : 0.0f;
    for (xBone::eRevoluteBone* each : flaps_)
        each->MotionTarget(flap);
}

void eChassisAirborne::UpdateBones()
{
    eChassisWheel::UpdateBones();
    if (SkeletonDummy())
        return;
    // The turn rate at full speed on the turning circle; a circle shorter
    // than the step at full speed turns half a circle a second at most.
    maxSteer_ = 2 * std::asin(std::clamp(0.5f * maxSpeed_ / turnRadius_, -1.0f, 1.0f));
    // Surfaces appends, so without clearing, a second call would list bones twice.
    flaps_.clear();
    ailerons_.clear();
    elevators_.clear();
    rudders_.clear();
    eSkeleton* skeleton = Owner()->Skeleton();
    std::vector<xBone::eRevoluteBone*>* lists[4] = {&flaps_, &ailerons_, &elevators_, &rudders_};
    Surfaces(skeleton, lists);
    static const eTag front("pivot_front"), back("pivot_back");
    frontSupports_.clear();
    backSupports_.clear();
    if (xBone::eBone* bone = skeleton->Find(front))
        GetSupportBones(frontSupports_, bone);
    xBone::eBone* backBone = skeleton->Find(back);
    if (!backBone)
        return;
    GetSupportBones(backSupports_, backBone);
    if (!backSupports_.empty())
        return;
    xDebug::Warning(0, kNoBackSupports, format("Chassis airborne : no back support bones for %1%") % Dump(Owner()));
    // With no supports under the back pivot, those of the whole skeleton serve, minus the ones
    // that coincide with a front support. The front list must therefore be filled before this.
    GetSupportBones(backSupports_, skeleton);
    // Every entry is tested, the first one too.
    std::erase_if(backSupports_, [&](const eSupportBone& support) {
        return std::any_of(frontSupports_.begin(), frontSupports_.end(),
                           [&](const eSupportBone& f) { return Same(f.point, support.point); });
    });
}

}  // namespace xEntity
