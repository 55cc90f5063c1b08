// The seller's trade orders with callbacks: how one is made and paid.
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "scene/entity/entity.h"

namespace Game::Trading {

void TradeOrder::SetCallback(const TradeOrderCallback& prototype)
{
    callback.reset();
    callback = prototype.Clone();
}

EntitySeller::TradeOrderWithCallback EntitySeller::NewTradeOrder(Commodity* commodity, CommodityKind type,
                                                                 xEntity::eEntity* buyer)
{
    TradeOrderWithCallback order;
    order.commodity = commodity;
    order.type = type;
    order.buyer = buyer;
    return order;
}

string EntitySeller::MakeTradeOrder(const eTag& name, CommodityKind type, TreasureKeeper& payer,
                                    const TradeOrderCallback& prototype, xEntity::eEntity* buyer)
{
    Commodity* commodity = GetOrder(name, type, false);
    // Everything the order needs is looked at before anyone pays: a
    // missing piece makes no order and takes no money.
    const Building* building = Extender<Building>(Owner());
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
    const KingdomDescriptor& kingdom = EntityKingdomDescriptor(Owner());
    payer.Pay(commodity->GetCost(kingdom, buyer));
    if (buyer)
        till->Add(commodity->GetCost(kingdom, nullptr));

    TradeOrderWithCallback order = NewTradeOrder(commodity, type, buyer);
    order.payer = payer.RegisteredId();
    order.id = MakeOrderId();
    order.SetCallback(prototype);
    const string id = order.id;
    // AddOrder counts the order for the commodity's name.
    TradeOrderWithCallback& placed = AddOrder(type, std::move(order));
    placed.Enqueue();
    if (Orders(type).size() == 1)
        placed.Start();
    const TradeOrderMade made(Owner(), name.str(), type);
    eEvent(kOrderMade, &made).Send();
    return id;
}

int EntitySeller::QueuedOrdersFor(const xEntity::xRaw::eId& raw) const
{
    int count = 0;
    for (const auto& [type, orders] : orders_) {
        for (const TradeOrder& order : orders) {
            Commodity* commodity = order.commodity;
            const auto* unit = CommodityCast<CommodityUnit>(commodity);
            const auto* upgrade = CommodityCast<CommodityUnitUpgrade>(commodity);
            if ((unit && unit->rawId == raw) || (upgrade && upgrade->target == raw))
                ++count;
        }
    }
    return count;
}

}  // namespace Game::Trading
