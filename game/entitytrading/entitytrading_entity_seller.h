#pragma once
// The seller of a shop building ("entity_seller"): its commodities listed
// by commodity type in the shop's order (rebuilt when marked dirty), its
// trade orders, one list per commodity type whose first order is the one
// in work, and how many orders were made per commodity name.
//
//     Game::Trading::EntitySeller* seller = Game::CheckedExtender<Game::Trading::EntitySeller>(smithy);
//     if (Game::Trading::Commodity* sword = seller->GetOrder(eTag("sword"), Game::Trading::kWeapon, true)) ...
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/debug.h"
#include "base/event.h"
#include "base/string.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/entitytrading/entitytrading_trade_order.h"
#include "game/extenders/extenders_cached_extender.h"
#include "game/entitytrading/internal/entitytrading_callback_rooms.h"
#include "game/entitytrading/internal/entitytrading_order_queue.h"
#include "game/game_api.h"
#include "io/sdl_fwd.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity_extender.h"

namespace Game {
class Building;
class EntityNationality;
class Health;
struct KingdomDescriptor;
}  // namespace Game

namespace Game::Trading {

// 7000439: a seller made an order: its entity, the commodity's name, its
// type.
struct TradeOrderMade : eEventData {
    TradeOrderMade(xEntity::eEntity* seller, const string& name, CommodityKind type)
        : seller(seller), name(name), type(type)
    {
    }
    xEntity::eEntity* seller;
    string name;
    CommodityKind type;
};

// 7000441: the front order of a seller's queue completed: the seller, the
// commodity's name, its kind.
using TradeOrderProduced = TradeOrderMade;

class EntitySeller;

// 7000435: a seller has its building.
struct SellerAttached : eEventData {
    explicit SellerAttached(EntitySeller* seller) : seller(seller) {}
    EntitySeller* seller;
};

class GAME_API EntitySeller : public xEntity::eExtender {
public:
    static constexpr const char* kMissing = "Cannot find 'EntitySeller' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"Game/EntityTrading/EntitySeller", 0};

    // A commodity id a question was about.
    class GAME_API ECommodityError : public std::runtime_error {
    public:
        ECommodityError(const eTag& id, const string& message) : std::runtime_error(message), id(id) {}
        const eTag id;
    };
    // The seller offers no commodity of the id.
    class GAME_API ECommodityNotFound : public ECommodityError {
    public:
        explicit ECommodityNotFound(const eTag& id)
            : ECommodityError(id, "Entity seller error. Can't find commodity " + id.str())
        {
        }
    };

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "entity_seller"; }
    uint32_t Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new EntitySeller; }
    // Quant, spawn, 94; 7000435 once the owner is set.
    void OnNotify(xEntity::eNotify& notify) override;
    // The resource store, "orderindex", a "tradeorder" block per queued
    // order (kinds in order, front first), then "productedcommodities" per
    // counted name.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // "orderindex", "tradeorder" (queued without hooks), "productedcommodities";
    // "shopid" and "allowedcommodity" are passed over as any other item.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The prototype's order index and allowed lists; no orders, no counts.
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    // The editor's functions: "Test temporary actions", "Enum commodities",
    // "Enum allowed commodities" (with "Commodity type", remembered) and
    // "Enum all allowed commodities".
    void RIX_Handle() override;

    // The shop of the seller's building type (or the building's own), or
    // null.
    Shop* GetShop() const;

    // The commodities of the kind the seller may sell now, in the shop's
    // order: those of the shop's list available (the flag, the seller's
    // building). A list is built anew when its kind is dirty, or without
    // the flag in a multiplayer game; a rebuild here makes the kind clean.
    // The list lives as long as the seller; a kind outside 0 to 14 has none.
    const std::vector<Commodity*>& GetOrders(CommodityKind type, bool forCurrentPlayer)
    {
        // A clean list in place is read without a call.
        if (forCurrentPlayer && type >= 0 && type < kPlacedTypes && !(dirty_ & (1u << type)) &&
            generation_ == CatalogueGeneration())
            return placed_[size_t(type)];
        return FindOrders(type, forCurrentPlayer);
    }
    // The kind's list built anew (its dirty flag as it was).
    const std::vector<Commodity*>& RebuildAllowed(CommodityKind type, bool forCurrentPlayer);
    // The first commodity of the id in the kind's list, after the refresh
    // rule (its dirty flag as it was); null.
    Commodity* FindAllowed(const eTag& name, CommodityKind type, bool forCurrentPlayer);
    // The commodity of the kind and id in GetOrders, or null.
    Commodity* GetOrder(const eTag& name, CommodityKind type, bool forCurrentPlayer);
    // The entity has a seller with commodities of the kind.
    static bool HasOrders(xEntity::eEntity* entity, CommodityKind type, bool forCurrentPlayer);
    // Whether the purse pays the price the seller's kingdom is asked; with
    // the flag the commodity must also be offered and available (else
    // false). ECommodityNotFound when the kind's list lacks it.
    bool CanBuy(const eTag& name, CommodityKind type, const TreasureKeeper& purse, bool forCurrentPlayer);
    // Every kind's list is built anew when next asked for; the owner's
    // building is told (Building::PartChanged).
    void MarkDirty();
    // How often the seller was marked dirty.
    uint32_t Changes() const { return changes_; }
    using TradeOrderWithCallback = TradeOrder;
    static constexpr uint32_t kOrderMade = 7000439;
    static constexpr uint32_t kOrderProduced = 7000441;
    static constexpr xDebug::eWhere kOrderWhere{"Game/EntityTrading/EntitySeller", 1};
    static constexpr xDebug::eWhere kLoadWhere{"Game/EntityTrading/EntitySeller", 2};
    static constexpr const char* kNoBuilding = "Can't find building extender while making trade order ";
    static constexpr const char* kNoCashMachine = "Can't find cahs machine while making trade order ";
    static constexpr const char* kNoKeeper = "Can't find building treasure keeper while making trade order ";
    static constexpr const char* kNoCommodity = "Can't find commodity while making trade order ";

    // A new order id: the building's raw id, "_", the raw id again, "_" and
    // the running number (R_R_0, R_R_1, ...), unique for the seller across
    // saves.
    string MakeOrderId();
    // The running number of the next id.
    int32_t OrderIndex() const { return orderIndex_; }
    // A new order for the commodity, its type and the buyer (null for
    // none), with this seller; not queued.
    TradeOrderWithCallback NewTradeOrder(Commodity* commodity, CommodityKind type, xEntity::eEntity* buyer);
    // The payer pays the commodity's price asked of the buyer; with a buyer
    // the shop's cash machine receives the price asked without one. The
    // order, holding a copy of the prototype and what was paid, joins its
    // type's list (Begin, and Start when it is the only one), the name's
    // count goes up and 7000439 is sent. Its id; empty, with nothing paid
    // and the text reported, without the commodity, the building, or (with
    // a buyer) its cash machine or the machine's keeper.
    string MakeTradeOrder(const eTag& name, CommodityKind type, TreasureKeeper& payer,
                          const TradeOrderCallback& prototype, xEntity::eEntity* buyer);
    // A kind's orders, front first; an order stays where it is while
    // others join or leave the queue.
    using Queue = OrderQueue;
    // Appends the order to its type's list and counts it for its name; no
    // hook is called. The order as queued; null (nothing queued) for a kind
    // outside 0 to 14.
    TradeOrder* AddOrder(CommodityKind type, TradeOrder order);
    // The queue of the kind; none outside 0 to 14.
    const Queue& Orders(CommodityKind type) const;
    // The order of the id in the kind's queue, or null.
    TradeOrder* FindOrderById(const string& id, CommodityKind type);
    // The orders of the kind's queue for the commodity id.
    int CountOrders(const eTag& name, CommodityKind type) const;
    // The order leaves its queue: its purse (when still registered) gets
    // back what it paid, the name's count goes down, the kind's list is
    // built anew and the commodity hears of it. The next order is not
    // started by this. An id not queued changes nothing.
    void CancelOrder(const string& id, CommodityKind type);
    // One quant: every kind dirty; unless the building's health is 0 or
    // less, the front order of each kind advances, and a complete one sends
    // 7000441 (with a commodity), leaves, and the next one is told Begin
    // and Start.
    void Quant(float delta);
    int OrdersMade(const eTag& name) const;

