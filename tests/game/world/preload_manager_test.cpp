// The preload manager: its table of actions, the heavy-operations switch,
// and the preloading after a multiplayer load only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "game/campaigns/campaigns_heavy_op.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/world/world_preload_manager.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_io_progress.h"

namespace {

using Game::GamePreloadManager;

// The steps of "loading/preload" one call makes, inside a load's progress.
template <class Call>
float Steps(Call call)
{
    xScene::io_progress.PrepareLoad();
    call();
    const float done = xScene::io_progress.Done();
    xScene::io_progress.Complete();
    return done;
}

TEST(PreloadManagerTest, TheActionsRunInTheTableOrderAndOnlyWhileHeavyOperationsAreAllowed)
{
    size_t count = 0;
    const Game::GamePreloadRow* rows = GamePreloadManager::Rows(count);
    std::vector<std::string> names;
    for (size_t i = 0; i < count; ++i)
        names.push_back(rows[i].make()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"PreloadBuildingsPlus", "PreloadHeroes", "PreloadFakeFlags",
                                               "PreloadFxEntities", "MagicFXs"}));
    ExtenderScene scene;
    GamePreloadManager* manager = GamePreloadManager::Get();
    ASSERT_NE(manager, nullptr);
    // No kinds in the repository: the fourteen flag names step, the four
    // fixed names of the buildings do not.
    EXPECT_EQ(Steps([manager]() -> void { manager->RunAll(); }), 14.0f);
    Game::vhHeavyOpAllowed = false;
    EXPECT_EQ(Steps([manager]() -> void { manager->RunAll(); }), 0.0f);
    Game::vhHeavyOpAllowed = true;
}

TEST(PreloadManagerTest, OnlyAMultiplayerLoadWithALocationPreloads)
{
    ExtenderScene scene;
    GamePreloadManager* manager = GamePreloadManager::Get();
    eEvent loaded(xScene::EVENT_INIT_PREPARED);
    const auto load = [&]() -> void { manager->HandleEvent(loaded); };
    scene.scene.Location(xScene::eLocation("map:mission"));
    EXPECT_EQ(Steps(load), 0.0f);
    Game::Multiplayer::SetInitialized(true);
    EXPECT_EQ(Steps(load), 14.0f);
    Game::vhHeavyOpAllowed = false;
    EXPECT_EQ(Steps(load), 0.0f);
    Game::vhHeavyOpAllowed = true;
    scene.scene.Location(xScene::eLocation());
    EXPECT_EQ(Steps(load), 0.0f);
    Game::Multiplayer::SetInitialized(false);
}

}  // namespace
