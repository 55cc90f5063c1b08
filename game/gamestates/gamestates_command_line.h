#pragma once
// The program's own command line: the edition to run and the safe mode.
// Switches are whole words after the program's name: "expansion_1",
// "expansion_2" and "expansion_3" (exact case; the lowest named wins) and
// "-safemode" (any case). Words are cut at blanks; double quotes keep one
// word together.
//
//     ReadCommandLine(g_commandLine);                 // once, at the entry
//     if (g_commandLine.edition == 2) ...
#include "game/game_api.h"

struct CommandLineRecord {
    // Restore the default options in place of the stored ones.
    bool safeMode = false;
    // 0 the base game, 1 to 3 the expansions.
    int edition = 0;
};

// The record of this process, filled by the entry.
GAME_API extern CommandLineRecord g_commandLine;

// Fills the record from the process's command line.
GAME_API void ReadCommandLine(CommandLineRecord& record);
// Fills the record from a command line, the program's name first; a null
// line fails the assertion "cmdLine != NULL" and reads as empty.
GAME_API void ParseCommandLine(CommandLineRecord& record, const char* cmdLine);
