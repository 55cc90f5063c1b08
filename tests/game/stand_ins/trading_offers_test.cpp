// The shops as units and the AI ask them: the seller's lists and orders,
// the units a seller lists, allows and offers, upgrade offers, prices by
// prototype and the rest a wounded unit buys.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/entitytrading_offers.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/entitytrading/entitytrading_seller_queries.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/units/units_unit.h"
#include "tests/game/support/extender_scene.h"
#include "../support/priced_offer.h"

namespace {

using namespace Game::Trading;

// Every test starts with one shop on one seller, holding two weapons, a potion, a rest and a unit
// offer. The tests read these by index, so the order in which the constructor adds them matters:
// weapon 0 is the sword at 40 and weapon 1 the axe at 60.
class TradingOffersTest : public ::testing::Test {
protected:
    TradingOffersTest()
    {
        // One entity carries all three extenders because the tests reach it as a Building, as an
        // EntitySeller and, through Nation, as a member of a kingdom.
        smithy = scene.Entity({"test_building", "entity_seller", "test_nationality"});
        Nation(smithy, "north");
        shop = std::make_unique<Shop>(smithy);
        Add(PricedOffer::Make(kWeapon, "knight/sword", Game::Cost(40, 0)));
        Add(PricedOffer::Make(kWeapon, "knight/axe", Game::Cost(60, 0)));
        Add(PricedOffer::Make(kPotion, "healing", Game::Cost(5, 0)));
        Add(PricedOffer::Make(kRest, "rest", Game::Cost(2, 0)));
        Add(std::make_unique<CommodityUnit>(xEntity::xRaw::eId("hero_ranger"), 0));
        seller = Game::Extender<EntitySeller>(smithy);
    }
    // The shop takes ownership. Tests that need the offer afterwards fetch it from the shop's
    // price list instead of keeping their own pointer.
    void Add(std::unique_ptr<Commodity> commodity) { shop->Add(std::move(commodity)); }
    static void Nation(xEntity::eEntity* entity, const char* kingdom)
    {
        Game::Extender<Game::EntityNationality>(entity)->SetKingdom(Game::KingdomDescriptor(eTag(kingdom)));
    }

