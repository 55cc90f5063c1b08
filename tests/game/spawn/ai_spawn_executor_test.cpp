// The computer-run kingdom's builder told of a place.
#include <gtest/gtest.h>

#include <vector>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/kingdoms/kingdoms_ai_spawn_executor.h"
#include "support/console_capture.h"
#include "tests/game/buildings/placing_support.h"
#include "tests/game/support/camera_events.h"
#include "tests/game/support/next_quant.h"

namespace {

TEST(AISpawnExecutorTest, AKingdomThatCanPayOrdersTheBuildingAtThePlace)
{
    PlacingWorld world;
    const Game::KingdomDescriptor north(eTag("north"));
    Game::Kingdoms::Get()->AddKingdom(north)->SetGold(100);
    xEntity::eEntity* prototype = PlacingWorld::Prototype("house", 2);
    prototype->ExtenderCreate("test_nationality");
    Game::AISpawnExecutor executor;
    CameraEvents camera;
    xTest::eConsoleCapture console;
    // Too dear, and for no kingdom: nothing.
    executor.Set(xEntity::xRaw::eId("house"), &north, 150.0f, nullptr, true);
    executor.OnPlaceFound(xEntity::xRaw::eId("house"), Vec3(5, 6, 0));
    const Game::KingdomDescriptor none;
    executor.Set(xEntity::xRaw::eId("house"), &none, 0.0f, nullptr, true);
    executor.OnPlaceFound(xEntity::xRaw::eId("house"), Vec3(5, 6, 0));
    EXPECT_TRUE(camera.seen.empty());
    EXPECT_TRUE(console.Text().empty());

    executor.Set(xEntity::xRaw::eId("house"), &north, 100.0f, nullptr, true);
    executor.OnPlaceFound(xEntity::xRaw::eId("house"), Vec3(5, 6, 0));
    // The camera's move stops and it glides to the place.
    ASSERT_EQ(camera.seen.size(), 2u);
    EXPECT_EQ(camera.seen[0].id, 7000297u);
    EXPECT_EQ(camera.seen[0].entity, nullptr);
    EXPECT_FALSE(camera.seen[0].follow);
    EXPECT_EQ(camera.seen[1].id, 7000295u);
    EXPECT_EQ(camera.seen[1].at.x, 5.0f);
    EXPECT_EQ(camera.seen[1].at.y, 6.0f);
    // The order built the house there, for the north, in the next quant.
    RunNextQuant();
    const auto& built = Game::BuildingObserver::Get()->Buildings();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0]->Position().x, 5.0f);
    EXPECT_EQ(Game::EntityKingdomDescriptor(built[0]), north);
    ASSERT_FALSE(console.Lines().empty());
    EXPECT_EQ(console.Lines()[0], "Kingdom Bot: >>> Placing building house\n") << console.Text();

    // Without the camera-move setting the camera is left alone.
    camera.seen.clear();
    executor.Set(xEntity::xRaw::eId("house"), &north, 0.0f, nullptr, false);
    executor.OnPlaceFound(xEntity::xRaw::eId("house"), Vec3(9, 6, 0));
    EXPECT_TRUE(camera.seen.empty());
}

}  // namespace
