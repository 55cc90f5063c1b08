// The spawn place finder: the wanted point, the rings around it and the
// answer when nothing fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/buildings/buildings_constructor.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/spawn/spawn_place_finder.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_api.h"
#include "scene/land/land_queries.h"
#include "support/console_capture.h"
#include "tests/game/buildings/placing_support.h"

namespace {

// How far the place lies from the wanted point along the farther axis.
float Reach(const Vec3& place, const Vec3& wanted)
{
    return std::max(std::fabs(place.x - wanted.x), std::fabs(place.y - wanted.y));
}

class SpawnPlaceFinderTest : public testing::Test {
protected:
    // A kind that stands on a circle of radius 1.
    xEntity::eEntity* Walker()
    {
        xEntity::eEntity* walker = world.At(0, 0);
        PlacingWorld::Zones(walker, "{area \"feet\" {static} {circle2 {radius 1}}}");
        return walker;
    }
    // A listed building standing in the main storage, its build area a
    // square of half extent h about (x, y).
    xEntity::eEntity* House(float x, float y, float h)
    {
        return world.File(PlacingWorld::Listed(world.Placed(x, y, h, {"building"})), h);
    }
    Vec3 Find(const Vec3& wanted, const xEntity::eEntity* entity, bool& found)
    {
        return Game::SpawnPlaceFinder::FindPlace(wanted, entity, found);
    }

    PlacingWorld world;
};

TEST_F(SpawnPlaceFinderTest, AFreeWantedPointComesBackOnTheLandWithoutADraw)
{
    const xRnd::eRandomizer before = *xRnd::randomizer;
    bool found = false;
    const Vec3 wanted(40, 50, 7);
    const Vec3 place = Find(wanted, Walker(), found);
    EXPECT_TRUE(found);
    EXPECT_EQ(place.x, wanted.x);
    EXPECT_EQ(place.y, wanted.y);
    EXPECT_EQ(place.z, xScene::LandAltitude(Vec2(wanted.x, wanted.y)));
    EXPECT_EQ(xRnd::randomizer->count, before.count);
}

TEST_F(SpawnPlaceFinderTest, AnEntityInABuildingMovesOntoTheFirstRingOutsideIt)
{
    xEntity::eEntity* house = House(100, 0, 10);
    xTest::eConsoleCapture console;
    bool found = false;
    const Vec3 wanted(100, 0, 0);
    const Vec3 place = Find(wanted, Walker(), found);
    ASSERT_TRUE(found);
    // Ring 1 lies inside 90 % of the area; every cell of ring 2 outside.
    EXPECT_EQ(Reach(place, wanted), 12.0f);
    EXPECT_EQ(std::fmod(place.x - wanted.x, 6.0f), 0.0f);
    EXPECT_NE(console.Text().find("> in building <" + xEntity::Name(house) + ">"), std::string::npos);
}

TEST_F(SpawnPlaceFinderTest, ObstacleZonesOfOthersKeepTheEntityOff)
{
    xEntity::eEntity* rock = world.At(-100, 0);
    PlacingWorld::Zones(rock, "{obstacle \"rock\" {static} {circle2 {center -100 0} {radius 4}}}");
    rock->Spawn();
    world.File(rock, 4);
    bool found = false;
    const Vec3 wanted(-100, 0, 0);
    const Vec3 place = Find(wanted, Walker(), found);
    ASSERT_TRUE(found);
    EXPECT_EQ(Reach(place, wanted), 6.0f);
}

TEST_F(SpawnPlaceFinderTest, NothingFitsIsToldByTheFoundFlag)
{
    House(0, 100, 40);
    bool found = true;
    const Vec3 wanted(0, 100, 0);
    const Vec3 place = Find(wanted, Walker(), found);
    EXPECT_FALSE(found);
    EXPECT_EQ(place.x, Vec3::_I.x);
    EXPECT_EQ(place.y, Vec3::_I.y);
    EXPECT_EQ(place.z, xScene::LandAltitude(Vec2(Vec3::_I.x, Vec3::_I.y)));
    found = true;
    Find(wanted, nullptr, found);
    EXPECT_FALSE(found);
    found = true;
    Game::SpawnPlaceFinder::FindPlaceForRawId(wanted, xEntity::xRaw::eId("nobody"), found);
    EXPECT_FALSE(found);
}

TEST_F(SpawnPlaceFinderTest, AnEntityWithoutZonesGetsTheWantedPointWithAWarning)
{
    House(0, -100, 10);
    xEntity::eEntity* ghost = world.At(0, 0);
    ghost->RawId(xEntity::xRaw::eId("ghost"));
    xTest::eConsoleCapture console;
    bool found = false;
    const Vec3 place = Find(Vec3(0, -100, 0), ghost, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(place.y, -100.0f);
    EXPECT_NE(console.Text().find("Can't find spawn place for entity ghost. Entity zones not found"),
              std::string::npos)
        << console.Text();
}

// A building kind is tested by the construction rules on a copy of it.
TEST_F(SpawnPlaceFinderTest, ABuildingKindKeepsTheConstructionRules)
{
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
    xEntity::eEntity* prototype = PlacingWorld::Prototype("house", 2);
    House(60, 60, 2);
    bool found = false;
    const Vec3 wanted(60, 60, 0);
    const Vec3 place = Game::SpawnPlaceFinder::FindPlaceForRawId(wanted, xEntity::xRaw::eId("house"), found);
    ASSERT_TRUE(found);
    // Widened, the copy's half extent 3 plus the other's 2 reach 5: ring 1.
    EXPECT_EQ(Reach(place, wanted), 6.0f);
    EXPECT_EQ(Find(Vec3(-60, -60, 0), prototype, found).x, -60.0f);
    EXPECT_TRUE(found);
}

}  // namespace
