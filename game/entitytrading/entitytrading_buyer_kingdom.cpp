// Which kingdom a buyer belongs to.
#include "game/entitytrading/internal/entitytrading_buyer_kingdom.h"

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/world/world_player_manager.h"

namespace Game::Trading {

// Resolves a buyer to its kingdom, an entity through its nationality and a null entity through the
// current player. The case of no entity and no current player is flagged separately, so that a
// caller can tell it from a buyer whose kingdom is simply not found.
BuyerKingdom FindBuyerKingdom(const xEntity::eEntity* entity)
{
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    if (!entity) {
        const PlayerManager* players = PlayerManager::SE_Find();
        if (!players || !players->HasCurrentPlayer())
            return {nullptr, true};
        return {GetCurrentKingdom(), false};
    }
    const EntityNationality* nation = Extender<EntityNationality>(entity);
    if (!nation || nation->FatherLand().tag.empty() || !kingdoms)
        return {};
    return {kingdoms->FindKingdom(nation->FatherLand().tag), false};
}

}  // namespace Game::Trading
