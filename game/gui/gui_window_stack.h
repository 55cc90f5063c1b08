#pragma once
// The top of the GUI's window stack as the camera and the selection ask it:
// the game window on top means the player looks at the world.
//
//     Game::Ui::SetTopWindow("GAME_WINDOW");
//     if (Game::Ui::IsGameWindowOnTop()) ...
#include "base/string.h"
#include "game/game_api.h"

namespace Game::Ui {

// True when the top window's name is "GAME_WINDOW", compared without case.
GAME_API bool IsGameWindowOnTop();
// True when the top window has this name, compared without case.
GAME_API bool IsTopWindow(const string& name);
// The window stack's top changed to the named window ("" for none).
GAME_API void SetTopWindow(const string& name);

}  // namespace Game::Ui
