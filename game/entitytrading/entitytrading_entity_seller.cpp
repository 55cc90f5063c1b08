// The seller's allowed lists, its questions and its queues.
#include "game/entitytrading/entitytrading_entity_seller.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_door_point.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_shops_scene.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/stdlib/stdlib_report.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game::Trading {
namespace {

// Keeps, for one shop building, the lists of commodities it may sell and the queues of orders it
// is working on, both indexed by commodity kind. The lists are caches over the shop's price lists:
// dirty_ has a bit per kind, and generation_ tells when the catalogue changed underneath them.
// Orders enter through AddOrder, which passes them to Settle, and leave through CancelOrder or on
// completion in Quant. Code that adds to or removes from a queue must call Edited afterwards,
// because Quant relies on busy_ and queueEdits_.
constexpr xDebug::eWhere kNoShopWhere{"EntityTrading/EntitySeller", 177};
constexpr xDebug::eWhere kNoDoorWhere{"EntityTrading/EntitySeller", 181};

const std::vector<Commodity*>& NoCommodities()
{
    // Shared by every call, so a reference to an empty list can be returned for a kind out of
    // range.
    static const std::vector<Commodity*> none;
    return none;
}

}  // namespace

int EntitySeller::FastId()
{
    // Taken once, on the first call; later calls return the same id.
    static const int id = xEntity::NextFastId();
    return id;
}

void EntitySeller::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    // Handled and left before the other codes are tested; listeners get the seller itself through
    // the event data.
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET) {
        const SellerAttached attached(this);
        eEvent(Shops::kSellerAttached, &attached).Send();
        return;
    }
    if (Notify<xEntity::NC_Spawn>()) {
        xEntity::eEntity* owner = Owner();
        // An entity of no type, or in a scene without the shops catalogue,
        // sells from shops made for it, if any, and is not checked.
        Shops* shops = Shops::SE_Find();
        if (shops && !owner->RawId().Text().empty()) {
            if (!GetShop() && !shops->AddShop(owner->RawId().Text()))
                ReportError(kNoShopWhere, "Can't create shop");
            if (!HasDoorPoint(owner))
                ReportError(kNoDoorWhere, "Entity seller " + xEntity::Name(owner) +
                                              " has no door point \"door_p\" in current upgrade level");
        }
        dirty_ = kAllDirty;
    } else if (Notify<xEntity::NC_Quant>()) {
        Quant(eQuantImpl::delta);
    } else if (Notify<NC_GuildMemberAdded>()) {
        // Both lists are refreshed at once, but their dirty bits are not cleared, so a bit already
        // set still causes a build at the next GetOrders.
        RebuildAllowed(kUnits, false);
        RebuildAllowed(kBuildings, false);
    } else if (Notify<xEntity::NC_Rix>()) {
    }
}

Shop* EntitySeller::GetShop() const
{
    const xEntity::eEntity* building = Owner();
    if (!building)
        return nullptr;
    // A shop made for this very building wins over the one shared by its type.
    for (Shop* shop : AllShops())
        if (shop->Building() == building)
            return shop;
    // The catalogue's shop of the building's type.
    const xEntity::xRaw::eId raw = building->RawId();
    if (raw.Text().empty())
        return nullptr;
    const eTag tag(raw.Text());
    // Shops bound to a building are passed over here, so another building's own shop is not
    // returned just because its tag matches.
    for (Shop* shop : AllShops())
        if (!shop->Building() && shop->Tag() == tag)
            return shop;
    return nullptr;
}

const KingdomDescriptor& EntitySeller::Kingdom()
{
    // Without a nationality the owner is told of as EntityKingdomDescriptor
    // tells of it.
    if (const EntityNationality* nationality = nationality_.Get(Owner()))
        return nationality->FatherLand();
    return EntityKingdomDescriptor(Owner());
}

void EntitySeller::MarkDirty()
{
    // Only marks: the lists keep their old content until something asks for them or rebuilds them.
    dirty_ = kAllDirty;
    ++changes_;
    Building::PartChanged(Owner());
}

bool EntitySeller::NeedsRebuild(CommodityKind type, bool forCurrentPlayer)
{
    // A reload or change of the catalogue may have destroyed what the lists
    // point at.
    if (generation_ != CatalogueGeneration()) {
        dirty_ = kAllDirty;
        generation_ = CatalogueGeneration();
    }
    // Without the flag a multiplayer game rebuilds on every question, even when the kind's bit is
    // clear.
    return (dirty_ & (1u << type)) || (!forCurrentPlayer && Multiplayer::Initialized());
}

