#pragma once
// The callbacks of services bought at a building: a rest (the resting unit
// hears 88 with 1), an invention (nothing: the laboratory researches it),
// a temporary action granted to the selling building, and a unit's upgrade
// into another type after a delay.
//
//     Game::Trading::BuyUnitUpgradeOrderCallback upgrade(knight, guild);
//     upgrade.Process(paladinOffer);   // "delayed_unit_upgrade" on the knight, its mover stopped
#include "base/string.h"
#include "game/entitytrading/entitytrading_trade_order_callback.h"

namespace Game::Trading {

class GAME_API BuyRestOrderCallback : public CallbackClass<BuyRestOrderCallback, OwnedCallback> {
public:
    static constexpr const char* kClassName = "BuyRestOrderCallback";
    explicit BuyRestOrderCallback(xEntity::eEntity* unit = nullptr) : CallbackClass(unit, "owner") {}
    // The unit hears 88 with 1; the commodity is not looked at.
    void Process(Commodity* commodity) override;
};

class GAME_API InventionOrderCallback : public CallbackClass<InventionOrderCallback, OwnedCallback> {
public:
    static constexpr const char* kClassName = "InventionOrderCallback";
    explicit InventionOrderCallback(xEntity::eEntity* seller = nullptr) : CallbackClass(seller, "owner") {}
    // Nothing.
    void Process(Commodity*) override {}
};

class GAME_API BuyTemporaryActionOrderCallback
    : public CallbackClass<BuyTemporaryActionOrderCallback, OwnedCallback> {
public:
    static constexpr const char* kClassName = "BuyTemporaryActionOrderCallback";
    static constexpr const char* kMismatch =
        "Can't process purchase temporary_action trade order. Commodity temporary_action expected but ";
    static constexpr const char* kNoSeller =
        "Can not apply temporary_action commodity because seller entity is NULL. Please call some programmer";
    explicit BuyTemporaryActionOrderCallback(xEntity::eEntity* seller = nullptr) : CallbackClass(seller, "seller")
    {
    }
    // The seller's "temporary_action_holder" (made when missing) is given
    // the action, its work time and start count; a holder busy with
    // another refuses it. Another kind or no seller: a console line.
    void Process(Commodity* commodity) override;
};

class GAME_API BuyUnitUpgradeOrderCallback : public CallbackClass<BuyUnitUpgradeOrderCallback, TradeOrderCallback> {
public:
    static constexpr const char* kClassName = "BuyUnitUpgradeOrderCallback";
    // The console variables "vhUnitUpgradeFx" (the prototype of the effect
    // shown at the unit; none when empty) and "vhUnitUpgradeDelay" (game
    // seconds until the unit changes; 1).
    static string upgradeFx;
    static float upgradeDelay;

    explicit BuyUnitUpgradeOrderCallback(xEntity::eEntity* unit = nullptr, xEntity::eEntity* guild = nullptr)
        : unit_(unit), guild_(guild)
    {
    }
    BuyUnitUpgradeOrderCallback(const BuyUnitUpgradeOrderCallback& other);

    // Nothing without unit or guild or for another kind; else the line,
    // the effect, the delayed upgrade into the offer's target and the
    // unit's mover stopped.
    void Process(Commodity* commodity) override;
    // The unit's position; zero once it is gone.
    Vec3 Position() const override;
    // "upgrading_unit" and "guild", each while there.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    xEntity::eEntity* Unit() const { return unit_.Get(); }
    xEntity::eEntity* Guild() const { return guild_.Get(); }

private:
    Utility::EntityLink unit_;
    Utility::EntityLink guild_;
};

}  // namespace Game::Trading
