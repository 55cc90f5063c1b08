// The two retreats into a safe building: which enemies they pass by, and
// the order flag the ordinary retreat keeps, stores and forgets.
#include <gtest/gtest.h>

#include <string>

#include "building_use_world.h"
#include "game/ai/ai_static_params.h"
#include "game/ai/tasks/tasks_go_safety_building_fear_task.h"
#include "game/ai/tasks/tasks_go_safety_building_task.h"
#include "game/extenders/extenders_health.h"
#include "support/sdl_text.h"
#include "tests/support/setting_guard.h"

namespace {

class SafetyTasksTest : public BuildingUseWorld {
protected:
    static Game::AI::GoSafetyBuildingStaticParams Flags(bool isOrder)
    {
        Game::AI::GoSafetyBuildingStaticParams params;
        params.second = isOrder;
        return params;
    }
    static std::string Stored(const Game::AI::Task& task)
    {
        return xTest::Written([&](xIo::xSdl::eWriter& writer) { task.Store(writer); });
    }
};

TEST_F(SafetyTasksTest, AnOrderedOrAfraidRetreatPassesEveryEnemyAnotherOnlyBelowHalfItsHealth)
{
    xEntity::eEntity* enemy = Payer("hero", 0.0f);
    struct Case {
        float percent;
        bool ordered;
        bool passes;
    };
    for (const Case c : {Case{49.0f, false, true}, Case{50.0f, false, false}, Case{100.0f, false, false},
                         Case{50.0f, true, true}, Case{100.0f, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.percent << " ordered " << c.ordered);
        xEntity::eEntity* hero = Wounded(c.percent);
        Game::AI::GoSafetyBuildingTask task;
        task.Init(hero, nullptr, nullptr);
        Game::AI::GoSafetyBuildingStaticParams params = Flags(c.ordered);
        task.Setup(&params, nullptr);
        EXPECT_EQ(task.IsOrder(), c.ordered);
        EXPECT_EQ(task.HandlesAttacker(enemy), c.passes);
        // No enemy given: nothing to turn to.
        EXPECT_TRUE(task.HandlesAttacker(nullptr));
        Game::AI::GoSafetyBuildingFearTask fear;
        fear.Init(hero, nullptr, nullptr);
        fear.Setup(&params, nullptr);
        EXPECT_TRUE(fear.HandlesAttacker(enemy));
    }
    // The threshold is the console's.
    xTest::eSetting<float> threshold("vhGoSafetyBuilding_OnDamage_Health", 60.0f);
    Game::AI::GoSafetyBuildingTask task;
    task.Init(Wounded(55.0f), nullptr, nullptr);
    EXPECT_TRUE(task.HandlesAttacker(enemy));
}

TEST_F(SafetyTasksTest, TheOrderFlagIsStoredReadBackAndClearedWhenTheRetreatStops)
{
    xEntity::eEntity* hero = Wounded(100.0f);
    Game::AI::GoSafetyBuildingTask task;
    task.Init(hero, nullptr, nullptr);
    Game::AI::GoSafetyBuildingStaticParams params = Flags(true);
    task.Setup(&params, nullptr);
    const std::string text = Stored(task);
    EXPECT_NE(text.find("{is_order 1}"), std::string::npos) << text;
    Game::AI::GoSafetyBuildingTask again;
    again.Init(hero, nullptr, nullptr);
    xTest::eTextReader reader(text);
    again.Load(reader.reader);
    EXPECT_TRUE(again.IsOrder());
    EXPECT_EQ(Stored(again), text);
    // Stopped, the retreat is no longer an order.
    again.Start();
    again.Stop();
    EXPECT_FALSE(again.IsOrder());
    EXPECT_NE(Stored(again).find("{is_order 0}"), std::string::npos) << Stored(again);
}

}  // namespace
