#pragma once
// What the tasks ask of the units they act on: how whole a unit is,
// whether it may be touched at all and whether it is armed. A maximum health of 0 or below
// (which data can leave) counts as whole, so that it never divides.
//
//     if (HealthShare(fellow) <= 95.0f) ...     // a patient
//     if (IsWhole(patient)) done();
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

// Current health in percent of the maximum; 100 without a health
// extender (reported) or without a maximum above 0.
GAME_LOCAL float HealthShare(const xEntity::eEntity* entity);
// At or above the maximum, or as HealthShare counts whole.
GAME_LOCAL bool IsWhole(const xEntity::eEntity* entity);
// A unit whose interaction is locked.
GAME_LOCAL bool CannotInteract(const xEntity::eEntity* entity);
// Whether the entity's action manager holds a harmful action; false
// without one.
GAME_LOCAL bool HasHarmfulAction(const xEntity::eEntity* entity);

}  // namespace Game::AI
