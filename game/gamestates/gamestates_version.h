#pragma once
// The build's version texts, as the main menu and the application show them.
//
//     string title = string("Version ") + GetGameVersion() + " " + GetBuildDate();
#include "game/game_api.h"

// "1.1.179 en".
GAME_API const char* GetGameVersion();
// "2009-11-16".
GAME_API const char* GetBuildDate();
