#pragma once
// A building's production on the player's command: a hero recruited, an
// invention researched or a temporary action bought for the building. The
// request pays and places its trade order at the building's seller when it
// is made, then follows that order by its id until it is delivered (and,
// for a temporary action, until the action it granted has run out).
//
//     Game::ProductionOrderRequest request(Game::ProductionOrderRequest::kRecruit, Game::Trading::kUnits,
//                                          eTag("knight"), guild->Id(), north->RegisteredId(), "r1");
//     request.Progress();   // percent of the order done
//     request.Cancel();     // the order goes, its payer refunded
#include <cstdint>

#include "base/event.h"
#include "base/string.h"
#include "game/entitytrading/entitytrading_commodity_kind.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "loombase/tag.h"

namespace Game {

class GAME_API ProductionOrderRequest : public eEventable, public Utility::ISDLSerialized {
public:
    enum eType : int32_t {
        kUnknown = -1,   // a stored name that is none of the three
        kRecruit = 0,
        kInvent = 1,
        kTemporaryAction = 2,
    };
    static constexpr uint16_t kNoSeller = 0xFFFF;

    // "recruit", "invent", "tmpaction"; null for another number.
    static const char* TypeName(int32_t type);
    // The type of a name, kUnknown for none.
    static eType TypeFromName(const string& name);

    // Type 0, not started, no uid, no seller, kind 0, purse 0, no commodity
    // and no order: what a stored request is loaded into.
    ProductionOrderRequest() = default;
    // The order is placed at the seller with the type's callback and paid
    // by the keeper registered under the purse id. Without the seller, its
    // seller extender or the keeper nothing is placed; a payment that fails
    // writes "Can't buy <id>". Either way the request keeps no order.
    ProductionOrderRequest(eType type, Trading::CommodityKind kind, const eTag& commodityId, uint16_t seller,
                           int32_t purse, const string& uid);

    void Start() { started_ = true; }
    bool IsStarted() const { return started_; }
    uint16_t SellerId() const { return seller_; }
    int32_t Type() const { return type_; }
    int32_t Kind() const { return kind_; }
    int32_t Purse() const { return purse_; }
    const eTag& CommodityId() const { return commodityId_; }
    const string& Uid() const { return uid_; }
    const string& TradeOrder() const { return tradeOrder_; }

    // True without the seller or its seller extender, false while the
    // order is at the seller; a recruit or research is then done, a
    // temporary action once the building's holder holds no action.
    bool IsDone() const;
    // Percent: the order's progress, 100 for a started request whose order
    // is gone; for a temporary action the held action's elapsed share.
    float Progress() const;
    // The commodity's money price for the seller's kingdom, -1 when the
    // seller, its extender or the commodity is missing.
    float Price() const;
    // The prototype id of the unit a recruit delivers; the invention a
    // research buys. Empty for other types, and (with a console line) when
    // the seller or the commodity is missing.
    string UnitRawId() const;
    string InventionName() const;
    // While not done, the order at the seller goes and its payer is paid
    // back.
    void Cancel();

    // "type", "started", "seller", "commodity_type", "commodity_id",
    // "purse", "trade_order", "uid", in any order, others skipped.
    void Load(xIo::xSdl::eReader& reader) override;
    // The same keys, in that order.
    void Store(xIo::xSdl::eWriter& writer) const override;

private:
    int32_t type_ = kRecruit;
    bool started_ = false;
    string uid_;
    uint16_t seller_ = kNoSeller;
    int32_t kind_ = Trading::kUnits;
    int32_t purse_ = 0;
    eTag commodityId_;
    string tradeOrder_;
};

}  // namespace Game
