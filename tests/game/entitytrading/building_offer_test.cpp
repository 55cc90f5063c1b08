// The building offer's price: its cost grows with every building of its
// type that the buyer's kingdom has, by the change coefficient.
#include <gtest/gtest.h>

#include "../buildings/building_support.h"
#include "game/entitytrading/entitytrading_building_commodity.h"

namespace {

using namespace Game::Trading;

struct BuildingOfferTest : testing::Test {
    ~BuildingOfferTest() override { CommodityBuilding::costChangeCoefficient = 1.0f; }

    // A standing building of the raw in the kingdom.
    void Stand(const char* raw, const char* kingdom)
    {
        xEntity::eEntity* entity = world.scene.Entity({"building", "health", "upgrades"}, false);
        entity->RawId(xEntity::xRaw::eId(raw));
        BuildingWorld::Health(entity, 100.0f, 100.0f);
        BuildingWorld::Kingdom(entity, kingdom);
        entity->Spawn();
    }

    BuildingWorld world;
};

TEST_F(BuildingOfferTest, EachBuildingOfTheTypeRaisesThePriceByTheCoefficient)
{
    CommodityBuilding mill(xEntity::xRaw::eId("mill"), 3);
    mill.cost.value = Game::Cost(100.0f, 15.0f);
    const Game::KingdomDescriptor north(eTag("north"));
    // Buildings of another type or kingdom count for nothing.
    Stand("farm", "north");
    Stand("mill", "south");
    struct Case {
        float coefficient;
        int standing;
        float money;
        float wood;
    };
    int standing = 0;
    for (const Case& c : {Case{1.0f, 0, 100.0f, 20.0f}, Case{2.0f, 0, 100.0f, 20.0f}, Case{1.0f, 1, 200.0f, 30.0f},
                          Case{2.0f, 1, 150.0f, 20.0f}, Case{1.0f, 2, 400.0f, 60.0f}, Case{2.0f, 2, 230.0f, 30.0f}}) {
        SCOPED_TRACE(testing::Message() << c.coefficient << " " << c.standing);
        for (; standing < c.standing; ++standing)
            Stand("mill", "north");
        CommodityBuilding::costChangeCoefficient = c.coefficient;
        const Game::TreasureKeeper price = mill.GetCost(north, nullptr);
        EXPECT_EQ(price.Get(0), c.money);
        EXPECT_EQ(price.Get(1), c.wood);
    }
    EXPECT_FALSE(mill.PricedAlike());
}

}  // namespace
