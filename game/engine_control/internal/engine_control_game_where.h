#pragma once
// The report location of the game console commands.
#include "base/debug.h"

namespace Game::EngineControl {

inline constexpr xDebug::eWhere kGameCommandsWhere{"engine_control/GameCommands", 0};

}  // namespace Game::EngineControl
