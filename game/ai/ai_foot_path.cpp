// A foot path handle's quant: the state changes, the turn in place, the
// move step that plans and builds, and the walk along the locomotion path.
#include "game/ai/ai_foot_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/ai/ai_path_settings.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/land/land_queries.h"
#include "scene/pp/pp_trajectory.h"

namespace Game::AI {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// A turn of one degree or less is none.
constexpr float kOneDegree = 0.017453292f;

// One correction is enough because the callers pass the difference of two atan2 results, which
// stays within two pi either way. A heading of 170 degrees minus one of -170 gives 340, which
// becomes -20, the short way round.
float Wrap(float angle)
{
    if (angle > kPi)
        return angle - 2.0f * kPi;
    if (angle < -kPi)
        return angle + 2.0f * kPi;
    return angle;
}

// The largest turn of one quant, in radians: an angle speed of 90 with a delta of 0.1 gives 9
// degrees, about 0.157.
float QuantTurn(const FootMovement& movement) { return movement.angleSpeed * eQuantImpl::delta * kPi / 180.0f; }

Vec2 Ground(const Vec3& v) { return Vec2(v.x, v.y); }

}  // namespace

// A new handle is as Reset leaves one; its scratch room comes with its
// first walk, so that a handle made by a load and never walked costs no
// more than its own members.
FootPath::FootPath(int id, const xPather::eProfile* profile) : id_(id), profile_(profile) {}

// Drops the path data only. The state bits, the activity, the request and the phase stay, so
// callers that end the movement also call Done or Stopped.
void FootPath::Reset()
{
    waypoints_.Clear();
    // The pieces' room stays for the next path.
    locomotion_.Tasks().clear();
    controller_.Init(nullptr);
    drift_ = Vec2(0.0f, 0.0f);
}

// Working, Done and Stopped each clear the other two bits, so at most one is set afterwards, while
// the found bits are left alone.
void FootPath::Working()
{
    state_ = (state_ & ~(PathState_Done | PathState_Stopped)) | PathState_Working;
    blockCounter_ = 0;
}

// Clearing the request along with the activity makes the following quants do nothing until
// something new is requested.
void FootPath::Done()
{
    state_ = (state_ & ~(PathState_Working | PathState_Stopped)) | PathState_Done;
    activity_ = requested_ = STOP;
    phase_ = PHASE_NONE;
    blockCounter_ = 0;
}

void FootPath::Stopped()
{
    state_ = (state_ & ~(PathState_Working | PathState_Done)) | PathState_Stopped;
    activity_ = requested_ = STOP;
    phase_ = PHASE_NONE;
    blockCounter_ = 0;
}

void FootPath::FindPath(xEntity::eEntity* entity, IFootAnim& anim)
{
    Reset();
    // Each planning answers for itself: a found bit of an earlier one would
    // make a failed re-plan look like a success.
    state_ &= ~(PathState_Found | PathState_NotFound);
    // Without an entity the waypoints stay as empty as Reset left them.
    if (entity)
        BuildWaypointPath(attackDistance_, profile_, blockCounter_, destination_, flags_, waypoints_,
                          Ground(entity->Position()));
    state_ |= waypoints_.IsValid() ? PathState_Found : PathState_NotFound;
    // Only a handle already walking has to react. Success sets replan_, which makes MoveStep
    // rebuild the pieces that Reset has just cleared; failure ends the walk.
    if (activity_ != MOVE)
        return;
    if (state_ & PathState_Found) {
        replan_ = true;
    } else {
        anim.Stop();
        Stopped();
    }
}

void FootPath::Quant(xEntity::eEntity* entity, IFootAnim& anim, const FootMovement& movement)
{
    if (!entity)
        return;
    // Ends a handle whose request was withdrawn or which was blocked too often in a row. A
    // struckCount of 0 turns that limit off; with 3, the third blocked step ends the walk at the
    // next quant.
    if ((activity_ != STOP && requested_ == STOP) ||
        (PathSettings::struckCount > 0 && blockCounter_ >= PathSettings::struckCount)) {
        anim.Stop();
        Stopped();
        return;
    }
    if (!RotationStep(entity, anim, movement))
        MoveStep(entity, anim, movement);
}

