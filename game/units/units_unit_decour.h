#pragma once
// The unit decoration table: per unit type (a tag), the items a unit of the
// type wears from a level on. This first slice holds the level lists.
#include <map>
#include <vector>

#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_raw_id.h"

namespace Game {

struct GAME_API UnitDecour {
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
};

}  // namespace Game
