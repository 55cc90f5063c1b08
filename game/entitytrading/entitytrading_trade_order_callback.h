#pragma once
// What a trade order does when it completes: a callback that holds the
// buyer (a soft link, null once the buyer is gone) and is stored as the
// block "owner" with the buyer's entity id. Each purchase kind has its own
// class, made by name through the callbacks' factory; an order owns a copy
// of the prototype it was given.
//
//     Game::Trading::BuyWeaponOrderCallback prototype(hero);
//     seller->MakeTradeOrder(eTag("sword"), kWeapon, purse, prototype, hero);
#include "base/string.h"
#include "game/game_api.h"
#include "game/utility/utility_object_factory.h"
#include "game/utility/utility_sdl_serialized.h"
#include "loombase/soft_link.h"
#include "rix/server.h"
#include "scene/entity/entity.h"
#include "game/utility/utility_entity_link.h"

namespace Game::Trading {

struct TradeOrder;

class GAME_API TradeOrderCallback : public xRix::eServer, public Utility::ISDLSerialized {
public:
    explicit TradeOrderCallback(xEntity::eEntity* buyer = nullptr);
    // A new link to the same buyer, or none when it is gone.
    TradeOrderCallback(const TradeOrderCallback& other);
    TradeOrderCallback& operator=(const TradeOrderCallback&) = delete;
    ~TradeOrderCallback() override;

    const char* RIX_Name() const override { return "Trade order callback"; }
    // The class name the factory makes it under.
    virtual const char* ClassName() const = 0;
    // A copy of the same class.
    virtual TradeOrderCallback* Clone() const = 0;
    // Run when the order completes; what it gives the buyer is the
    // purchase kind's.
    virtual void OnComplete(TradeOrder& order);

    // The block "owner": the buyer's entity id; an id no entity has leaves
    // no buyer.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    xEntity::eEntity* Buyer() const { return buyer_.Get(); }

private:
    Utility::EntityLink buyer_;
};

using CallbackFactory = Utility::ObjectFactory<TradeOrderCallback, string>;

}  // namespace Game::Trading

// The callbacks' factory's one instance pointer
// (entitytrading_trade_order_callback.cpp).
template <>
GAME_API Game::Trading::CallbackFactory* Game::Trading::CallbackFactory::instance;
