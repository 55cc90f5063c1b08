#pragma once
// The folder of the running program: the folder part of the executable's
// whole name (the text before its last '/' or '\', the separator left out;
// empty for a name with neither). The log file and the localisation
// compiler place their files from it.
//
//     const string log = GetProgramFolder() + "\\" + "Vh_Debug.log";
#include "base/string.h"
#include "game/game_api.h"

GAME_API string GetProgramFolder();
