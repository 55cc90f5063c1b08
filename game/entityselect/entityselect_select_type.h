#pragma once
// What an entity is to the current player when the cursor points at it: its
// kind, how its kingdom stands to the player's, and a few flags; and the
// same for a zone.
//
//     const Game::EntitySelectType type = Game::GetEntitySelectType(unit);
//     if (type.kind == Game::EntitySelectType::kUnit && type.selectable) ...
#include <cstdint>

#include "game/game_api.h"

namespace xEntity {
class eEntity;
}
namespace xHelper {
class eZone;
}

namespace Game {

class UnitDeath;

struct GAME_API EntitySelectType {
    enum Kind : uint32_t {
        kFlag = 1,
        kUnit = 2,
        kBuilding = 4,  // also a sewer that is not a building
        kChest = 16,
        kZone = 64,
        kNotSelectable = 128,
        kOther = 256,  // also a unit without unit extender and without grave
    };

    // The current player's kingdom to the entity's: 0 "neutral", 1 "enemy",
    // 2 "ally", 3 "same"; 0 when not worked out.
    uint32_t relation = 0;
    uint32_t kind = kOther;
    bool selectable = true;
    bool hasGrave = false;
    // A sewer that is not a building.
    bool isSewer = false;
    // The unit carries a lord id.
    bool isLord = false;
};

// The entity's select type for the current player.
GAME_API EntitySelectType GetEntitySelectType(const xEntity::eEntity* entity);
// Kind 64, selectable when the zone is marked.
GAME_API EntitySelectType ZoneSelectType(const xHelper::eZone& zone);
// Whether the zone's id holds "@".
GAME_API bool IsMarkedZone(const xHelper::eZone& zone);
// Whether the unit death names a grave.
GAME_API bool HasGrave(const UnitDeath& death);

}  // namespace Game
