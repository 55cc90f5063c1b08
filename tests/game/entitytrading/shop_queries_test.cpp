// What the buildings and the units ask of all shops at once: the building
// offers of a type and the unit-upgrade offers of a unit, four at most.
#include <gtest/gtest.h>

#include <memory>

#include "game/entitytrading/entitytrading_building_commodity.h"
#include "game/entitytrading/entitytrading_offers.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_knockback.h"
#include "tests/game/support/extender_scene.h"

namespace {

using namespace Game::Trading;
using xEntity::xRaw::eId;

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
    Commodity* mills[6];
    for (int i = 0; i < 4; ++i) {
        market.Add(std::make_unique<CommodityBuilding>(eId("farm"), 1));
        mills[i] = &market.Add(std::make_unique<CommodityBuilding>(eId("mill"), i));
    }
    for (int i = 4; i < 6; ++i)
        mills[i] = &guild.Add(std::make_unique<CommodityBuilding>(eId("mill"), i));

    FoundOffers found;
    EXPECT_TRUE(FindBuildingOffers(eId("mill"), found));
    ASSERT_EQ(found.count, 4u);
    for (size_t i = 0; i < found.count; ++i) {
        EXPECT_EQ(found.entries[i].commodity, mills[i]) << i;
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
    Commodity& off = market.Add(std::make_unique<CommodityUnitUpgrade>(eId("hero_ranger"), eId("hero_scout")));
    off.isEnabled.value = false;
    market.Add(std::make_unique<CommodityUnitUpgrade>(eId("hero_mage"), eId("hero_wizard")));
    Commodity& first = market.Add(std::make_unique<CommodityUnitUpgrade>(eId("hero_ranger"), eId("hero_scout")));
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

}  // namespace
