// A small town's purchases from the purse to the goods: a hero buys at the
// smithy and the market, each order is completed by its callback, and the
// hero's purse, the shops' tax accounts and the hero's inventory agree.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../inventoryitems/item_fixtures.h"
#include "../support/homeland.h"
#include "game/buildings/buildings_building.h"
#include "game/entitytrading/entitytrading_armour_commodity.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_item_commodities.h"
#include "game/entitytrading/entitytrading_potion_commodity.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/entitytrading/entitytrading_weapon_commodity.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/inventoryitems/inventoryitems_bottles_collection.h"
#include "game/inventoryitems/inventoryitems_elixirs_db.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/units/units_unit.h"
#include "game/units/units_unit_decour.h"
#include "purchase_notices.h"

namespace {

using namespace Game::Trading;
using Game::UnitDecour;

class PurchaseSceneTest : public testing::Test {
protected:
    PurchaseSceneTest()
    {
        auto sword = std::make_unique<UnitDecour::WeaponEntry>();
        sword->item = std::make_unique<Game::Weapon>();
        sword->name = eTag("longsword");
        sword->price = Game::Cost(40, 0);
        UnitDecour::Weapons()[eTag("longsword")] = sword.get();
        UnitDecour::Groups()[eTag("blades")].push_back(std::move(sword));
        auto mail = std::make_unique<Game::Armour>();
        mail->SetEditorName(eTag("knight/mail"));
        UnitDecour::Units()[eTag("knight")].armour[1] = {Game::Cost(30, 0), std::move(mail)};
        Game::BottlesCollection::Get()->Add(eTag("small_heal"), std::make_unique<Game::HealthPotion>());
        elixirs.Add({eTag("swift"), eTag("speed"), eTag("haste")});

        for (xEntity::eEntity* shop : {smithy, market}) {
            Homeland(shop, "north");
            Game::Extender<Game::Building>(shop)->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
        }
        auto weapon = std::make_unique<CommodityWeapon>();
    weapon->id.value = eTag("blades/longsword");
        weapon->weaponName.value = eTag("blades/longsword");
        // A weapon offer starts switched off.
        weapon->isEnabled.value = true;
        smithyShop.Add(std::move(weapon));
        auto armour = std::make_unique<CommodityArmour>();
    armour->id.value = eTag("knight/mail");
        armour->itemName.value = eTag("knight/mail");
        smithyShop.Add(std::move(armour));
        auto potion = std::make_unique<CommodityPotion>();
    potion->id.value = eTag("small_heal");
        potion->potionName.value = eTag("small_heal");
        potion->cost.value = Game::Cost(5, 0);
        marketShop.Add(std::move(potion));
        auto elixir = std::make_unique<CommodityElixir>();
    elixir->id.value = eTag("swift");
        elixir->itemName.value = eTag("swift");
        elixir->cost.value = Game::Cost(12, 0);
        marketShop.Add(std::move(elixir));
        auto ring = std::make_unique<CommodityArtefact>();
    ring->id.value = eTag("ring");
        ring->itemName.value = eTag("ring");
        ring->cost.value = Game::Cost(20, 0);
        marketShop.Add(std::move(ring));

        Homeland(hero, "north");
        Game::Utils::CashCard purse(Game::Utils::CashCard::kPersonal, 0.0f);
        purse.keeper.Set(0, 200.0f);
        Game::Extender<Game::Unit>(hero)->SetPersonalCashCard(purse);
    }
    ~PurchaseSceneTest() override
    {
        elixirs.Clear();
        UnitDecour::Clear();
    }

    template <class Callback>
    void Buy(xEntity::eEntity* shop, CommodityKind kind, const char* name)
    {
        Game::TreasureKeeper& purse = Game::Extender<Game::Unit>(hero)->personalCard.keeper;
        ASSERT_FALSE(Game::Extender<EntitySeller>(shop)->MakeTradeOrder(eTag(name), kind, purse, Callback(hero), hero)
                         .empty())
            << name;
    }
    // Each order of the shop completes, in queue order, as its seller's
    // quant would complete it.
    static void Complete(xEntity::eEntity* shop, std::initializer_list<CommodityKind> kinds)
    {
        for (CommodityKind kind : kinds)
            for (const TradeOrder& order : Game::Extender<EntitySeller>(shop)->Orders(kind))
                order.callback->Process(order.commodity);
    }
    static float Tax(xEntity::eEntity* shop)
    {
        return Game::Extender<Game::Building>(shop)->cashMachine->GetAccount(Game::Utils::CashCard::kTax)->Get(0);
    }

    ItemScene world;
    xEntity::eEntity* smithy = world.scene.Entity({"test_building", "entity_seller", "test_nationality"});
    xEntity::eEntity* market = world.scene.Entity({"test_building", "entity_seller", "test_nationality"});
    Shop smithyShop{smithy};
    Shop marketShop{market};
    xEntity::eEntity* hero = world.Unit({"test_unit", "test_nationality", "test_purchase_notices"});
    Game::ElixirsDB& elixirs = *Game::Application::Instance().GetElixirsDB();
};

TEST_F(PurchaseSceneTest, AHeroBuysFromHisPurseAndEveryShopKeepsWhatItWasPaid)
{
    Buy<BuyWeaponOrderCallback>(smithy, kWeapon, "blades/longsword");
    Buy<BuyArmourOrderCallback>(smithy, kArmour, "knight/mail");
    Buy<BuyBottleOrderCallback>(market, kPotion, "small_heal");
    Buy<BuyElixirOrderCallback>(market, kElixir, "swift");
    Buy<BuyArtefactOrderCallback>(market, kArtefact, "ring");
    EXPECT_EQ(Game::Unit::PersonalCardGold(hero), 200.0f - 40 - 30 - 5 - 12 - 20);
    EXPECT_EQ(Tax(smithy), 70.0f);
    EXPECT_EQ(Tax(market), 37.0f);
    EXPECT_TRUE(world.Inventory(hero)->Items(0).empty() && world.Inventory(hero)->Items(1).empty())
        << "nothing arrives before its order completes";

    Complete(smithy, {kWeapon, kArmour});
    Complete(market, {kPotion, kElixir, kArtefact});

    strings bottles;
    for (const auto& item : world.Inventory(hero)->Items(0))
        bottles.push_back(item->GetClassName());
    strings equipment;
    for (const auto& item : world.Inventory(hero)->Items(1))
        equipment.push_back(string(item->GetClassName()) + (item->IsActive() ? "+" : ""));
    EXPECT_EQ(bottles, (strings{"HealthPotion", "Elixir"}));
    EXPECT_EQ(equipment, (strings{"Weapon+", "Armour+", "Artefact+"}));
    EXPECT_EQ(PurchaseNotices::Of(hero)->heard,
              (strings{"delivered", "look", "delivered", "delivered", "delivered", "delivered"}));
}

}  // namespace