const std::vector<Commodity*>& EntitySeller::RebuildAllowed(CommodityKind type, bool forCurrentPlayer)
{
    if (type < 0 || type >= kPlacedTypes)
        return NoCommodities();
    // Emptied in place: the shop's commodities stay, the list keeps its room.
    std::vector<Commodity*>& list = placed_[size_t(type)];
    list.clear();
    // Without a shop the list simply stays empty.
    if (const Shop* shop = GetShop())
        for (const auto& commodity : shop->GetPriceList(type).Items())
            if (commodity->IsAvailable(forCurrentPlayer, Owner()))
                list.push_back(commodity.get());
    return list;
}

const std::vector<Commodity*>& EntitySeller::FindOrders(CommodityKind type, bool forCurrentPlayer)
{
    if (type < 0 || type >= kPlacedTypes)
        return NoCommodities();
    if (NeedsRebuild(type, forCurrentPlayer)) {
        RebuildAllowed(type, forCurrentPlayer);
        // Clears this kind's bit alone. After a catalogue change all fifteen bits are set
        // (0x7FFF); asking for kind 2 leaves 0x7FFB, so the other kinds are still built when their
        // turn comes.
        dirty_ &= ~(1u << type);
    }
    return placed_[size_t(type)];
}

Commodity* EntitySeller::FindAllowed(const eTag& name, CommodityKind type, bool forCurrentPlayer)
{
    if (type < 0 || type >= kPlacedTypes)
        return nullptr;
    // The bit is left set after a rebuild here, so a GetOrders that follows builds the list once
    // more.
    const std::vector<Commodity*>& list =
        NeedsRebuild(type, forCurrentPlayer) ? RebuildAllowed(type, forCurrentPlayer) : placed_[size_t(type)];
    for (Commodity* commodity : list)
        if (commodity->id.value == name)
            return commodity;
    return nullptr;
}

Commodity* EntitySeller::GetOrder(const eTag& name, CommodityKind type, bool forCurrentPlayer)
{
    for (Commodity* commodity : GetOrders(type, forCurrentPlayer))
        if (commodity->id.value == name)
            return commodity;
    return nullptr;
}

bool EntitySeller::HasOrders(xEntity::eEntity* entity, CommodityKind type, bool forCurrentPlayer)
{
    EntitySeller* seller = Extender<EntitySeller>(entity);
    return seller && !seller->GetOrders(type, forCurrentPlayer).empty();
}

bool EntitySeller::CanBuy(const eTag& name, CommodityKind type, const TreasureKeeper& purse, bool forCurrentPlayer)
{
    // With the flag, a commodity not on offer is answered with false here, before the lookup below
    // that throws.
    if (forCurrentPlayer && !FindAllowed(name, type, forCurrentPlayer))
        return false;
    Commodity* commodity = GetOrder(name, type, forCurrentPlayer);
    if (!commodity)
        throw ECommodityNotFound(name);
    const bool pays = purse.CanPay(commodity->GetCost(Kingdom(), nullptr));
    return forCurrentPlayer ? pays && commodity->IsAvailable(forCurrentPlayer, Owner()) : pays;
}

string EntitySeller::MakeOrderId()
{
    static const string none;
    const string& raw = Owner() ? Owner()->RawId().Text() : none;
    // Sixteen characters hold any 32-bit number with its sign, so the conversion cannot run out of
    // room.
    char number[16];
    const char* end = std::to_chars(number, number + sizeof(number), orderIndex_++).ptr;
    const size_t digits = size_t(end - number);
    // Built in one block: the separators in place, the raw ids and the
    // number written around them.
    string id(2 * raw.size() + 2 + digits, '_');
    // With raw id "mill" and number 12 the string starts as 12 underscores; the copies go to
    // offsets 0, 5 and 10 and give "mill_mill_12".
    raw.copy(id.data(), raw.size());
    raw.copy(id.data() + raw.size() + 1, raw.size());
    std::char_traits<char>::copy(id.data() + 2 * raw.size() + 2, number, digits);
    return id;
}

TradeOrder* EntitySeller::AddOrder(CommodityKind type, TradeOrder order)
{
    if (type < 0 || type >= kPlacedTypes)
        return nullptr;
    Queue& queue = orders_[size_t(type)];
    queue.push_back(std::move(order));
    Edited(type);
    return &Settle(type, queue.back());
}

TradeOrder& EntitySeller::Settle(CommodityKind type, TradeOrder& order)
{
    order.type = type;
    // The id is filled in from the commodity first, since the count below is kept by id; an order
    // with neither is queued uncounted.
    if (order.commodityId.empty() && order.commodity)
        order.commodityId = order.commodity->id.value;
    if (order.commodity)
        order.Resolved(order.commodity);
    if (!order.seller.Get())
        order.seller = Owner();
    if (!order.commodityId.empty()) {
        // The pointer into counts_ stays valid while other names are added, because a std::map
        // does not move its entries. Erasing an entry would leave lastCount_ dangling.
        if (!lastCount_ || !(lastCounted_ == order.commodityId)) {
            lastCount_ = &counts_[order.commodityId];
            lastCounted_ = order.commodityId;
        }
        ++*lastCount_;
    }
    return order;
}

