#pragma once
// The kingdom whose grave a hero goes to: the fatherland of its
// nationality.
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// A missing nationality is reported and gives null; a missing fatherland is
// reported and gives the descriptor that the nationality holds.
const KingdomDescriptor* GraveKingdomOf(const xEntity::eEntity* hero);

}  // namespace Game
