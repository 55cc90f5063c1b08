// The computer-run kingdom's builder told of a place.
#include <gtest/gtest.h>

#include <vector>

#include "base/event_value.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/kingdoms/kingdoms_ai_spawn_executor.h"
#include "support/console_capture.h"
#include "tests/game/buildings/placing_support.h"
#include "tests/game/support/next_quant.h"

namespace {

// The positions the camera events carry.
class CameraEvents : public eEventable {
public:
    CameraEvents()
    {
        SetHandler(Game::AISpawnExecutor::kLookAt);
        SetHandler(Game::AISpawnExecutor::kGlideTo);
    }
    void HandleEvent(eEvent& event) override
    {
        if (const auto* value = dynamic_cast<const eEventValue<Vec3>*>(event.Data()))
            seen.emplace_back(uint32_t(event), *value->value);
    }
    std::vector<std::pair<uint32_t, Vec3>> seen;
};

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
    ASSERT_EQ(camera.seen.size(), 2u);
    EXPECT_EQ(camera.seen[0].first, Game::AISpawnExecutor::kLookAt);
    EXPECT_EQ(camera.seen[1].first, Game::AISpawnExecutor::kGlideTo);
    EXPECT_EQ(camera.seen[1].second.x, 5.0f);
    // The order built the house there, for the north, in the next quant.
    RunNextQuant();
    const auto& built = Game::BuildingObserver::Get()->Buildings();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0]->Position().x, 5.0f);
    EXPECT_EQ(Game::EntityKingdomDescriptor(built[0]), north);
    ASSERT_FALSE(console.Lines().empty());
    EXPECT_EQ(console.Lines()[0], "Kingdom Bot: >>> Placing building house\n") << console.Text();
}

}  // namespace
