// The purchase callbacks' registrations with their factory.
#include "game/entitytrading/entitytrading_purchase_callbacks.h"

#include "scene/entity/entity.h"

namespace Game::Trading {
namespace {

template <class T>
void Add()
{
    CallbackFactory::RegisterClass<T>(T::kClassName,
                                      new Utility::TrivialConstructorObjectCreator<T, TradeOrderCallback>(T::kClassName));
}

}  // namespace

BuyUnitUpgradeOrderCallback::BuyUnitUpgradeOrderCallback(xEntity::eEntity* unit, xEntity::eEntity* building)
    : PurchaseCallback(unit), building_(building)
{
}

BuyUnitUpgradeOrderCallback::BuyUnitUpgradeOrderCallback(const BuyUnitUpgradeOrderCallback& other)
    : PurchaseCallback(other), building_(other.building_.Get())
{
}

// The building link goes first, then the buyer's with the base.
BuyUnitUpgradeOrderCallback::~BuyUnitUpgradeOrderCallback() = default;

void RegisterCallbacks()
{
    static const bool registered = [] {
        Add<BuyArmourOrderCallback>();
        Add<BuyWeaponOrderCallback>();
        Add<BuyActionOrderCallback>();
        Add<BuyArtefactOrderCallback>();
        Add<BuyEnchantOrderCallback>();
        Add<BuyBottleOrderCallback>();
        Add<BuyElixirOrderCallback>();
        Add<BuyUnitUpgradeOrderCallback>();
        return true;
    }();
    (void)registered;
}

}  // namespace Game::Trading