    // Members are destroyed in reverse order, so the scene, declared first, outlives the shop
    // built on one of its entities.
    ExtenderScene scene;
    xEntity::eEntity* smithy;
    std::unique_ptr<Shop> shop;
    EntitySeller* seller;
};

TEST_F(TradingOffersTest, ASellerListsByTypeAndCountsItsOrders)
{
    // This is a reference to the seller's own list, not a copy. It is read again below after the
    // list has been rebuilt, so the test relies on the seller refilling the same vector.
    const std::vector<Commodity*>& weapons = seller->GetOrders(kWeapon, true);
    ASSERT_EQ(weapons.size(), 2u);
    EXPECT_EQ(weapons[1]->id.value, eTag("knight/axe"));
    // The id was added as "healing" and is found as "HEALING", so letter case does not count. The
    // answer is the shop's own offer, compared by address. The type must fit too: the same id
    // asked for among the weapons gives null.
    EXPECT_EQ(seller->GetOrder(eTag("HEALING"), kPotion, true), &shop->GetPriceList(kPotion)[0]);
    EXPECT_EQ(seller->GetOrder(eTag("healing"), kWeapon, true), nullptr);
    // Written past the shop, the list stays until marked dirty; what the
    // shop itself offers anew, or prices anew, is listed at once.
    shop->GetPriceList(kWeapon).Add(PricedOffer::Make(kWeapon, "knight/mace", Game::Cost(1, 0)));
    EXPECT_EQ(seller->GetOrders(kWeapon, true).size(), 2u);
    seller->MarkDirty();
    EXPECT_EQ(seller->GetOrders(kWeapon, true).size(), 3u);
    // Changes() must grow with an offer, a new price and a clearing of the shop. Just the growth
    // is checked, so one action may raise it by more than one.
    uint32_t changes = seller->Changes();
    Add(PricedOffer::Make(kWeapon, "knight/flail", Game::Cost(1, 0)));
    EXPECT_EQ(seller->GetOrders(kWeapon, true).size(), 4u);
    EXPECT_GT(seller->Changes(), changes);
    changes = seller->Changes();
    // The sword goes from 40 to 41 and the seller's list shows it without MarkDirty, because the
    // price was set through the shop and not on the offer itself.
    shop->SetPrice(shop->GetPriceList(kWeapon)[0], Game::Cost(41, 0));
    EXPECT_EQ(seller->GetOrders(kWeapon, true)[0]->GetCost({}, nullptr).Get(0), 41.0f);
    EXPECT_GT(seller->Changes(), changes);

    const string first = seller->MakeOrderId();
    EXPECT_NE(seller->MakeOrderId(), first);
    // Both orders are for the sword and differ in their number and id. Orders() keeps them in the
    // order added, so the first id is at the front, and OrdersMade() counts them by the
    // commodity's id: 2 for the sword, 0 for the axe.
    seller->AddOrder(kWeapon, {weapons[0], 7, first});
    seller->AddOrder(kWeapon, {weapons[0], 8, seller->MakeOrderId()});
    EXPECT_EQ(seller->Orders(kWeapon).front().id, first);
    EXPECT_EQ(seller->OrdersMade(eTag("knight/sword")), 2);
    EXPECT_EQ(seller->OrdersMade(eTag("knight/axe")), 0);
    changes = seller->Changes();
    shop->Clear();
    EXPECT_TRUE(seller->GetOrders(kWeapon, true).empty());
    EXPECT_GT(seller->Changes(), changes);
}

TEST_F(TradingOffersTest, UnitsListedAllowedOfferedAndPricedByPrototype)
{
    const xEntity::xRaw::eId ranger("hero_ranger");
    // The cast holds because the first offer in the units list is the CommodityUnit added by the
    // fixture. The reference reaches into the shop, so the guild limit is changed behind the
    // seller's back, and each later change to it is followed by MarkDirty().
    auto& unit = static_cast<CommodityUnit&>(shop->GetPriceList(kUnits)[0]);
    // As the editor's handler copies it.
    unit.guildLimit.raw = "hero_ranger";
    // The four answers are, in order: the shop lists the unit, the seller allows it with the flag
    // true, the seller allows it with the flag false, and the seller offers it. Listing can hold
    // while the other three fail.
    const auto answers = [&](xEntity::eEntity* building) {
        return std::vector<bool>{ShopOfSellerSellsRaw(building, ranger), SellerAllowsRaw(building, ranger, true),
                                 SellerAllowsRaw(building, ranger, false), SellerOffersUnit(true, building, ranger)};
    };
    using Answers = std::vector<bool>;
    // Listed while the guild has no room: listed only.
    EXPECT_EQ(answers(smithy), (Answers{true, false, false, false}));
    EXPECT_FALSE(ShopOfSellerSellsRaw(smithy, xEntity::xRaw::eId("hero_mage")));
    // With a limit of 1 and no recruit queued there is one free place, so all four answers turn
    // true.
    unit.guildLimit.max_count = 1.0f;
    seller->MarkDirty();
    EXPECT_EQ(answers(smithy), (Answers{true, true, true, true}));
    // A queued recruit takes the last place.
    seller->AddOrder(kUnits, {&unit, 1, seller->MakeOrderId()});
    seller->MarkDirty();
    EXPECT_EQ(answers(smithy), (Answers{true, false, false, false}));
    // One queued recruit against a limit of 2 leaves one place again. The order from above is
    // still in the queue.
    unit.guildLimit.max_count = 2.0f;
    seller->MarkDirty();
    EXPECT_EQ(answers(smithy), (Answers{true, true, true, true}));
    // Under its first construction it is not ready, whatever it lists.
    Game::Extender<Game::Building>(smithy)->in_build = true;
    seller->MarkDirty();
    EXPECT_EQ(answers(smithy), (Answers{false, false, false, false}));
    Game::Extender<Game::Building>(smithy)->in_build = false;
    // Without a seller, or a building without its seller: nothing.
    EXPECT_EQ(answers(scene.Entity({"test_building"})), (Answers{false, false, false, false}));
    // A null building is a permitted argument for all of these queries and answers false.
    EXPECT_EQ(answers(nullptr), (Answers{false, false, false, false}));

    // Prices by prototype come from the unit offers only: the first shop's.
    const Game::KingdomDescriptor north(eTag("north"));
    // The ranger is priced 60 here and 90 in the later shop, and 60 is expected because the shop
    // made first wins. The mage is sold just in the later shop, so the search must go on past the
    // first one to reach 70.
    shop->SetPrice(shop->GetPriceList(kUnits)[0], Game::Cost(60, 0));
    // This shop has no building at all, yet the lookups by prototype still find it. They go
    // through the shops, not through the sellers on the map.
    Shop later(nullptr);
    later.SetRawId("guild");
    // Add() hands back the stored offer, which SetPrice() takes directly, so the offer can be
    // priced after its ownership has passed to the shop.
    later.SetPrice(later.Add(std::make_unique<CommodityUnit>(xEntity::xRaw::eId("hero_ranger"), 0)), Game::Cost(90, 0));
    later.SetPrice(later.Add(std::make_unique<CommodityUnit>(xEntity::xRaw::eId("hero_mage"), 0)), Game::Cost(70, 0));
    EXPECT_EQ(GetPriceByRaw(xEntity::xRaw::eId("hero_ranger"), north).Get(0), 60.0f);
    EXPECT_EQ(GetPriceByRaw(xEntity::xRaw::eId("hero_mage"), north).Get(0), 70.0f);
    EXPECT_EQ(FindShopOfUnitRaw(xEntity::xRaw::eId("hero_mage")), "guild");
    EXPECT_EQ(FindShopOfUnitRaw(xEntity::xRaw::eId("dragon")), "");
    // "knight/axe" is on sale for 60, but as a weapon, so it is as unknown here as "dragon". In
    // both cases the result holds a zero that is marked as used, which a caller can tell from an
    // entry that was not set.
    for (const char* nowhere : {"knight/axe", "dragon"}) {
        const Game::TreasureKeeper none = GetPriceByRaw(xEntity::xRaw::eId(nowhere), north);
        EXPECT_EQ(none.Get(0), 0.0f) << nowhere;
        EXPECT_TRUE(none.IsUsed(0)) << nowhere;
    }
}

TEST_F(TradingOffersTest, UpgradeOffersComeFromTheUnitsKingdomAtMostFour)
{
    xEntity::eEntity* hero = scene.Entity({"test_unit", "test_nationality"});
    // Upgrades are matched by the unit's prototype, so the test entity must be given the id that
    // the offers start from.
    hero->RawId(xEntity::xRaw::eId("hero_ranger"));
    Nation(hero, "north");
    // Five fitting upgrades are one more than the four in the test's name, so the limit has
    // something to cut off.
    for (int i = 0; i < 5; ++i)
        Add(std::make_unique<CommodityUnitUpgrade>(xEntity::xRaw::eId("hero_ranger"), xEntity::xRaw::eId("hero_scout")));
    // Two offers that must not turn up: this one starts from another prototype, and the enemy's
    // below starts from the right one but is sold in the south while the hero belongs to the
    // north.
    Add(std::make_unique<CommodityUnitUpgrade>(xEntity::xRaw::eId("hero_mage"), xEntity::xRaw::eId("hero_wizard")));
    xEntity::eEntity* enemy = scene.Entity({"test_building", "entity_seller", "test_nationality"});
    Nation(enemy, "south");
    Shop enemyShop(enemy);
    enemyShop.Add(
        std::make_unique<CommodityUnitUpgrade>(xEntity::xRaw::eId("hero_ranger"), xEntity::xRaw::eId("hero_scout")));

    std::vector<UpgradeOffer> offers;
    FindUnitUpgradeOffers(0, hero, 0, offers);
    ASSERT_EQ(offers.size(), kMaxUpgradeOffers);
    for (const UpgradeOffer& offer : offers) {
        EXPECT_EQ(offer.seller, smithy);
        // The offer's pointer is first turned into a plain Commodity, then cast back by its type.
        // The same address must come out. A weapon put through the same cast gives null, so
        // callers can use the cast as a type test.
        EXPECT_EQ(CommodityCast<CommodityUnitUpgrade>(static_cast<Commodity*>(offer.upgrade)), offer.upgrade);
    }
    EXPECT_EQ(CommodityCast<CommodityUnitUpgrade>(&shop->GetPriceList(kWeapon)[0]), nullptr);
    // Emptied so that the next check speaks for its own call and not for the offers collected
    // above.
    offers.clear();
    FindUnitUpgradeOffers(1, hero, 0, offers);
    EXPECT_TRUE(offers.empty());
    // The arguments are those of the first search, which filled the list, so being inside a
    // building is what now leaves the unit without offers.
    Game::Extender<Game::Unit>(hero)->inBuilding = true;
    FindUnitUpgradeOffers(0, hero, 0, offers);
    EXPECT_TRUE(offers.empty());
}

TEST_F(TradingOffersTest, RestIsBoughtBelowNinetyFivePercentOfHealth)
{
    xEntity::eEntity* hero = scene.Entity({"test_unit", "health"});
    Game::Health* health = Game::Extender<Game::Health>(hero);
    // The smithy gets a cash machine and the hero a purse of 10, more than the 2 a rest costs. The
    // refusal at 96 health is therefore due to health and not to money.
    Game::Extender<Game::Building>(smithy)->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
    Game::Utils::CashCard purse(Game::Utils::CashCard::kPersonal, 0.0f);
    purse.keeper.Set(0, 10.0f);
    Game::Extender<Game::Unit>(hero)->SetPersonalCashCard(purse);
    // The bounds are value, minimum and maximum. 96 of 100 is above the 95 percent mark and buys
    // nothing, while 94 is below it and places one order.
    health->SetValue(Utility::ValueBounds<float>(96, 0, 100), true);
    EXPECT_FALSE(BuyRest(hero, smithy));
    health->SetValue(Utility::ValueBounds<float>(94, 0, 100), true);
    EXPECT_TRUE(BuyRest(hero, smithy));
    ASSERT_EQ(seller->Orders(kRest).size(), 1u);
    // The payer is compared with the keeper of the card held by the unit, not with the local purse
    // the card was set from.
    EXPECT_EQ(seller->Orders(kRest)[0].payer, Game::Extender<Game::Unit>(hero)->personalCard.keeper.RegisteredId());
    // Health was left at 94, which was low enough above, so this refusal comes from the building,
    // which has no seller.
    EXPECT_FALSE(BuyRest(hero, scene.Entity({"test_building"})));
}

}  // namespace
