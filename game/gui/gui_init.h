#pragma once
// The game's GUI binding, made once a process: the game's localizer with
// its texts (gui_localizer.h) and its localizer driver "Vh_Localizer", the
// cursor driver showing "cursor_simple", and every logic window class of
// the game registered with the logic window manager, which makes their
// windows ("SYSTEM_MSG", "MENU_MAIN", "MENU_CAMPAIGN" ...). A second call
// is a broken assumption ("!g_isGUIInitialized") and changes nothing.
//
//     Game::InitGUI(false);                  // the standard layout
//     if (Game::IsGUIInitialized()) ...
#include "game/game_api.h"

namespace Game {

// Makes the GUI's windows; consoleLayout picks the console layout in place
// of the standard one.
GAME_API void InitGUI(bool consoleLayout);
// Whether InitGUI ran.
GAME_API bool IsGUIInitialized();
// The layout InitGUI was asked for.
GAME_API bool IsConsoleLayout();

}  // namespace Game