private:
    static constexpr int32_t kPlacedTypes = int32_t(kCommodityKinds);
    static constexpr uint32_t kAllDirty = (1u << kPlacedTypes) - 1;
    // An order joined or left the kind's queue: counted, and the kind's bit
    // of busy_ set while it has orders.
    void Edited(int32_t kind)
    {
        ++queueEdits_;
        busy_ = orders_[size_t(kind)].empty() ? busy_ & ~(1u << kind) : busy_ | (1u << kind);
    }
    // AddOrder's bookkeeping of an order already at the back of its kind's
    // queue: its kind, commodity id, catalogue generation, seller and the
    // name's count. The order.
    TradeOrder& Settle(CommodityKind type, TradeOrder& order);
    // A copy of the prototype for an order, in one of the seller's rooms
    // when it fits there, else the heap's.
    OrderCallback CopyCallback(const TradeOrderCallback& prototype);
    // The owner's kingdom (EntityKingdomDescriptor), its nationality kept.
    const KingdomDescriptor& Kingdom();
    // GetOrders past its clean lists in place.
    const std::vector<Commodity*>& FindOrders(CommodityKind type, bool forCurrentPlayer);
    // Whether the kind's list must be built before it is read; a new
    // catalogue generation makes every kind dirty.
    bool NeedsRebuild(CommodityKind type, bool forCurrentPlayer);
    // The editor's functions: an order of the first temporary action paid
    // from an endless purse (nothing without one); the shop's goods by
    // kind; the kind's allowed list as it stands, on the console.
    void TestTemporaryActions();
    void EnumCommodities() const;
    void EnumAllowed(CommodityKind type) const;

    // Beside the lists it guards: bit k for kind k.
    uint32_t dirty_ = kAllDirty;
    uint32_t changes_ = 0;
    // The catalogue's generation the lists were built under.
    uint32_t generation_ = 0;
    int32_t orderIndex_ = 0;
    // The kind "Enum allowed commodities" lists.
    CommodityKind editorKind_ = kUnits;
    std::array<std::vector<Commodity*>, kPlacedTypes> placed_;
    // Where the orders' callback copies live; it outlives the queues.
    CallbackRooms rooms_;
    std::array<Queue, kPlacedTypes> orders_;
    // Counts every order joining or leaving a queue: a quant whose delivery
    // changed none finds its completed order where it was.
    uint32_t queueEdits_ = 0;
    // Bit k set while kind k has orders: a quant passes over the others.
    uint32_t busy_ = 0;
    // The owner's building and health, found again only when extenders
    // changed.
    CachedExtender<Building> building_;
    CachedExtender<Health> health_;
    CachedExtender<EntityNationality> nationality_;
    // By the tag's text. A name's entry, once made, stays as long as the
    // seller.
    std::map<eTag, int> counts_;
    // The entry of the name counted last, so that orders of one name are
    // counted without a search.
    eTag lastCounted_{};
    int* lastCount_ = nullptr;
};

}  // namespace Game::Trading
