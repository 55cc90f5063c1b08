#pragma once
// The effect appliers of the unit actions, set up once by the application
// before any action runs.
//
//     Game::UnitActions::ActionLogicEffectsApplier::Init();   // later calls do nothing
#include "game/game_api.h"

namespace Game::UnitActions {

class GAME_API ActionLogicEffectsApplier {
public:
    // Sets the appliers up; only the first call does anything.
    static void Init();
    static bool Initialized();
};

}  // namespace Game::UnitActions
