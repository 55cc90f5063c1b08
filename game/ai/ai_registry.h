#pragma once
// The AI's registrations: scene-extender kinds, console commands and
// settings, from one ordered table; RegisterAI runs once at start-up.
#include "game/game_api.h"

namespace Game {

GAME_API void RegisterAI();

}  // namespace Game
