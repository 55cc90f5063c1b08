// The reflection helper's functions.
#include "game/extenders/extenders_rix_helper.h"

#include <vector>

#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_offers.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/extenders/extenders_extender.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_rix_call.h"
#include "loombase/randomizer.h"
#include "rix/context.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"

namespace Game {
namespace {

// The kind of offer an upgrade bought here is.
constexpr int kUpgradeOfferKind = 1;

}  // namespace

int RIXFunctionsHelper::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void RIXFunctionsHelper::RIX_Handle()
{
    eExtender::RIX_Handle();
    if (!Utility::FunctionsRequested())
        return;
    xRix::eContext call(nullptr, true);
    switch (xRix::FunctionEx("Upgrade unit", &typeid(void), call)) {
    case xRix::eFunctionArgs:
    case xRix::eFunctionCall:
        if (call.PopForCall())
            UpgradeUnit();
        break;
    default:
        break;
    }
}

void RIXFunctionsHelper::UpgradeUnit()
{
    if (Multiplayer::Initialized()) {
        ReportError(kRefusedWhere, kRefused);
        return;
    }
    xEntity::eEntity* unit = Owner();
    std::vector<Trading::UpgradeOffer> offers;
    Trading::FindUnitUpgradeOffers(kUpgradeOfferKind, unit, 0, offers);
    // One draw whatever was found, so that every player's sequence moves
    // alike; Next gives the state's upper 24 bits.
    const uint32_t draw = xRnd::randomizer->Next();
    const Trading::UpgradeOffer offer =
        offers.empty() ? Trading::UpgradeOffer{nullptr, nullptr} : offers[draw % offers.size()];
    if (!offer.upgrade)
        return;
    offer.upgrade->unit = unit;
    auto* seller = Extender<Trading::EntitySeller>(offer.seller);
    if (!seller)
        return;
    const Trading::BuyUnitUpgradeOrderCallback prototype(unit, offer.seller);
    // Paid from a treasury without bounds, and nobody's: nothing is taken
    // from anyone.
    TreasureKeeper infinite = TreasureKeeper::Infinite();
    seller->MakeTradeOrder(offer.upgrade->id.value, Trading::CommodityKind(kUpgradeOrderType), infinite, prototype,
                           nullptr);
}

}  // namespace Game
