#pragma once
// The global trading settings: the catalogue's stored form in one file for
// the whole game, read when a scene starts and written by the trading
// editor while the scene is in editor mode.
//
//     Game::Trading::LoadGlobalTradingSettings(*shops, Game::Trading::GlobalTradingSettingsPath);
#include "game/game_api.h"

namespace Game::Trading {

class ShopsVector;

GAME_API extern const char* const GlobalTradingSettingsPath;

// With the file there: every shop destroyed, then the shops it holds; without
// it a console line, the shops as they were. Timed in the start-up log.
GAME_API void LoadGlobalTradingSettings(ShopsVector& shops, const char* path);
// Refused with a warning in game mode; otherwise the shops' stored form put
// in the file, which stays whole until the new text is complete. A failure
// is a console line.
GAME_API void SaveGlobalTradingSettings(ShopsVector& shops, const char* path);

}  // namespace Game::Trading
