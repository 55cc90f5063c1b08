#pragma once
// The main window's title: the product's name, and for an expansion the
// expansion's name after it.
//
//     SetGameWindowTitle(mainWindow);       // "Varnholt Frostmarch" for edition 2
#include "app/msw_window.h"
#include "base/string.h"
#include "game/game_api.h"

// "Varnholt" for edition 0 (and any edition outside 1 to 3), else the
// product's name and the edition's joined by "%s %s".
GAME_API string GameWindowTitle(int edition);
// Sets the window's title for the edition of g_commandLine; nothing for a
// null window.
GAME_API void SetGameWindowTitle(xApp::xMsw::HWND window);
