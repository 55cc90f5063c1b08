// Choosing among candidate paths, the map's bounds, the switch test and the
// collision track.
#include <algorithm>
#include <cmath>
#include <utility>

#include "features/chassis.h"
#include "features/collision_resolver.h"
#include "scene/entity/entity.h"
#include "scene/land/land_queries.h"
#include "scene/pp/pp_handle.h"
#include "scene/scene/scene_clippers.h"

namespace xEntity {

namespace {

// Picks the cheapest usable path among candidates, holds a position inside the pather's bounds,
// and decides when the terrain calls for a switch of chassis. It also marks and clears the
// chassis's collision track, and hands the running state from one chassis to the next.
// F_CollisionTrack ties the track methods together: RemoveCollisionTrack acts only while it is
// set.
constexpr float kTiny = 0.00001f;
// The passage cost of a blocked way.
constexpr float kBlocked = 100000.0f;

}  // namespace

bool eChassis::SelectPath(xPather::xLocomotion::ePath& out, xPather::xLocomotion::ePaths& paths,
                          const Vec2& direction, bool anyPassable) const
{
    // Each call keeps its own candidates, so that a selection made inside
    // another (a kind's cost asking for paths) leaves the outer one right.
    std::vector<std::pair<float, xPather::xLocomotion::ePath*>> kept;
    kept.reserve(paths.size());
    for (xPather::xLocomotion::ePath& path : paths) {
        const xPather::xLocomotion::eEvaluator evaluator(&path, direction);
        // One stretch in a disabled direction rules out the whole path, however short the rest;
        // lengths under kTiny count as none.
        if (DisableForward() && std::fabs(evaluator.forwardLength) >= kTiny)
            continue;
        if (DisableBackward() && std::fabs(evaluator.backwardLength) >= kTiny)
            continue;
        const float cost = GetLocomotionCost(evaluator);
        // A negative cost is how a kind refuses a path.
        if (cost >= 0)
            kept.emplace_back(cost, &path);
    }
    // Paths of equal cost stay in the order they were given, so the choice is repeatable.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The passage is queried from the cheapest path on and stops at the first that passes, so the
    // dearer ones cost no query.
    for (const auto& [cost, path] : kept) {
        if (!anyPassable) {
            const xPather::eHandle handle(Owner());
            if (!(xPather::PassageCost(handle, *path, nullptr) < kBlocked))
                continue;
        }
        // The caller's list changes too: the chosen entry is left with what out held before.
        std::swap(out, *path);
        return true;
    }
    return false;
}

void eChassis::ConstrainByMap(Vec3& pos, const Vec3& from) const
{
    if (IgnorePatherBounds())
        return;
    const Vec4& rect = xScene::Clipper(Owner()).Rect(xScene::eClipper::BOUND_PATHER);
    // An empty rectangle bounds nothing.
    if (!(rect.x < rect.z) || !(rect.y < rect.w))
        return;
    // Only a step farther out is refused. With rect.x at 0, going from -5 to -3 is allowed, while
    // -5 to -6 puts the whole position back to from, the other axis included.
    const bool outX = (pos.x < rect.x && pos.x < from.x) || (pos.x > rect.z && pos.x > from.x);
    const bool outY = (pos.y < rect.y && pos.y < from.y) || (pos.y > rect.w && pos.y > from.y);
    if (outX || outY)
        pos = from;
}

bool eChassis::TestSwitch(bool fromWater) const
{
    if (!switch_)
        return false;
    if (fromWater)
        return switch_->exitFromWater;
    if (!Owner())
        return false;
    const eTag& type = xScene::xLand::TypeByPos(Vec2(Position().x, Position().y)).PP();
    const bool listed = std::find(switch_->terrain.begin(), switch_->terrain.end(), type) != switch_->terrain.end();
    // Without invert a listed terrain calls for the switch; with invert every terrain but the
    // listed ones does.
    return listed != switch_->invert;
}

void eChassis::InsertCollisionTrack(const xPather::xCollision::eTrack& track)
{
    Set(F_CollisionTrack, true);
    if (auto* resolver = xPather::xCollision::eResolver::Get())
        resolver->Insert(track);
}

void eChassis::KillCollisionTrack()
{
    Set(F_CollisionTrack, false);
    if (auto* resolver = xPather::xCollision::eResolver::SE_Find())
        resolver->Remove(Owner());
}

void eChassis::RemoveCollisionTrack()
{
    if (HasCollisionTrack())
        KillCollisionTrack();
}

void eChassis::OnSwitchOff() { RemoveCollisionTrack(); }

void eChassis::OnSwitch(eChassis* previous)
{
    if (!previous)
        return;
    command_ = previous->command_;
    velocity_ = previous->velocity_;
    movementType_ = previous->movementType_;
    requestedType_ = previous->requestedType_;
    movementSpeed_ = previous->movementSpeed_;
    movementMode_ = previous->movementMode_;
    modeLimit_ = previous->modeLimit_;
    requestedMode_ = previous->requestedMode_;
    // The announced motion comes along, so SubmitNotifications goes on from what scripts were last
    // told and does not announce a running motion again.
    submitted_ = previous->submitted_;
    quantMotion_ = previous->quantMotion_;
    forth_ = previous->forth_;
    patherState_ = previous->patherState_;
}

}  // namespace xEntity
