// Blocked spots and placement with a facing.
#include "game/ai/ai_placement.h"

#include <cmath>

#include "game/ai/ai_mover.h"
#include "game/ai/ai_settings.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_profiles.h"

namespace Game::AI {
namespace {

// One 24-bit draw of the game randomizer as a fraction of 1.
float Draw()
{
    // Dividing by 2^24 keeps the result from 0 to just below 1: a draw of 8388608 gives 0.5.
    return float(xRnd::randomizer->Next()) / 16777216.0f;
}

}  // namespace

bool IsPositionBlockedForProfile(const xPather::eProfile* profile, const Vec2& position)
{
    xPather::eHandle handle(profile);
    handle.flags |= xPather::eHandle::networkObstacles;
    return xPather::IsPositionBlocked(handle, position);
}

bool IsPositionBlockedFor(const eIMover* mover, const Vec2& position)
{
    return mover && IsPositionBlockedForProfile(mover->PathProfile(), position);
}

bool IsPositionFreeForReferenceProfile(const Vec2& position)
{
    const xPather::eProfile* reference = xPather::Profile(kDontDeleteModify);
    // A missing reference must end here: passed on as null, it would test the default profile
    // instead.
    return reference && !IsPositionBlockedForProfile(reference, position);
}

bool StepOutOfBlock(const eIMover* mover, Vec3& position, const Vec3& step, int most)
{
    bool blocked = IsPositionBlockedFor(mover, Vec2(position.x, position.y));
    // Counting to most inclusive allows most + 1 steps. With 20, ten single and eleven double
    // steps move the position by up to 32 times step. The caller's position stays moved even when
    // the last spot is blocked.
    for (int i = 0; blocked && i <= most; ++i) {
        const float k = i < 10 ? 1.0f : 2.0f;
        position = Vec3(position.x + step.x * k, position.y + step.y * k, position.z + step.z * k);
        blocked = IsPositionBlockedFor(mover, Vec2(position.x, position.y));
    }
    return !blocked;
}

void PlaceEntityFacing(xEntity::eEntity* entity, const Vec3& position, const Vec3& reference)
{
    const eIMover* mover = eIMover::Get(entity);
    if (!mover)
        return;
    const Vec2 d(position.x - reference.x, position.y - reference.y);
    Vec3 facing;
    // Only a ground distance above 0.01 reaches the division. From reference (0, 0) to position
    // (3, 4) the length is 5 and the facing (0.6, 0.8); height plays no part.
    if (d.Norm2() > 1e-10f && d.Norm() > 0.01f) {
        const float length = d.Norm();
        facing = Vec3(d.x / length, d.y / length, 0.0f);
    } else {
        // Draw order matters to the synced state: the first draw is y.
        const float u1 = Draw();
        const float u2 = Draw();
        // Each part lies from -0.5 to just below 0.5 and is not brought to length 1, so the steps
        // out of a block are at most about 0.71 of the radius here.
        facing = Vec3(u2 - 0.5f, u1 - 0.5f, 0.0f);
    }
    const float radius = mover->GetRadius();
    Vec3 at = position;
    // The answer is not used: if every step stays blocked, the entity is set down at the last spot
    // tried.
    StepOutOfBlock(mover, at, Vec3(facing.x * radius, facing.y * radius, facing.z * radius));
    entity->SetPlacement(&at, &facing);
}

void PlaceEntityRandomFacing(xEntity::eEntity* entity, const Vec3& position)
{
    // The difference is zero, so an entity with a mover always gets the random facing and spends
    // two draws.
    PlaceEntityFacing(entity, position, position);
}

}  // namespace Game::AI
