/*
 * Keeps the folder names of the editions in one constant table and hands out references to its
 * rows.
 */
#include "game/gamestates/gamestates_editions.h"

#include <cstddef>

namespace {

// The position of a row is its edition number, so rows must not be reordered.
constexpr EditionTable editions = {{
    {"Campaign_01", "resource", "localization", "localization_console"},
    {"Campaign_Exp_01", "resource.expansion_1", "localization.expansion_1", "localization_console.expansion_1"},
    {"Campaign_Exp_02", "resource.expansion_2", "localization.expansion_2", "localization_console.expansion_2"},
    {"Campaign_Exp_03", "resource.expansion_3", "localization.expansion_3", "localization_console.expansion_3"},
}};

constexpr EditionFolders noEdition = {"", "", "", ""};

} // namespace

const EditionTable& GetEditionTable()
{
    return editions;
}

const EditionFolders& GetEditionFolders(int edition)
{
    // Checked while still signed: -1 cast to size_t would become a huge index.
    if (edition < 0 || edition >= editionCount)
        return noEdition;
    return editions[static_cast<std::size_t>(edition)];
}
