#pragma once
// The damage of a hit record on a target its caller has already found alive
// and outside any building, with the target's unit (null for none): the
// part of ApplyHitToTarget after its tests, so that the applier of a
// record, which tests the same, looks the target's extenders up once.
//
//     if (death && death->IsAlive() && !(unit && unit->inBuilding))
//         Game::xInternal::ApplyHitToLiving(hit, target, unit);   // as ApplyHitToTarget(hit)
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {

struct HitInfo;
class Unit;

namespace xInternal {

// False for a damage below the least; otherwise as ApplyHitToTarget.
GAME_LOCAL bool ApplyHitToLiving(const HitInfo& hit, xEntity::eEntity* target, const Unit* unit);

}  // namespace xInternal
}  // namespace Game
