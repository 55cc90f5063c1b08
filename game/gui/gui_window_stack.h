#pragma once
// The top of the GUI's window stack as the game asks it (the game window on
// top means the player looks at the world), and closing the whole stack.
// The top is the GUI application's: it follows the stack, and callers that
// track a window by name alone may name it.
//
//     Game::Ui::SetTopWindow("GAME_WINDOW");
//     if (Game::Ui::IsGameWindowOnTop()) ...
//     Game::Ui::CloseAllWindows(false);           // back to the menus
#include <cstdint>
#include <utility>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace Game::Ui {

// True when the top window's name is "GAME_WINDOW", compared without case.
GAME_API bool IsGameWindowOnTop();
// True when the top window has this name, compared without case.
GAME_API bool IsTopWindow(const string& name);
// The top is the named window ("" for none) until the stack changes.
GAME_API void SetTopWindow(const string& name);

// Closes every window on the stack, the top first; with saveStack the
// stack as it was is kept first, once for the process, to be restored.
GAME_API void CloseAllWindows(bool saveStack);
// The stack kept by the first saving close, bottom first: names and layers.
GAME_API const std::vector<std::pair<string, int32_t>>& SavedWindowStack();
// Tests: the saved stack forgotten, so that the next saving close saves.
GAME_API void ForgetSavedWindowStack();

}  // namespace Game::Ui
