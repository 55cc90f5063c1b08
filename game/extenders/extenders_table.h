#pragma once
// A folder's table of entity extenders made by name: one row a name, entered
// into the creator list in table order and kept there until the exit.
//
//     constexpr Game::ExtenderRow kExtenders[] = {{"health", &Game::MakeExtender<Game::Health>}};
//     static const auto entries = Game::MakeFactoryEntries(kExtenders);
#include <span>
#include <vector>

#include "game/game_api.h"
#include "scene/entity/entity_extender_registry.h"

namespace Game {

template <class T>
xEntity::eExtender* MakeExtender()
{
    return new T;
}

struct ExtenderRow {
    const char* name;
    xEntity::eFactoryEntry::eFunction make;
};

// The entries of the rows, in their order; keep the vector for as long as
// the names are to be made (each entry is linked into the list).
GAME_API std::vector<xEntity::eFactoryEntry> MakeFactoryEntries(std::span<const ExtenderRow> rows);

}  // namespace Game
