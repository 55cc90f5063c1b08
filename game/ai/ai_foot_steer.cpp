// Crowd steering: a walking unit is pushed away from moving neighbours and
// nudges standing ones out of its way.
#include <cmath>

#include "game/ai/ai_foot_path.h"
#include "game/ai/ai_placement.h"
#include "geometry/bounding_object.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/pp/pp_handle.h"
#include "scene/pp/pp_profile.h"
#include "scene/spatial/spatial_area.h"
#include "scene/spatial/spatial_extender.h"

namespace Game::AI {
namespace {

// The areas a walker steers by: what units stand in.
constexpr uint32_t kProbeKind = 0x80;
constexpr uint32_t kProbeMask = 1;
// Radius of the probe circle around the new position. It does not grow with the units' own radii.
constexpr float kReach = 2.0f;

Vec2 Scaled(const Vec2& v, float k) { return Vec2(v.x * k, v.y * k); }

// The unit direction, (1, 0) for one too short to have a direction.
Vec2 Direction(const Vec2& v)
{
    const float n2 = v.Norm2();
    return n2 > 1e-5f ? Scaled(v, 1.0f / std::sqrt(n2)) : Vec2(1.0f, 0.0f);
}

// Squared distance from p to the nearest point of the segment. For p (5, 1) and a segment from (0,
// 0) to (4, 0), t is 20 / 16, clamped to 1, and the result is 2. A segment of no length leaves t
// at 0 and measures to a.
float SegmentDistance2(const Vec2& p, const Vec2& a, const Vec2& b)
{
    const Vec2 ab = b - a;
    const float length2 = ab.Norm2();
    float t = 0.0f;
    if (length2 > 0.0f)
        t = std::fmin(std::fmax(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2, 0.0f), 1.0f);
    return (p - (a + Scaled(ab, t))).Norm2();
}

}  // namespace

// Moving neighbours add to a push, while standing ones are displaced on the spot. The walker's own
// placement is not touched: the result reaches the caller through drift alone.
void SteerAroundNeighbours(xEntity::eEntity* entity, const xPather::eProfile* profile, const Vec2& oldPosition,
                           const Vec2& newPosition, Vec2& drift, std::vector<const xSpatial::eArea*>& areas)
{
    xSpatial::eStorage* storage = xSpatial::MainStorage();
    if (!entity || !storage)
        return;
    const xPather::eHandle handle(profile);
    // Without a profile the radius is 0, and the limit at the end then brings the drift to zero.
    const float radius = handle.Profile() ? handle.Profile()->radius : 0.0f;
    const float dt = eQuantImpl::delta;
    xGeometry::eBoundingTemplate<xGeometry::eCircle2> circle;
    circle.center = newPosition;
    circle.radius = kReach;
    const xSpatial::eArea probe(*storage, &circle, kProbeKind, kProbeMask);
    // The list is reused from call to call, so the last call's areas must go first.
    areas.clear();
    probe.Intersect(areas, 0);
    Vec2 push(0.0f, 0.0f);
    const Vec2 moved = newPosition - oldPosition;
    for (const xSpatial::eArea* area : areas) {
        xEntity::eEntity* other = area->Owner();
        if (!other || other == entity)
            continue;
        eIMover* mover = eIMover::Get(other);
        if (!mover || !mover->SteerMode())
            continue;
        const Vec2 at(other->Position().x, other->Position().y);
        if (mover->IsMoving()) {
            // The push has the strength radius / distance, with the distance taken as at least
            // 0.1. For radius 0.5 that is 0.5 at distance 1 and 5 at 0.1 or closer.
            const Vec2 d = newPosition - at;
            if (d.Norm2() > 1e-5f)
                push += Scaled(d, radius / (d.Norm() * std::fmax(d.Norm(), 0.1f)));
            else
                push += Vec2(radius / 0.1f, 0.0f);
            continue;
        }
        const float reach = radius + mover->GetRadius();
        // Measured against the whole step rather than its end, so a long step cannot jump over a
        // standing unit.
        if (SegmentDistance2(at, oldPosition, newPosition) > reach * reach)
            continue;
        const Vec2 toOther = at - oldPosition;
        Vec2 side = toOther;
        if (moved.Norm2() > 0.0f) {
            // Perpendicular to the step, then flipped towards the side the other stands on. A step
            // along (1, 0) gives (0, -1); with the other at (1, 2) the product is -2, so it
            // becomes (0, 1).
            side = Vec2(moved.y, -moved.x);
            if (side.x * toOther.x + side.y * toOther.y < 0.0f)
                side = Vec2(-side.x, -side.y);
        }
        const Vec2 nudge = Scaled(Direction(side), dt);
        const Vec2 there = at + nudge;
        if (!IsPositionBlockedFor(mover, there)) {
            const Vec3 position(there.x, there.y, 0.0f);
            const Vec3 forward = other->Forward();
            other->SetPlacement(&position, &forward);
        }
        // The walker yields by the same amount the opposite way, even when the other's new spot
        // was blocked and it stayed put.
        drift -= nudge;
    }
    if (std::fabs(push.x) <= 1e-5f && std::fabs(push.y) <= 1e-5f) {
        // Nobody to give way to: the drift wears off.
        const bool none = drift.Norm2() <= 1e-5f;
        const float d = none ? 0.0f : drift.Norm();
        const Vec2 u = none ? Vec2(1.0f, 0.0f) : Scaled(drift, 1.0f / d);
        // Beyond two radii the drift shrinks at a constant rate of 1, below that at the root of
        // its share. With radius 0.5 and a drift of 0.25 the rate is 0.5.
        push = d > 2.0f * radius ? Scaled(u, -1.0f)
                                 : Scaled(u, radius > 0.0f ? -std::sqrt(d / (2.0f * radius)) : 0.0f);
    }
    // Limits the push to length 4 before it is scaled by the quant's time.
    if (push.Norm2() > 16.0f)
        push = Scaled(push, 4.0f / push.Norm());
    drift += Scaled(push, dt);
    if (drift.Norm() > 4.0f * radius && drift.Norm() > 0.0f)
        drift = Scaled(drift, 4.0f * radius / drift.Norm());
}

}  // namespace Game::AI
