#pragma once
// The front end's one-time steps of the start-up: the switch to its start
// page, and the dynamic GUI's descriptions loaded. Each acts on its first
// call only.
//
//     Game::LoadDynamicGUIOnce();
//     Game::StartupSetEditorMode(false);     // "main_page" shown anew
#include "game/game_api.h"

namespace Game {

// First call: records the flag, closes the page "main_page" and shows the
// start page ("main_page" when the flag is false).
GAME_API void StartupSetEditorMode(bool editorMode);
// The flag the first call recorded.
GAME_API bool IsStartupEditorMode();
// First call: loads the dynamic GUI's property blocks and menus; no dynamic
// GUI exists yet, so only the load is counted.
GAME_API void LoadDynamicGUIOnce();
// How often the dynamic GUI was loaded: 0 or 1.
GAME_API int DynamicGUILoads();

}  // namespace Game
