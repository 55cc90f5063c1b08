#pragma once
// The callbacks of a hero's item purchases: a weapon, an enchant, an
// elixir, a bottle, an artefact, an armour and a unit action. Each serves
// its buyer ("owner"): a commodity of another kind writes the class's
// mismatch line, an invalid one its validation message; the delivery then
// puts the item into the buyer's inventory, and the buyer hears 88 with 1
// when it was delivered, 0 when not.
//
//     Game::Trading::BuyArmourOrderCallback callback(hero);
//     callback.Process(mail);   // old armour out, the new one in, 87, then 88 with 1
#include "game/entitytrading/entitytrading_commodity_kind.h"
#include "game/entitytrading/entitytrading_trade_order_callback.h"

namespace Game {
class Bottle;
class VhInventory;
}

namespace Game::Trading {

class GAME_API ItemPurchaseCallback : public OwnedCallback {
public:
    explicit ItemPurchaseCallback(xEntity::eEntity* owner = nullptr) : OwnedCallback(owner, "owner") {}

    // Nothing without an owner; otherwise the kind's check, the validity's,
    // the delivery, and 88 with its outcome.
    void Process(Commodity* commodity) override;

protected:
    // The commodity kind the class delivers.
    virtual CommodityKind Kind() const = 0;
    // The mismatch line's text before the kind's name.
    virtual const char* Mismatch() const = 0;
    // Whether the commodity (of the class's kind) is valid: its IsValid.
    virtual bool Valid(const Commodity& commodity);
    // Puts the commodity (of the class's kind) to the owner; false, having
    // changed nothing, when it finds not what it needs.
    virtual bool Deliver(Commodity& commodity, xEntity::eEntity& owner) = 0;
};

#define GAME_ITEM_CALLBACK(Name, kind, mismatch)                                              \
    class GAME_API Name : public CallbackClass<Name, ItemPurchaseCallback> {                  \
    public:                                                                                   \
        static constexpr const char* kClassName = #Name;                                      \
        using CallbackClass<Name, ItemPurchaseCallback>::CallbackClass;                       \
                                                                                              \
    protected:                                                                                \
        CommodityKind Kind() const override { return kind; }                                  \
        const char* Mismatch() const override { return mismatch; }                            \
        bool Deliver(Commodity& commodity, xEntity::eEntity& owner) override;                 \
    }

GAME_ITEM_CALLBACK(BuyWeaponOrderCallback, kWeapon,
                   "Can't process purchase weapon trade order. Commodity weapon expected but ");
GAME_ITEM_CALLBACK(BuyEnchantOrderCallback, kEnchant,
                   "Can't process purchase enchant trade order. Commodity enchant expected but ");
GAME_ITEM_CALLBACK(BuyElixirOrderCallback, kElixir,
                   "Can't process purchase bottle trade order. Commodity elixir expected but ");
GAME_ITEM_CALLBACK(BuyArtefactOrderCallback, kArtefact,
                   "Can't process purchase artefact trade order. Commodity artefact expected but ");
GAME_ITEM_CALLBACK(BuyArmourOrderCallback, kArmour,
                   "Can't process purchase armour trade order. Commodity armour expected but ");
GAME_ITEM_CALLBACK(BuyActionOrderCallback, kAction,
                   "Can't process purchase action trade order. Commodity action expected but ");

#undef GAME_ITEM_CALLBACK

class GAME_API BuyBottleOrderCallback : public CallbackClass<BuyBottleOrderCallback, ItemPurchaseCallback> {
public:
    static constexpr const char* kClassName = "BuyBottleOrderCallback";
    using CallbackClass<BuyBottleOrderCallback, ItemPurchaseCallback>::CallbackClass;

protected:
    CommodityKind Kind() const override { return kPotion; }
    const char* Mismatch() const override
    {
        return "Can't process purchase bottle trade order. Commodity bottle expected but ";
    }
    // A potion offer's validity is its bottle found in the collection: the
    // bottle found is kept for the delivery that follows, so that it is
    // looked up once a purchase.
    bool Valid(const Commodity& commodity) override;
    bool Deliver(Commodity& commodity, xEntity::eEntity& owner) override;

private:
    // The offer checked last and its bottle.
    const Commodity* checked_ = nullptr;
    const Bottle* bottle_ = nullptr;
};

}  // namespace Game::Trading
