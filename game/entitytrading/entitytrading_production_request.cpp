// A production request: its order placed and followed, and what the
// interface reads of it.
#include "game/entitytrading/entitytrading_production_request.h"

#include <cmath>
#include <exception>
#include <memory>

#include "base/console.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_commodity_entity.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_service_callbacks.h"
#include "game/entitytrading/entitytrading_spawn_callbacks.h"
#include "game/entitytrading/internal/entitytrading_production_orders.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_temporary_action_holder.h"
#include "game/utility/utility_entity_id.h"

namespace Game {
namespace {

using Trading::EntitySeller;

constexpr xConsole::eMode kError = 3;
// Together with kLookupLine this is just the text that opens ShopCommodity's console lines, as in
// "EntityTrading/Management/ProductionOrderRequest(142)".
constexpr const char* kLookupSource = "EntityTrading/Management/ProductionOrderRequest";
constexpr int kLookupLine = 142;

// Indexed by eType, so the order must follow kRecruit 0, kInvent 1, kTemporaryAction 2. The names
// are also written to saved states, and a renamed one would make older requests load as kUnknown.
const char* const kTypeNames[] = {"recruit", "invent", "tmpaction"};

xEntity::eEntity* SellerEntity(uint16_t seller)
{
    return Utility::EntityOfStoredId(seller);
}

EntitySeller* SellerOf(const xEntity::eEntity* entity)
{
    return Extender<EntitySeller>(entity);
}

// The type's delivery, built on the seller entity.
std::unique_ptr<Trading::TradeOrderCallback> CallbackOf(int32_t type, xEntity::eEntity* seller)
{
    switch (type) {
    case ProductionOrderRequest::kRecruit: return std::make_unique<Trading::RecruitHeroOrderCallback>(seller);
    case ProductionOrderRequest::kInvent: return std::make_unique<Trading::InventionOrderCallback>(seller);
    case ProductionOrderRequest::kTemporaryAction:
        return std::make_unique<Trading::BuyTemporaryActionOrderCallback>(seller);
    // kUnknown has no delivery; the constructor takes the null as a reason to place no order.
    default: return nullptr;
    }
}

// The action the building holds now, whoever bought it; null without the entity, the holder or an
// active record.
TemporaryActionHolder::ActionRecord* HeldAction(xEntity::eEntity* seller)
{
    auto* holder = seller ? static_cast<TemporaryActionHolder*>(seller->ExtenderFind("temporary_action_holder"))
                          : nullptr;
    return holder ? holder->GetActiveRecord() : nullptr;
}

// The commodity of the seller's shop the interface asks about; each missing
// piece is a console line that starts with where it was looked for.
const Trading::Commodity* ShopCommodity(uint16_t seller, int32_t kind, const eTag& id)
{
    xConsole::eWriter line(kError);
    line << kLookupSource << "(" << kLookupLine << ")";
    const xEntity::eEntity* entity = SellerEntity(seller);
    const EntitySeller* shop = SellerOf(entity);
    const Trading::Commodity* commodity = shop ? ProductionOrders::Offered(*shop, kind, id) : nullptr;
    // The tests run from the outermost piece inwards, so the line names the first thing missing:
    // with the entity gone, nothing is said of the extender or the commodity.
    if (!entity)
        line << ". Can not find entity " << int(seller) << xConsole::endl;
    else if (!shop)
        line << ". Can not find seller extender in entity " << int(seller) << xConsole::endl;
    else if (!commodity)
        line << ". Can not find commodity " << id.str() << " with commodity type "
             << (Trading::KindName(kind) ? Trading::KindName(kind) : "") << " in entity " << int(seller)
             << xConsole::endl;
    return commodity;
}

}  // namespace

const char* ProductionOrderRequest::TypeName(int32_t type)
{
    // The range test guards the table: -1, which is kUnknown, and 3 both give null.
    return type >= kRecruit && type <= kTemporaryAction ? kTypeNames[type] : nullptr;
}

ProductionOrderRequest::eType ProductionOrderRequest::TypeFromName(const string& name)
{
    for (int32_t type = kRecruit; type <= kTemporaryAction; ++type)
        if (name == kTypeNames[type])
            return eType(type);
    return kUnknown;
}

ProductionOrderRequest::ProductionOrderRequest(eType type, Trading::CommodityKind kind, const eTag& commodityId,
                                               uint16_t seller, int32_t purse, const string& uid)
    : type_(type), uid_(uid), seller_(seller), kind_(kind), purse_(purse), commodityId_(commodityId)
{
    // The members are already set, so the early return below leaves a complete request whose order
    // id is empty. IsDone and Progress cope with that through ProductionOrders::Find, which
    // matches no empty id.
    xEntity::eEntity* entity = SellerEntity(seller);
    EntitySeller* shop = SellerOf(entity);
    TreasureKeeper* keeper = TreasureKeeper::Find(uint32_t(purse));
    const std::unique_ptr<Trading::TradeOrderCallback> callback = CallbackOf(type, entity);
    if (!shop || !keeper || !callback)
        return;
    try {
        // The returned id is the request's one link to its order; the order itself belongs to the
        // seller. The callback is lent by reference and destroyed when this constructor returns.
        tradeOrder_ = shop->MakeTradeOrder(commodityId, kind, *keeper, *callback, nullptr);
    } catch (const std::exception&) {
        // The exception ends here, so ProductionManager::Add goes on to queue the request and
        // still answers true.
        xConsole::eWriter(kError) << "Can't buy " << commodityId.str() << xConsole::endl;
        tradeOrder_.clear();
    }
}

bool ProductionOrderRequest::IsDone() const
{
    xEntity::eEntity* entity = SellerEntity(seller_);
    const EntitySeller* shop = SellerOf(entity);
    // A building that is gone, or has lost its seller extender, can't deliver, so the request
    // counts as done and Quant can retire it instead of waiting forever.
    if (!shop)
        return true;
    if (ProductionOrders::Find(*shop, tradeOrder_, kind_))
        return false;
    if (type_ != kTemporaryAction)
        return true;
    // The order has left the seller, but the action it granted may still be running. The request
    // keeps the front of the queue until the holder is empty, which also holds back the requests
    // behind it.
    return HeldAction(entity) == nullptr;
}

float ProductionOrderRequest::Progress() const
{
    xEntity::eEntity* entity = SellerEntity(seller_);
    if (type_ == kTemporaryAction) {
        const TemporaryActionHolder::ActionRecord* record = HeldAction(entity);
        // A lifetime of practically zero would divide by zero, so it reads as 0 percent, as does
        // an order still waiting at the seller while no action is held. An action 30 into a
        // lifetime of 120 gives 25.
        if (!record || std::fabs(record->lifeTime) < 1e-5f)
            return 0.0f;
        return record->elapsedTime / record->lifeTime * 100.0f;
    }
    const EntitySeller* shop = SellerOf(entity);
    if (!shop)
        return 0.0f;
    if (const Trading::TradeOrder* order = ProductionOrders::Find(*shop, tradeOrder_, kind_))
        return ProductionOrders::Progress(*order) * 100.0f;
    // With the order gone, the started flag tells delivery from waiting: 100 once Quant has
    // started the request, 0 before.
    return started_ ? 100.0f : 0.0f;
}

float ProductionOrderRequest::Price() const
{
    xEntity::eEntity* entity = SellerEntity(seller_);
    EntitySeller* shop = SellerOf(entity);
    if (!shop || !TypeName(type_))
        return -1.0f;
    // A recruit is priced from the shop's offer, the other types through the seller's GetOrder.
    // Both may give null, answered with -1 so that it can't be mistaken for a price of 0.
    const Trading::Commodity* commodity = type_ == kRecruit
                                              ? ProductionOrders::Offered(*shop, kind_, commodityId_)
                                              : shop->GetOrder(commodityId_, Trading::CommodityKind(kind_), false);
    if (!commodity)
        return -1.0f;
    return commodity->GetCost(EntityKingdomDescriptor(entity), nullptr).Get(0);
}

string ProductionOrderRequest::UnitRawId() const
{
    if (type_ != kRecruit)
        return string();
    const Trading::Commodity* commodity = ShopCommodity(seller_, kind_, commodityId_);
    // The cast gives null both for a missing commodity and for one that isn't an entity commodity,
    // and both end as an empty string.
    const auto* unit = dynamic_cast<const Trading::CommodityEntity*>(commodity);
    return unit ? unit->rawId.Text() : string();
}

string ProductionOrderRequest::InventionName() const
{
    if (type_ != kInvent)
        return string();
    const Trading::Commodity* commodity = ShopCommodity(seller_, kind_, commodityId_);
    return commodity ? commodity->id.value.str() : string();
}

void ProductionOrderRequest::Cancel()
{
    // A done request has no order left to refund, or no seller to refund it.
    if (IsDone())
        return;
    if (EntitySeller* shop = SellerOf(SellerEntity(seller_)))
        ProductionOrders::Cancel(*shop, tradeOrder_, kind_);
}

}  // namespace Game