// Returns true for every rotate request, even one that ends here, so that Quant skips MoveStep.
// The first quant only marks the work, the next ones start the animation until it is ready, and
// then the unit turns.
bool FootPath::RotationStep(xEntity::eEntity* entity, IFootAnim& anim, const FootMovement& movement)
{
    if (requested_ != ROTATE)
        return false;
    float angle = 0.0f;
    const bool turn = AngleTo(entity, true, angle);
    if (phase_ == PHASE_NONE) {
        if (turn && activity_ == STOP) {
            phase_ = WORK;
            activity_ = ROTATE;
            Working();
        } else {
            Done();
        }
    } else if (!anim.Ready()) {
        anim.Start();
    } else if (!turn) {
        anim.Stop();
        Done();
    } else {
        TurnStep(entity, angle, movement);
    }
    return true;
}

void FootPath::MoveStep(xEntity::eEntity* entity, IFootAnim& anim, const FootMovement& movement)
{
    if (requested_ != MOVE)
        return;
    // Taken before FindPath, because a failed re-plan goes through Stopped, which resets the
    // phase.
    const Phase remembered = phase_;
    const bool replanning = replan_;
    if (replan_)
        FindPath(entity, anim);
    if (replanning && requested_ == STOP) {
        // The re-plan found nothing and stopped the handle.
        if (remembered != PHASE_NONE)
            anim.Stop();
        replan_ = false;
        return;
    }
    // The pieces are built when a walk begins, while activity_ is still STOP, and again after each
    // successful re-plan.
    if (activity_ == STOP || replan_) {
        if (waypoints_.IsValid() && waypoints_.Length() > 0.1f) {
            if (!BuildLocomotion(entity, movement)) {
                Reset();
                Stopped();
            }
        } else {
            // Nothing to walk: the unit is there.
            Reset();
            Done();
        }
    }
    replan_ = false;
    // Done and Stopped both clear the request, so this walks only if no branch above ended the
    // handle.
    if (requested_ == MOVE)
        WalkingStep(entity, anim, movement);
}

bool FootPath::OnEdge() const { return !controller_.IsCorner() && !controller_.IsStop() && !controller_.IsEnd(); }

void FootPath::WalkingStep(xEntity::eEntity* entity, IFootAnim& anim, const FootMovement& movement)
{
    float angle = 0.0f;
    AngleTo(entity, false, angle);
    const float quantTurn = QuantTurn(movement);
    if (phase_ == PHASE_NONE) {
        activity_ = MOVE;
        phase_ = WORK;
        Working();
        return;
    }
    if (!anim.Ready()) {
        anim.Start();
        return;
    }
    bool arrived = false;
    // At a corner or stop the unit turns in place until the rest fits into one quant. With 9
    // degrees a quant, 20 becomes 11, then 2, and the corner counts as finished; Advance then sets
    // the heading along the path.
    if (!OnEdge() && std::fabs(angle) > quantTurn) {
        TurnStep(entity, angle, movement);
        AngleTo(entity, false, angle);
        if (std::fabs(angle) > quantTurn)
            return;
    } else {
        Advance(entity, movement);
        if (OnEdge()) {
            const Vec2 to = destination_ - Ground(entity->Position());
            // An attack distance of 0.1 or less never ends the walk early. With 5, a unit 4 away
            // from the destination has 16 < 25 and has arrived.
            arrived = attackDistance_ > 0.1f && to.Norm2() < attackDistance_ * attackDistance_;
            if (!arrived)
                return;
        }
    }
    if (controller_.IsEnd() || arrived) {
        anim.Stop();
        Done();
    }
    // After a corner that is not the end, the next quant enters through the first branch again,
    // which also zeroes the block counter.
    phase_ = PHASE_NONE;
}

