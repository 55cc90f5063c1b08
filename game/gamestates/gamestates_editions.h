#pragma once
// The editions the program runs (0 the base game, 1 to 3 the expansions)
// and the folder names each selects: its campaign, its resource folder, its
// localisation and its console localisation folder.
//
//     const EditionFolders& folders = GetEditionFolders(g_commandLine.edition);
//     Mount(folders.resources);                       // "resource.expansion_1"
#include <array>

#include "game/game_api.h"

// One edition's folder names, in the table's column order.
struct EditionFolders {
    const char* campaign;
    const char* resources;
    const char* localization;
    const char* consoleLocalization;
};

// Editions 0 to 3.
constexpr int editionCount = 4;
using EditionTable = std::array<EditionFolders, editionCount>;

// The whole table, indexed by edition.
GAME_API const EditionTable& GetEditionTable();
// The row of the edition; an edition outside 0 to 3 gets a row of empty
// names.
GAME_API const EditionFolders& GetEditionFolders(int edition);
