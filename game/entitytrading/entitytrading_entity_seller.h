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
#include <vector>

#include "base/debug.h"
#include "base/event.h"
#include "base/string.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/entitytrading/entitytrading_trade_order_callback.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity_extender.h"

namespace Game::Trading {

// An order placed with a seller: what, for which payer's keeper, its id,
// the buyer, and the callback it owns, run when it completes.
struct GAME_API TradeOrder {
    // The order's callback becomes a copy of the prototype; the one it had
    // goes.
    void SetCallback(const TradeOrderCallback& prototype);
    // Called once the order stands in its seller's list.
    void Enqueue() { enqueued = true; }
    // Called on the first order of a list when it becomes the only one.
    void Start() { started = true; }

    Commodity* commodity = nullptr;
    uint32_t payer = TreasureKeeper::kUnregistered;
    string id;
    CommodityKind type = kUnits;
    eSoftLink<xEntity::eEntity> buyer{};
    std::unique_ptr<TradeOrderCallback> callback{};
    bool enqueued = false;
    bool started = false;
};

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

class GAME_API EntitySeller : public xEntity::eExtender {
public:
    static constexpr const char* kMissing = "Cannot find 'EntitySeller' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"Game/EntityTrading/EntitySeller", 0};

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "entity_seller"; }
    eResource* NewObject(unsigned long) const override { return new EntitySeller; }

    // The commodities of the type, in the shop's order; rebuilt first when
    // marked dirty or not cached. The list lives as long as the seller.
    const std::vector<Commodity*>& GetOrders(CommodityKind type, bool cached)
    {
        // A clean list in place is read without a call.
        if (!dirty_ && cached && type >= 0 && type < kPlacedTypes && generation_ == CatalogueGeneration())
            return placed_[size_t(type)];
        return FindOrders(type, cached);
    }
    // The commodity of the kind and id, or null.
    Commodity* GetOrder(const eTag& name, CommodityKind type, bool cached);
    // The lists are rebuilt when next asked for; the owner's building is
    // told (Building::PartChanged).
    void MarkDirty();
    // How often the seller was marked dirty.
    uint32_t Changes() const { return changes_; }
    using TradeOrderWithCallback = TradeOrder;
    static constexpr uint32_t kOrderMade = 7000439;
    static constexpr xDebug::eWhere kOrderWhere{"Game/EntityTrading/EntitySeller", 1};
    static constexpr const char* kNoBuilding = "Can't find building extender while making trade order ";
    static constexpr const char* kNoCashMachine = "Can't find cahs machine while making trade order ";
    static constexpr const char* kNoKeeper = "Can't find building treasure keeper while making trade order ";
    static constexpr const char* kNoCommodity = "Can't find commodity while making trade order ";

    // A new order id, unique in the run.
    string MakeOrderId();
    // A new order for the commodity, its type and the buyer (null for
    // none).
    TradeOrderWithCallback NewTradeOrder(Commodity* commodity, CommodityKind type, xEntity::eEntity* buyer);
    // The payer pays the commodity's price asked of the buyer; with a buyer
    // the shop's cash machine receives the price asked without one. The
    // order, holding a copy of the prototype, joins its type's list (and
    // starts when it is the only one), the name's count goes up and
    // 7000439 is sent. Its id; empty, with nothing paid and the text
    // reported, without the commodity, the building, or (with a buyer) its
    // cash machine or the machine's keeper.
    string MakeTradeOrder(const eTag& name, CommodityKind type, TreasureKeeper& payer,
                          const TradeOrderCallback& prototype, xEntity::eEntity* buyer);
    // Appends the order to its type's list and counts it for its name.
    TradeOrder& AddOrder(CommodityKind type, TradeOrder order);
    const std::vector<TradeOrder>& Orders(CommodityKind type) const;
    int OrdersMade(const eTag& name) const;
    // The queued orders, over every type, whose commodity makes a unit of
    // the raw: the unit itself, or an upgrade into it.
    int QueuedOrdersFor(const xEntity::xRaw::eId& raw) const;

private:
    // The fifteen kinds have a list in place, any other number one in the
    // map; a list stays where it is once made.
    static constexpr int32_t kPlacedTypes = int32_t(kCommodityKinds);
    std::vector<Commodity*>& ListOf(int32_t type);
    // GetOrders past its clean lists in place.
    const std::vector<Commodity*>& FindOrders(CommodityKind type, bool cached);

    // Beside the lists it guards.
    bool dirty_ = true;
    uint32_t changes_ = 0;
    // The catalogue's generation the lists were built under.
    uint32_t generation_ = 0;
    std::array<std::vector<Commodity*>, kPlacedTypes> placed_;
    std::map<int32_t, std::vector<Commodity*>> listed_;
    std::map<int32_t, std::vector<TradeOrder>> orders_;
    std::map<eTag, int> counts_;
};

}  // namespace Game::Trading
