#pragma once
// Internal to the game states: the source under which the tree's broken
// invariants are reported.
#include "base/debug.h"

namespace GameStates {

inline constexpr xDebug::eWhere kGameStateWhere{"Source\\GameState", 1};

}  // namespace GameStates
