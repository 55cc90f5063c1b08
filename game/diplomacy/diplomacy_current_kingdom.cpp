// The current player's kingdom.
#include "game/diplomacy/diplomacy_current_kingdom.h"

#include "game/diplomacy/diplomacy_entity_nationality.h"

namespace Game {
namespace {

int currentPlayerKingdom = EntityNationality::kNoKingdom;

}  // namespace

int GetCurrentPlayerKingdom() { return currentPlayerKingdom; }

void SetCurrentPlayerKingdom(int kingdom) { currentPlayerKingdom = kingdom; }

bool IsOfCurrentPlayer(const xEntity::eEntity* entity)
{
    const int kingdom = EntityNationality::KingdomOf(entity);
    return kingdom != EntityNationality::kNoKingdom && kingdom == currentPlayerKingdom;
}

}  // namespace Game
