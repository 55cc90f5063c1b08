// The callbacks' registrations with their factory, in the order the
// stored games and the factory's name list rely on.
#include "game/entitytrading/entitytrading_purchase_callbacks.h"

#include "base/set.h"
#include "game/entitytrading/entitytrading_building_commodity.h"
#include "game/entitytrading/entitytrading_trading_editors.h"
#include "game/entitytrading/entitytrading_unit_upgrade_commodity.h"

namespace Game::Trading {
namespace {

// Each callback class supplies kClassName, used both as the factory key and as the name given to
// its creator. A new callback needs that constant and a line in RegisterCallbacks.
template <class T>
void Add()
{
    CallbackFactory::RegisterClass<T>(T::kClassName, new Utility::TrivialConstructorObjectCreator<T, TradeOrderCallback>(
                                                         T::kClassName));
}

}  // namespace

void RegisterCallbacks()
{
    // The static's initializer runs once, so calling RegisterCallbacks again doesn't register the
    // classes twice. The returned true merely gives the static a value to hold.
    static const bool registered = [] {
        Add<InventionOrderCallback>();
        Add<BuyWeaponOrderCallback>();
        Add<BuyUnitUpgradeOrderCallback>();
        Add<BuyTemporaryActionOrderCallback>();
        Add<BuyRestOrderCallback>();
        Add<BuyEnchantOrderCallback>();
        Add<BuyElixirOrderCallback>();
        Add<BuyBottleOrderCallback>();
        Add<BuyArtefactOrderCallback>();
        Add<BuyArmourOrderCallback>();
        Add<BuyActionOrderCallback>();
        Add<RecruitHeroOrderCallback>();
        Add<BuyBuildingOrderCallback>();
        return true;
    }();
    (void)registered;
    // These settings are tied by name to static members of the callback and commodity classes.
    // Being function statics, they are made on the first call and live until the program ends.
    static const xSet::eSet<string> fx("vhUnitUpgradeFx", xSet::eOver(), BuyUnitUpgradeOrderCallback::upgradeFx);
    static const xSet::eSet<float> delay("vhUnitUpgradeDelay", xSet::eOver(), BuyUnitUpgradeOrderCallback::upgradeDelay);
    static const xSet::eSet<float> upgradeCost[] = {
        {"vhUpgradeCostCoefficient_1", xSet::eOver(), CommodityUnitUpgrade::costCoefficient1},
        {"vhUpgradeCostCoefficient_2", xSet::eOver(), CommodityUnitUpgrade::costCoefficient2},
    };
    static const xSet::eSet<float> costChange("vhBuildingCostChangeCoefficient", xSet::eOver(),
                                              CommodityBuilding::costChangeCoefficient);
    // This stands outside the guarded initializer, so it runs on every call.
    RegisterTradingEditors();
}

}  // namespace Game::Trading
