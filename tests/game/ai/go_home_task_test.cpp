// Going home: the out position, an order executed on the way that frees
// the unit, enemies ignored, and the stored form.
#include <gtest/gtest.h>

#include <string>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/tasks/tasks_go_home_task.h"
#include "support/sdl_text.h"

namespace {

TEST(GoHomeTaskTest, AnOrderOnTheWayClearsTheOrderFlagAndEnemiesAreIgnored)
{
    ExtenderScene scene;
    ReportRecorder reports;
    xEntity::eEntity* unit = scene.Entity({});
    xEntity::eEntity* home = scene.Entity({});
    Game::AI::GoHomeTask task;
    task.Init(unit, nullptr, nullptr);
    Game::AI::GoHomeStaticParams params;
    params.outPosition = Vec2(12.0f, 30.0f);
    params.home = home;
    task.Setup(&params, nullptr);
    EXPECT_EQ(task.Movement().Position(), Vec2(12.0f, 30.0f));
    EXPECT_EQ(task.Home(), home);
    task.Start();
    EXPECT_TRUE(task.Movement().IsOrder());
    EXPECT_TRUE(task.HandlesAttacker(scene.Entity({})));
    const std::string before = xTest::Written([&](auto& w) { task.Store(w); });
    EXPECT_NE(before.find("{use_building_task {base {active}"), std::string::npos) << before;
    EXPECT_NE(before.find("{go_home_movement {"), std::string::npos) << before;

    Game::AI::NC_OrderExecuting order;
    order.Prepare();
    task.OnNotify(order);
    EXPECT_FALSE(task.Movement().IsOrder());
    const std::string after = xTest::Written([&](auto& w) { task.Store(w); });
    EXPECT_NE(after, before);
    Game::AI::GoHomeTask loaded;
    loaded.Init(unit, nullptr, nullptr);
    xTest::eTextReader reader(after);
    loaded.Load(reader.reader);
    EXPECT_FALSE(loaded.Movement().IsOrder());
    EXPECT_EQ(loaded.Movement().Position(), Vec2(12.0f, 30.0f));
    EXPECT_EQ(xTest::Written([&](auto& w) { loaded.Store(w); }), after);
    loaded.Stop();
    task.Stop();
}

}  // namespace