const EntitySeller::Queue& EntitySeller::Orders(CommodityKind type) const
{
    static const Queue none;
    return type >= 0 && type < kPlacedTypes ? orders_[size_t(type)] : none;
}

TradeOrder* EntitySeller::FindOrderById(const string& id, CommodityKind type)
{
    if (type < 0 || type >= kPlacedTypes)
        return nullptr;
    for (TradeOrder& order : orders_[size_t(type)])
        if (order.id == id && order.type == type)
            return &order;
    return nullptr;
}

int EntitySeller::CountOrders(const eTag& name, CommodityKind type) const
{
    int count = 0;
    for (const TradeOrder& order : Orders(type))
        count += order.commodityId == name && order.type == type;
    // The comparison adds 1 for a match and 0 otherwise.
    return count;
}

void EntitySeller::CancelOrder(const string& id, CommodityKind type)
{
    if (type < 0 || type >= kPlacedTypes)
        return;
    Queue& queue = orders_[size_t(type)];
    const auto at =
        std::find_if(queue.begin(), queue.end(), [&](const TradeOrder& o) { return o.id == id && o.type == type; });
    if (at == queue.end())
        return;
    // Moved out before the erase, since the refund, the count and the final notice still need the
    // order's data.
    TradeOrder order = std::move(*at);
    queue.erase(at);
    Edited(type);
    if (TreasureKeeper* purse = TreasureKeeper::Find(order.payer)) {
        // The recorded payment is returned when there is one; otherwise the refund is the
        // commodity's present price for the seller's kingdom, asked without a buyer.
        if (order.paidKnown)
            purse->Add(order.paid);
        else if (const Commodity* commodity = order.Current())
            purse->Add(commodity->GetCost(Kingdom(), nullptr));
    }
    // Looked up with find so that cancelling does not create an entry for a name that was not
    // counted.
    if (const auto count = counts_.find(order.commodityId); count != counts_.end())
        --count->second;
    RebuildAllowed(type, false);
    // Told last, when the queue, purse, count and list already reflect the cancellation.
    order.NotifyCancelled();
}

void EntitySeller::Quant(float delta)
{
    // Set before the health test, so the lists of a destroyed building are refreshed too.
    dirty_ = kAllDirty;
    // A destroyed building produces nothing.
    if (const Health* health = health_.Get(Owner()); health && health->Current() <= 0.0f)
        return;
    for (int32_t kind = 0; kind < kPlacedTypes; ++kind) {
        // On to the next kind with orders, as they are now: a delivery may
        // have placed some of a kind after this one.
        const uint32_t ahead = busy_ >> kind;
        // The test for zero must precede the bit count, which would give 32 and carry the index
        // past the queues.
        if (!ahead)
            break;
        // With busy_ at 72 (bits 3 and 6) the first pass goes from 0 to 3. The loop then steps to
        // 4, where 72 >> 4 is 4, and two more steps reach kind 6.
        kind += std::countr_zero(ahead);
        Queue& queue = orders_[size_t(kind)];
        // The delivery may place or cancel orders: then the completed one is
        // found again by its id.
        const string id = queue.front().id;
        // Compared after the delivery: an equal count means no queue changed, so the completed
        // order is still at the front.
        const uint32_t edits = queueEdits_;
        if (!queue.front().Advance(delta))
            continue;
        const auto find = [this, &queue, &id, edits] {
            if (queueEdits_ == edits)
                return queue.begin();
            return std::find_if(queue.begin(), queue.end(), [&](const TradeOrder& o) { return o.id == id; });
        };
        auto done = find();
        if (done == queue.end())
            continue;
        // The event and its text are made only for someone who may hear it.
        if (const Commodity* commodity = done->commodity; commodity && eEvent::MayBeHeard(kOrderProduced)) {
            const TradeOrderProduced produced(Owner(), commodity->id.value.str(), commodity->GetKind());
            eEvent(kOrderProduced, &produced).Send();
            // Whoever heard it may have changed the queue.
            done = find();
            if (done == queue.end())
                continue;
        }
        queue.erase(done);
        // Follows the erase, because it reads whether the queue is now empty to set or clear the
        // kind's busy bit.
        Edited(kind);
        if (!queue.empty()) {
            // The next order is prepared now but first advances in a later quant, as each kind is
            // visited at most once per call.
            queue.front().Begin();
            queue.front().Start();
        }
    }
}

int EntitySeller::OrdersMade(const eTag& name) const
{
    const auto found = counts_.find(name);
    // A name without an entry counts as 0, and asking adds none. Completed orders remain counted;
    // cancelled ones have been taken off.
    return found == counts_.end() ? 0 : found->second;
}

}  // namespace Game::Trading
