// The experience offer.
#include "game/entitytrading/entitytrading_experience_commodity.h"

namespace Game::Trading {

// An experience offer asks for nothing of its own: GetRequirements leaves the given list
// untouched, neither cleared nor filled.
GAME_COMMODITY_POOL(CommodityExperience, 24)

void CommodityExperience::GetRequirements(bool, CommodityRequirements&, const xEntity::eEntity*) const {}

}  // namespace Game::Trading
