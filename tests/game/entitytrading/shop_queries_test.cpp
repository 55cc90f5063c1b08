// What the buildings and the units ask of all shops at once: the building
// offers of a type and the unit-upgrade offers of a unit, four at most; and
// the upgrade's price from its target's unit offer and the unit's level.
#include <gtest/gtest.h>

#include <memory>

#include "game/entitytrading/entitytrading_building_commodity.h"
#include "game/entitytrading/entitytrading_offers.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/units/units_knockback.h"
#include "tests/game/support/extender_scene.h"

namespace {

using namespace Game::Trading;
using xEntity::xRaw::eId;

// Two shops without an entity behind them, told apart by their raw ids. The queries take no list
// of shops, so they go through those that exist, the market before the guild as they are declared
// here.
class ShopQueriesTest : public testing::Test {
protected:
    ShopQueriesTest()
    {
        market.SetRawId("market");
        guild.SetRawId("guild");
    }

    ExtenderScene scene;
    Shop market{nullptr};
    Shop guild{nullptr};
};

TEST_F(ShopQueriesTest, SixBuildingOffersGiveTheFirstFour)
{
    // Remembers the address of each mill offer as the shop stores it. The farms put between them
    // check that offers of another type are passed over.
    Commodity* mills[6];
    for (int i = 0; i < 4; ++i) {
        market.Add(std::make_unique<CommodityBuilding>(eId("farm"), 1));
        mills[i] = &market.Add(std::make_unique<CommodityBuilding>(eId("mill"), i));
    }
    // Two more mills in the second shop raise the matches to six, above the limit of four.
    for (int i = 4; i < 6; ++i)
        mills[i] = &guild.Add(std::make_unique<CommodityBuilding>(eId("mill"), i));

    FoundOffers found;
    EXPECT_TRUE(FindBuildingOffers(eId("mill"), found));
    ASSERT_EQ(found.count, 4u);
    for (size_t i = 0; i < found.count; ++i) {
        // The market's four mills fill the list in the order they were added, so nothing of the
        // guild's gets in.
        EXPECT_EQ(found.entries[i].commodity, mills[i]) << i;
        // The shops have no entity, so there is no seller to name.
        EXPECT_EQ(found.entries[i].seller, nullptr) << i;
    }
    FoundOffers none;
    EXPECT_FALSE(FindBuildingOffers(eId("tower"), none));
    EXPECT_EQ(none.count, 0u);
}

TEST_F(ShopQueriesTest, UpgradeOffersOfAUnitsTypeThatAreEnabled)
{
    xEntity::eEntity* hero = scene.Entity({"knockback"});
    hero->RawId(eId("hero_ranger"));
    // The offer fits the unit but is switched off. It stands first in the shop, so a query that
    // ignored the switch would return it as entry 0.
    Commodity& off = market.Add(std::make_unique<CommodityUnitUpgrade>(eId("hero_ranger"), eId("hero_scout")));
    off.isEnabled.value = false;
    market.Add(std::make_unique<CommodityUnitUpgrade>(eId("hero_mage"), eId("hero_wizard")));
    Commodity& first = market.Add(std::make_unique<CommodityUnitUpgrade>(eId("hero_ranger"), eId("hero_scout")));
    // With the market's enabled offer this makes five matches. One from the market and three from
    // the guild fill the four places, so entry 3 is the guild's offer at index 2.
    for (int i = 0; i < 4; ++i)
        guild.Add(std::make_unique<CommodityUnitUpgrade>(eId("hero_ranger"), eId("hero_guard")));

    FoundOffers found;
    FindUnitUpgradeOffersInShops(false, hero, found);
    ASSERT_EQ(found.count, 4u);
    EXPECT_EQ(found.entries[0].commodity, &first);
    EXPECT_EQ(found.entries[3].commodity, &guild.GetPriceList(kUnitUpgrade)[2]);

    // No unit, or one thrown by a blow, is offered nothing.
    Game::Extender<Game::Knockback>(hero)->active = true;
    for (const xEntity::eEntity* unit : {static_cast<const xEntity::eEntity*>(nullptr),
                                         static_cast<const xEntity::eEntity*>(hero)}) {
        FoundOffers none;
        FindUnitUpgradeOffersInShops(false, unit, none);
        EXPECT_EQ(none.count, 0u);
    }
}

TEST_F(ShopQueriesTest, AnUpgradeIsPricedByTheLevelOfTheUnitAsked)
{
    // The upgrade has no price of its own here. It is worked out from this offer of its target, 80
    // and 20.
    guild.SetPrice(guild.Add(std::make_unique<CommodityUnit>(eId("hero_scout"), 0)), Game::Cost(80.0f, 20.0f));
    CommodityUnitUpgrade scout(eId("hero_ranger"), eId("hero_scout"));
    const Game::KingdomDescriptor north(eTag("north"));
    // The highest level is raised first, so that the levels used below fit under it.
    auto leveled = [&](int level) {
        xEntity::eEntity* hero = scene.Entity({"level"});
        Game::Level* extender = Game::Level::FromEntity(hero);
        extender->SetMaxLevel(10);
        extender->SetLevel(level);
        return hero;
    };
    struct Case {
        const xEntity::eEntity* unit;
        float c1, c2, money, wood;
    };
    // At level 1 with both coefficients at 0.5 the unit pays half, 80 to 40 and 20 to 10, and at
    // level 3 the full price. No unit, or one without a level, also pays in full. The last two
    // cases change the coefficients and still end at the full price.
    for (const Case& c : {Case{nullptr, 0.5f, 0.5f, 80.0f, 20.0f}, Case{scene.Entity({}), 0.5f, 0.5f, 80.0f, 20.0f},
                          Case{leveled(1), 0.5f, 0.5f, 40.0f, 10.0f}, Case{leveled(3), 0.5f, 0.5f, 80.0f, 20.0f},
                          Case{leveled(5), 0.5f, 0.25f, 80.0f, 20.0f}, Case{leveled(3), 1.0f, 0.0f, 80.0f, 20.0f}}) {
        SCOPED_TRACE(testing::Message() << Game::Level::LevelOf(c.unit) << " " << c.c1 << " " << c.c2);
        // The coefficients are static and shared by all upgrade offers, so each case has to set
        // both before it asks for the price.
        CommodityUnitUpgrade::costCoefficient1 = c.c1;
        CommodityUnitUpgrade::costCoefficient2 = c.c2;
        const Game::TreasureKeeper price = scout.GetCost(north, c.unit);
        EXPECT_FLOAT_EQ(price.Get(0), c.money);
        EXPECT_FLOAT_EQ(price.Get(1), c.wood);
    }
    // Puts back 0.5 for both, so that the last case's 1 and 0 do not reach other tests.
    CommodityUnitUpgrade::costCoefficient1 = CommodityUnitUpgrade::costCoefficient2 = 0.5f;
    // Nobody sells the target: nothing to pay.
    EXPECT_EQ(CommodityUnitUpgrade(eId("hero_ranger"), eId("hero_mage")).GetCost(north, nullptr).Get(0), 0.0f);
}

}  // namespace
