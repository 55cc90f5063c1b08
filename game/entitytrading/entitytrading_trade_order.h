#pragma once
// One purchase in production at a seller: the commodity (of a shop's list,
// not owned) with its id and kind, the seller and the entity served, the
// purse that paid and what it paid, the order's id, its progress, and the
// callback it owns that delivers the commodity once the progress reaches 1.
//
//     order.Begin();                       // the commodity hears it was queued
//     order.Start();                       // ... and that it is in production
//     if (order.Advance(0.5f)) ...         // complete: the callback has delivered
#include <cstdint>
#include <memory>

#include "base/string.h"
#include "game/entitytrading/entitytrading_commodity_kind.h"
#include "game/entitytrading/entitytrading_trade_order_callback.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class Commodity;
class CallbackRooms;

// Destroys an order's callback: a copy in a seller's room goes back to the
// room, any other (made by the factory or Clone) is deleted.
struct GAME_API CallbackRelease {
    CallbackRelease() = default;
    explicit CallbackRelease(CallbackRooms* rooms) : rooms(rooms) {}
    // A callback of the heap becomes an order's.
    CallbackRelease(std::default_delete<TradeOrderCallback>) {}
    void operator()(TradeOrderCallback* callback) const noexcept;

    // The room's keeper, or null for the heap.
    CallbackRooms* rooms = nullptr;
};

using OrderCallback = std::unique_ptr<TradeOrderCallback, CallbackRelease>;

struct GAME_API TradeOrder {
    // A production time at most this long completes in one step.
    static constexpr float kInstant = 0.00001f;

    // The order's callback becomes a copy of the prototype; the one it had
    // goes.
    void SetCallback(const TradeOrderCallback& prototype);
    // The order was placed or reached the front of its queue: without a
    // commodity it is looked up among the seller's offers; the commodity
    // hears it was queued (payer, seller).
    void Begin();
    // The order is the front of its queue: the commodity hears it started.
    void Start();
    // One quant of production of delta seconds. Without a commodity it is
    // looked up in the seller's shop and nothing else happens. Otherwise the
    // progress grows by delta over the production time (a time of almost 0
    // completes it), the commodity hears the progress, and once it is 1 or
    // more the callback delivers the commodity. Whether it is complete.
    bool Advance(float delta);
    // The commodity hears the order was dropped.
    void NotifyCancelled();
    bool Complete() const { return progress >= 1.0f; }
    // The commodity, found again by its kind and id in the seller's shop
    // when the catalogue changed since it was last found (a reload destroys
    // the old commodities); null when the shop no longer has it.
    Commodity* Current();
    // The same without keeping what was found.
    const Commodity* Peek() const;
    // The commodity counts as found under the catalogue as it is now.
    void Resolved(Commodity* found);

    Commodity* commodity = nullptr;
    // The registry id of the purse that paid.
    uint32_t payer = TreasureKeeper::kUnregistered;
    string id;
    CommodityKind type = kUnits;
    // The entity the order serves (the buyer), or none.
    eSoftLink<xEntity::eEntity> buyer{};
    OrderCallback callback{};
    bool enqueued = false;
    bool started = false;
    // The commodity's id, by which it is found again.
    eTag commodityId{};
    eSoftLink<xEntity::eEntity> seller{};
    float progress = 0.0f;
    // What the purse paid, given back when the order is cancelled; an order
    // read from a save that lacks it gives back the price of the day.
    TreasureKeeper paid{};
    bool paidKnown = false;
    // A rest's answers of this order's payer (whether it can heal, rest),
    // asked when the order is queued: the offer is shared by every buyer.
    bool canHeal = true;
    bool canRest = true;
    // The catalogue's generation the commodity was found under.
    uint32_t generation = 0;

private:
    // The commodity of the kind and id in the seller's shop, or null.
    Commodity* FromShop() const;
};

}  // namespace Game::Trading
