#pragma once
// Which entities a spawner or a spawn command means: those in a mission
// zone (any, without one) of a kingdom (any, for the empty one), alive or
// unable to die, and not inside a building.
//
//     const Game::ZoneKingdomCriteria criteria("north", "ford");
//     if (criteria.Matches(unit)) ...
#include "base/string.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace xHelper {
class eZone;
}

namespace Game {

struct GAME_API ZoneKingdomCriteria {
    // The mission zone of the name (null when there is none) and the
    // kingdom of the name.
    ZoneKingdomCriteria(const string& kingdomName, const string& zoneName);

    bool Matches(const xEntity::eEntity* entity) const;

    const xHelper::eZone* zone = nullptr;
    KingdomDescriptor kingdom;
};

}  // namespace Game
