// Entering a table of entity extenders into the creator list.
#include "game/extenders/extenders_table.h"

namespace Game {

std::vector<xEntity::eFactoryEntry> MakeFactoryEntries(std::span<const ExtenderRow> rows)
{
    std::vector<xEntity::eFactoryEntry> made;
    // Never moved once made: each entry is linked into the list.
    made.reserve(rows.size());
    for (const ExtenderRow& row : rows)
        made.emplace_back(row.name, row.make);
    return made;
}

}  // namespace Game
