#pragma once
// The unit decoration table: per unit type (a tag), the items a unit of the
// type wears from a level on, read from "/gameData/units/unit_decour.xml".
// This first slice reads the units' upgrade lists; the weapons and armour
// grades of the file are read by their own code.
//
//     Game::UnitDecour::Load(false);                      // once
//     if (const Game::UnitDecour* decour = Game::UnitDecour::Find(eTag(rawId)))
//         for (const auto& entry : decour->levels) ...
#include <map>
#include <vector>

#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_raw_id.h"

namespace Game {

struct GAME_API UnitDecour {
    static constexpr const char* kFile = "/gameData/units/unit_decour.xml";

    struct LevelItem {
        int level;
        xEntity::xRaw::eId item;
        eTag bone;
    };
    // In file order.
    std::vector<LevelItem> levels;

    // The table by unit type; ordered by the type's text.
    static std::map<eTag, UnitDecour>& Table();
    // The type's entry, or null.
    static const UnitDecour* Find(const eTag& type);
    // Reads the file when force is given or it was not read yet; a file
    // that loads replaces the table. A file that does not load leaves the
    // table and writes "Can't load file" with its name on the console;
    // errors in the file are reported and reading stops there.
    static void Load(bool force);
};

}  // namespace Game