bool FootPath::AngleTo(const xEntity::eEntity* entity, bool towardsLookAt, float& angle) const
{
    // A look-at point practically at the unit's own position keeps this direction, which avoids
    // dividing by a length near zero.
    Vec2 direction(1.0f, 0.0f);
    if (towardsLookAt) {
        const Vec2 to = lookAt_ - Ground(entity->Position());
        if (to.Norm2() > 1e-5f)
            direction = Vec2(to.x / to.Norm(), to.y / to.Norm());
    } else {
        if (!controller_.IsValid() || !(controller_.IsCorner() || controller_.IsStop())) {
            angle = 0.0f;
            return false;
        }
        // At t = 1 the corner closes the current piece, so the heading wanted is the start of the
        // following one: index 2 gives piece 3, but with t = 0 piece 2 itself.
        const size_t next = size_t(controller_.index) + (controller_.t >= 1.0f ? 1 : 0);
        if (controller_.IsBegin() || controller_.IsEnd() || next >= locomotion_.Size())
            controller_.GetTangent(direction);
        else
            locomotion_.Tasks()[next].trajectory->GetTangent(0.0f, direction);
    }
    const Vec3& forward = entity->Forward();
    angle = Wrap(std::atan2(direction.y, direction.x) - std::atan2(forward.y, forward.x));
    return std::fabs(angle) > kOneDegree;
}

void FootPath::TurnStep(xEntity::eEntity* entity, float angle, const FootMovement& movement)
{
    const float most = QuantTurn(movement);
    const float step = std::clamp(angle, -most, most);
    const Vec3& f = entity->Forward();
    const float c = std::cos(step);
    const float s = std::sin(step);
    const Vec3 forward(c * f.x - s * f.y, s * f.x + c * f.y, 0.0f);
    const Vec3 position = entity->Position();
    entity->SetPlacement(&position, &forward);
}

void FootPath::Advance(xEntity::eEntity* entity, const FootMovement& movement)
{
    if (controller_.IsBegin())
        lookAhead_.Check(0, 0.0f, waypoints_, profile_);
    const Vec2 old = Ground(entity->Position());
    // Slopes along the heading shorten the step, uphill and downhill alike.
    const Vec3 n = xScene::LandNormal(old);
    const Vec3& side = entity->Side();
    const float speed = movement.speed;
    // The part of the ground normal along the heading, scaled by the speed. With a part of 0.6 and
    // speed 2, c is 1.2 and the step is the root of 4 - 1.44, which is 1.6.
    const float c = (n.y * side.x - n.x * side.y) * speed;
    float step = std::sqrt(std::max(speed * speed - c * c, 0.0f));
    // Squaring lost the sign, so a negative speed gets it back here.
    if (speed < 0.0f)
        step = -step;
    controller_.MoveToEnd(step * eQuantImpl::delta);
    Vec2 tangent(1.0f, 0.0f);
    Vec2 at = old;
    controller_.GetTangent(tangent);
    controller_.GetPosition(at);
    const float heading = std::atan2(tangent.y, tangent.x);
    const Vec3 forward(std::cos(heading), std::sin(heading), 0.0f);
    const Vec2 next = at + drift_;
    const bool checked = PathSettings::mode != PathSettings::kStraight && PathSettings::useObstaclesCheck;
    if (checked && !lookAhead_.Blocked() && lookAhead_.Check(controller_.index, controller_.t, waypoints_, profile_)) {
        // The unit is not placed in this quant. replan_ makes the next MoveStep plan from where it
        // still stands, and only a placed step zeroes the count.
        ++blockCounter_;
        replan_ = true;
        return;
    }
    const Vec3 position(next.x, next.y, 0.0f);
    entity->SetPlacement(&position, &forward);
    if (PathSettings::mode != PathSettings::kStraight)
        SteerAroundNeighbours(entity, profile_, old, next, drift_, neighbours_);
    blockCounter_ = 0;
}

void FootPath::SpawnStep(xEntity::eEntity* entity, IFootAnim& anim, const FootMovement&)
{
    if (spawned_ || !entity)
        return;
    if (state_ & PathState_Found)
        FindPath(entity, anim);
    // Comes after FindPath, since a failed plan of a moving handle has cleared the working bit by
    // then. Resetting both fields lets the request start afresh: RotationStep begins a turn only
    // from STOP, and MoveStep builds its pieces then.
    if ((state_ & PathState_Working) && (requested_ == ROTATE || requested_ == MOVE)) {
        activity_ = STOP;
        phase_ = PHASE_NONE;
    }
    spawned_ = true;
}

}  // namespace Game::AI
