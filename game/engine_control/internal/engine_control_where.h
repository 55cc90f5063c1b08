#pragma once
// The report location of the engine console commands.
#include "base/debug.h"

namespace Game::EngineControl {

inline constexpr xDebug::eWhere kEngineCommandsWhere{"engine_control/EngineCommands", 0};

}  // namespace Game::EngineControl
