#pragma once
// The place the game's console commands report from.
#include "base/debug.h"

namespace Game::EngineControl {

constexpr xDebug::eWhere kGameCommands{"engine_control/GameCommands", 0};

}  // namespace Game::EngineControl
