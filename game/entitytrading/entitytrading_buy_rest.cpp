// The rest purchase of a wounded unit.
#include "base/console.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_cash_card.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/units/units_unit.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game::Trading {
namespace {

constexpr xConsole::eMode kTrading = 3;
// At this share of its health (in percent) or above a unit buys no rest.
constexpr float kRestedPercent = 95.0f;

}  // namespace

bool BuyRest(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    const Health* health = Extender<Health>(unit);
    if (!health || !(health->Max() > 0.0f) || health->Current() / health->Max() * 100.0f >= kRestedPercent)
        return false;
    EntitySeller* seller = Extender<EntitySeller>(building);
    if (!seller) {
        xConsole::eWriter(kTrading) << "Buy rest \"" << xEntity::Name(unit) << " \" in building \""
                                    << (building ? xEntity::Name(building) : string()) << "\" failed. Extender \""
                                    << "EntitySeller" << "\"  not found." << xConsole::endl;
        return false;
    }
    // A unit without purse of its own (a caravan, a tax collector) buys
    // nothing, and says nothing of it.
    Unit* buyer = Extender<Unit>(unit);
    if (!buyer || !buyer->HasPersonalCard())
        return false;
    Utils::CashCard* card = &buyer->personalCard;
    const BuyRestOrderCallback callback(unit);
    const KingdomDescriptor& kingdom = EntityKingdomDescriptor(unit);
    for (Commodity* offer : seller->GetOrders(kRest, false)) {
        if (offer->GetCost(kingdom, unit).Get(0) > card->keeper.Get(0))
            continue;
        // The seller asks the price of its own kingdom, which may be more
        // than the purse holds: then nothing was bought.
        try {
            return !seller->MakeTradeOrder(offer->id.value, kRest, card->keeper, callback, unit).empty();
        } catch (const TreasureKeeper::ENotEnoughTreasures&) {
            return false;
        }
    }
    return false;
}

}  // namespace Game::Trading
