#pragma once
// The callbacks of the shop purchases, one class per purchase kind, and
// that of a unit's upgrade, which also holds the seller's building.
//
//     Game::Trading::BuyArmourOrderCallback prototype(hero);
//     Game::Trading::RegisterCallbacks();   // the factory knows the eight
#include "game/entitytrading/entitytrading_trade_order_callback.h"

namespace Game::Trading {

template <class Self>
class PurchaseCallback : public TradeOrderCallback {
public:
    using TradeOrderCallback::TradeOrderCallback;
    const char* ClassName() const override { return Self::kClassName; }
    TradeOrderCallback* Clone() const override { return new Self(static_cast<const Self&>(*this)); }
};

#define GAME_PURCHASE_CALLBACK(Name)                                    \
    class GAME_API Name : public PurchaseCallback<Name> {               \
    public:                                                             \
        static constexpr const char* kClassName = #Name;                \
        using PurchaseCallback<Name>::PurchaseCallback;                 \
    }

GAME_PURCHASE_CALLBACK(BuyArmourOrderCallback);
GAME_PURCHASE_CALLBACK(BuyWeaponOrderCallback);
GAME_PURCHASE_CALLBACK(BuyActionOrderCallback);
GAME_PURCHASE_CALLBACK(BuyArtefactOrderCallback);
GAME_PURCHASE_CALLBACK(BuyEnchantOrderCallback);
GAME_PURCHASE_CALLBACK(BuyBottleOrderCallback);
GAME_PURCHASE_CALLBACK(BuyElixirOrderCallback);

#undef GAME_PURCHASE_CALLBACK

// A unit's upgrade bought at a building: the unit as buyer and the
// building that sells it.
class GAME_API BuyUnitUpgradeOrderCallback : public PurchaseCallback<BuyUnitUpgradeOrderCallback> {
public:
    static constexpr const char* kClassName = "BuyUnitUpgradeOrderCallback";
    explicit BuyUnitUpgradeOrderCallback(xEntity::eEntity* unit = nullptr, xEntity::eEntity* building = nullptr);
    // New links to the same unit and building.
    BuyUnitUpgradeOrderCallback(const BuyUnitUpgradeOrderCallback& other);
    ~BuyUnitUpgradeOrderCallback() override;

    xEntity::eEntity* Building() const { return building_.Get(); }

private:
    eSoftLink<xEntity::eEntity> building_;
};

// Registers the eight classes with the callbacks' factory, once.
GAME_API void RegisterCallbacks();

}  // namespace Game::Trading
