// The seller's trade orders with callbacks: how one is made and paid.
#include <cmath>

#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_invention_commodity.h"
#include "game/entitytrading/internal/entitytrading_callback_rooms.h"
#include "game/entitytrading/entitytrading_rest_commodity.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "scene/entity/entity.h"

namespace Game::Trading {
namespace {

// The commodity as a rest offer, or null; only an offer of the rest kind is
// asked its class.
CommodityRest* AsRest(Commodity* commodity)
{
    return commodity->GetKind() == kRest ? dynamic_cast<CommodityRest*>(commodity) : nullptr;
}

}  // namespace

void CallbackRelease::operator()(TradeOrderCallback* callback) const noexcept
{
    if (!rooms) {
        delete callback;
        return;
    }
    callback->~TradeOrderCallback();
    rooms->Give(callback);
}

void TradeOrder::SetCallback(const TradeOrderCallback& prototype)
{
    callback.reset();
    callback = prototype.Clone();
}

Commodity* TradeOrder::FromShop() const
{
    const EntitySeller* at = Extender<EntitySeller>(seller.Get());
    const Shop* shop = at ? at->GetShop() : nullptr;
    return shop ? shop->FindCommodity(type, commodityId) : nullptr;
}

void TradeOrder::Resolved(Commodity* found)
{
    commodity = found;
    generation = CatalogueGeneration();
}

Commodity* TradeOrder::Current()
{
    if (commodity && generation != CatalogueGeneration())
        Resolved(FromShop());
    return commodity;
}

const Commodity* TradeOrder::Peek() const
{
    return commodity && generation != CatalogueGeneration() ? FromShop() : commodity;
}

void TradeOrder::Begin()
{
    enqueued = true;
    if (!Current())
        if (EntitySeller* at = Extender<EntitySeller>(seller.Get()))
            Resolved(at->GetOrder(commodityId, type, false));
    if (!commodity)
        return;
    commodity->OnOrderQueued(buyer.Get(), seller.Get());
    if (const CommodityRest* rest = AsRest(commodity)) {
        canHeal = rest->canHeal;
        canRest = rest->canRest;
    }
}

void TradeOrder::Start()
{
    started = true;
    if (Current())
        commodity->OnOrderStarted(buyer.Get(), seller.Get());
}

bool TradeOrder::Advance(float delta)
{
    if (!Current()) {
        Resolved(FromShop());
        return false;
    }
    CommodityRest* rest = AsRest(commodity);
    // The rest heals this order's payer by this order's answers.
    if (rest) {
        rest->canHeal = canHeal;
        rest->canRest = canRest;
    }
    const float time = rest ? rest->TimeFor(canHeal, canRest) : commodity->GetProductionTime();
    if (std::fabs(time) <= kInstant)
        progress = 1.0f;
    else
        progress += delta / time;
    commodity->OnProgress(buyer.Get(), progress);
    // Not clamped: the seller removes a complete order in this quant.
    if (!Complete())
        return false;
    if (callback)
        callback->Process(commodity);
    return true;
}

void TradeOrder::NotifyCancelled()
{
    if (!Current())
        return;
    // The research cancelled is this order's seller's, whoever queued last.
    if (auto* invention = CommodityCast<CommodityInvention>(commodity); invention && seller.Get())
        invention->ownerBuilding = seller.Get();
    commodity->OnOrderCancelled();
}

EntitySeller::TradeOrderWithCallback EntitySeller::NewTradeOrder(Commodity* commodity, CommodityKind type,
                                                                 xEntity::eEntity* buyer)
{
    TradeOrderWithCallback order;
    order.commodity = commodity;
    order.commodityId = commodity ? commodity->id.value : eTag();
    order.type = type;
    order.buyer = buyer;
    order.seller = Owner();
    return order;
}

OrderCallback EntitySeller::CopyCallback(const TradeOrderCallback& prototype)
{
    void* room = rooms_.Take();
    TradeOrderCallback* copy = nullptr;
    try {
        copy = prototype.CloneInto(room, CallbackRooms::kRoom);
    } catch (...) {
        rooms_.Give(room);
        throw;
    }
    if (copy)
        return OrderCallback(copy, CallbackRelease(&rooms_));
    rooms_.Give(room);
    return OrderCallback(prototype.Clone().release());
}

string EntitySeller::MakeTradeOrder(const eTag& name, CommodityKind type, TreasureKeeper& payer,
                                    const TradeOrderCallback& prototype, xEntity::eEntity* buyer)
{
    Commodity* commodity = GetOrder(name, type, false);
    // Everything the order needs is looked at before anyone pays: a
    // missing piece makes no order and takes no money.
    const Building* building = building_.Get(Owner());
    Utils::CashMachine* machine = building ? building->cashMachine.get() : nullptr;
    TreasureKeeper* till = machine ? machine->GetAccount(Utils::CashCard::kTax) : nullptr;
    const char* missing = !commodity ? kNoCommodity
                          : !building ? kNoBuilding
                          : !buyer ? nullptr
                          : !machine ? kNoCashMachine
                          : !till ? kNoKeeper
                                  : nullptr;
    if (missing) {
        ReportError(kOrderWhere, missing);
        return string();
    }
    const KingdomDescriptor& kingdom = Kingdom();
    const TreasureKeeper price = commodity->GetCost(kingdom, buyer);
    payer.Pay(price);
    if (buyer)
        till->Add(commodity->GetCost(kingdom, nullptr));

    const uint32_t payerId = payer.RegisteredId();
    string id = MakeOrderId();
    OrderCallback callback = CopyCallback(prototype);
    // The order is made where it is queued, its links set once (the
    // commodity's kind has a queue, or it would not have been found).
    Queue& queue = orders_[size_t(type)];
    TradeOrderWithCallback& placed = queue.emplace_back();
    Edited(type);
    placed.commodity = commodity;
    placed.commodityId = commodity->id.value;
    placed.buyer = buyer;
    placed.seller = Owner();
    placed.payer = payerId;
    // A cancellation gives back this, whatever the price is by then.
    placed.paid = price;
    placed.paidKnown = true;
    placed.id = id;
    placed.callback = std::move(callback);
    // Counted for the commodity's name as AddOrder counts.
    Settle(type, placed);
    placed.Begin();
    if (queue.size() == 1)
        placed.Start();
    // The event and its text are made only for someone who may hear it.
    if (eEvent::MayBeHeard(kOrderMade)) {
        const TradeOrderMade made(Owner(), name.str(), type);
        eEvent(kOrderMade, &made).Send();
    }
    return id;
}


}  // namespace Game::Trading
