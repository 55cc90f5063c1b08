#pragma once
// The kingdom a prerequisite is tested against.
#include "game/diplomacy/diplomacy_kingdoms.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

struct BuyerKingdom {
    // Null when none is found.
    const Kingdom* kingdom = nullptr;
    // Without an entity: there is no current player to ask for.
    bool noPlayer = false;
};

// The entity's kingdom through its nationality (none without one or without
// a fatherland); without an entity the current player's.
BuyerKingdom FindBuyerKingdom(const xEntity::eEntity* entity);

}  // namespace Game::Trading
