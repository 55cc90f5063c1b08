#pragma once
// The effect appliers of the unit actions, entered into the hit records'
// applier table once by the application before any action runs: the
// summon (a unit of the attacker's kingdom guarding it, at most 3 in one
// application), the theft (the attacker takes the target's money), the
// taunt (the target attacks the attacker), the perk given to or taken from
// the target's RPG module, the perk given to the attacker's, and the
// attacker's self heal by a share of the blow before the target's defence.
//
//     Game::UnitActions::ActionLogicEffectsApplier::Init();   // later calls do nothing
#include "game/game_api.h"

namespace Game::UnitActions {

class GAME_API ActionLogicEffectsApplier {
public:
    // Enters the appliers of kinds 2 to 4 and 6 to 9; only the first call does anything.
    static void Init();
    // Whether Init has run.
    static bool Initialized();
};

}  // namespace Game::UnitActions
