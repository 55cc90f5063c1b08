// The walking tasks on open ground with a real foot mover: a walk ends on
// arrival or fails without a way, a stroll and a search go their full
// distance, the shelters, the shopping and the follow walk to their
// targets, and a stroll stored while walking walks on after a reload.
#include <gtest/gtest.h>

#include "../support/homeland.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"

#include <cmath>
#include <memory>
#include <string>

#include "foot_mover_world.h"
#include "game/ai/ai_safety_params.h"
#include "game/ai/tasks/tasks_go_safety_building_task.h"
#include "game/ai/tasks/tasks_protect_entity_task.h"
#include "game/ai/tasks/tasks_purchase_task.h"
#include "game/ai/tasks/tasks_random_walk_task.h"
#include "game/ai/tasks/tasks_search_adventure_task.h"
#include "game/ai/tasks/tasks_walk_task.h"
#include "tests/game/support/log_capture.h"

namespace {

using Game::AI::TaskStatus;
using Game::AI::WalkTask;

class WalkingTasksTest : public FootMoverWorld {
protected:
    // A walker with a quick turn, at the point.
    xEntity::eEntity* Hero(const Vec2& at) { return Walker(Vec3(at.x, at.y, 0), "{speed 4} {anglespeed 360}")->entity; }
    // Updates until the task is no longer working, at most most quants; how
    // many ran.
    int Run(Game::AI::Task& task, int most = 1000)
    {
        int quants = 0;
        while (quants < most && task.Update() == TaskStatus::Working) {
            scene.Step(40);
            ++quants;
        }
        return quants;
    }
    static float Distance(const xEntity::eEntity* unit, const Vec2& to) { return (At(unit) - to).Norm(); }

    ReportRecorder reports;
};

TEST_F(WalkingTasksTest, AWalkEndsOnArrivalOrFailsWithoutAWayAndReleasesItsPath)
{
    Box(Vec2(60, 40), Vec2(70, 60));
    struct Case {
        Vec2 to;
        float distance;
        TaskStatus ends;
        float within;
    };
    const Case cases[] = {
        {{30, 50}, -1.0f, TaskStatus::Done, 0.1f},
        {{30, 50}, 5.0f, TaskStatus::Done, 5.0f},
        // Around the wall.
        {{80, 50}, -1.0f, TaskStatus::Done, 0.1f},
        // Inside it: no way, and the unit stays.
        {{65, 50}, -1.0f, TaskStatus::Failed, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.to.x) + " within " + std::to_string(c.distance));
        xEntity::eEntity* unit = Hero({10, 50});
        WalkTask walk;
        walk.Init(unit, nullptr, nullptr);
        Game::AI::WalkStaticParams params;
        params.target = c.to;
        params.distance = c.distance;
        walk.Setup(&params, nullptr);
        const uint32_t handle = walk.PathHandle();
        ASSERT_TRUE(Mover(unit)->IsPathHandle(int(handle)));
        // A second Setup keeps the live handle.
        walk.Setup(&params, nullptr);
        EXPECT_EQ(walk.PathHandle(), handle);
        walk.Start();
        Run(walk, 2000);
        EXPECT_EQ(walk.Status(), c.ends);
        EXPECT_LE(Distance(unit, c.within > 0.0f ? c.to : Vec2(10, 50)), std::fmax(c.within, 0.0f) + 0.05f);
        walk.Stop();
        EXPECT_EQ(walk.PathHandle(), WalkTask::kReleased);
        EXPECT_FALSE(Mover(unit)->IsPathHandle(int(handle)));
        EXPECT_TRUE(Mover(unit)->Handles().empty());
    }
    // Without parameters there is no path to walk: it fails at once.
    WalkTask bare;
    bare.Init(Hero({10, 20}), nullptr, nullptr);
    bare.Start();
    EXPECT_EQ(bare.Update(), TaskStatus::Failed);
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
}

TEST_F(WalkingTasksTest, AStrollGoesItsGreatestDistanceFromWhereItStarts)
{
    struct Case {
        float least;
        float greatest;
        bool valid;
    };
    for (const Case& c : {Case{20, 25, true}, Case{10, 15, true}, Case{25, 20, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.least) + " " + std::to_string(c.greatest));
        xEntity::eEntity* unit = Hero({50, 50});
        Game::AI::RandomWalkTask stroll;
        stroll.Init(unit, nullptr, nullptr);
        stroll.SetDistances(c.least, c.greatest);
        EXPECT_EQ(stroll.Validate(), c.valid);
        if (!c.valid)
            continue;
        stroll.Start();
        ASSERT_TRUE(stroll.Walking());
        EXPECT_EQ(stroll.Centre(), Vec2(50, 50));
        EXPECT_NEAR((stroll.Walk().Target() - Vec2(50, 50)).Norm(), c.greatest, 1e-3f);
        Run(stroll);
        EXPECT_EQ(stroll.Status(), TaskStatus::Done);
        EXPECT_LE(Distance(unit, stroll.Walk().Target()), 0.15f);
        stroll.Stop();
    }
    // A hero's search goes its fixed distance the same way.
    xEntity::eEntity* hero = Hero({50, 50});
    Game::AI::SearchAdventureTask search;
    search.Init(hero, nullptr, nullptr);
    search.Start();
    ASSERT_TRUE(search.Walking());
    EXPECT_NEAR((search.Walk().Target() - Vec2(50, 50)).Norm(), Game::AI::SearchAdventureTask::kDistance, 1e-3f);
    Run(search);
    EXPECT_EQ(search.Status(), TaskStatus::Done);
    search.Stop();
}

TEST_F(WalkingTasksTest, TheShelterAndTheShopAreReachedAndAFollowerKeepsUp)
{
    xEntity::eEntity* building = scene.Entity({});
    const Vec3 there(40, 50, 0);
    building->SetPlacement(&there, nullptr);
    // Its door, where the shelter's way leads, is at its middle.
    ExtenderScene::Bones(building, {"door_p"});

    // Sheltering goes on until the exit condition lets the unit out.
    struct Open : Game::AI::ExitCondition {
        bool Check(xEntity::eEntity*) override { return open; }
        bool open = false;
    } exit;
    Game::AI::GoSafetyBuildingDynamicParams conditions(&exit, nullptr);
    Game::AI::GoSafetyBuildingTask shelter;
    shelter.Init(Hero({10, 50}), nullptr, nullptr);
    Game::AI::GoSafetyBuildingSuccess castle(1.0f, "GoSafetyBuildingTask", building);
    shelter.Setup(nullptr, &castle);
    shelter.SetDynamicParams(&conditions);
    shelter.Start();
    Run(shelter, 400);
    EXPECT_EQ(shelter.Status(), TaskStatus::Working);
    EXPECT_TRUE(shelter.Use().InBuilding());
    EXPECT_LE(Distance(shelter.Owner(), Vec2(40, 50)), 0.05f);
    // Let out, the unit comes out and the task is done.
    exit.open = true;
    EXPECT_LT(Run(shelter, 400), 400);
    EXPECT_EQ(shelter.Status(), TaskStatus::Done);
    EXPECT_FALSE(shelter.Use().InBuilding());
    shelter.Stop();

    // The shop is done once the hero has been in and out; without a
    // building nothing is walked.
    Game::AI::PurchaseTask purchase;
    purchase.Init(Hero({10, 30}), nullptr, nullptr);
    Game::AI::PurchaseSuccess shop(1.0f, "PurchaseTask", building);
    purchase.Setup(nullptr, &shop);
    purchase.Start();
    EXPECT_LT(Run(purchase), 1000);
    EXPECT_EQ(purchase.Status(), TaskStatus::Done);
    purchase.Stop();
    purchase.Setup(nullptr, nullptr);
    purchase.Start();
    EXPECT_EQ(purchase.Update(), TaskStatus::Failed);
    purchase.Stop();

    // The follower waits beside a unit that stands, pursues it to its
    // follow spot (half the inner radius off) once that is 5 or more away,
    // and is done when it is gone.
    xEntity::eEntity* leader = Hero({60, 20});
    leader->ExtenderCreate("test_entity_classes");
    Game::Extender<Game::EntityClasses>(leader)->Add(eTag("unit"));
    // Of a kingdom: the zone attack it looks for on the way asks for one.
    xEntity::eEntity* follower = Hero({62, 20});
    follower->ExtenderCreate("test_nationality");
    Homeland(follower, "north");
    Game::AI::ProtectEntityTask follow;
    follow.Init(follower, nullptr, nullptr);
    Game::AI::ProtectEntitySuccess whom(1.0f, "ProtectEntityTask", leader);
    Game::AI::ProtectEntityStaticParams radii(4.0f, 4.8f, -1.0f);
    follow.Setup(&radii, &whom);
    follow.Start();
    EXPECT_EQ(follow.CurrentTask(), &follow.Waiting());
    const Vec3 ahead(80, 20, 0);
    leader->SetPlacement(&ahead, nullptr);
    EXPECT_EQ(follow.Update(), TaskStatus::Working);
    ASSERT_EQ(follow.CurrentTask(), &follow.Pursuit());
    EXPECT_NEAR(follow.Delta().Norm(), 2.0f, 1e-4f);
    for (int i = 0; i < 300 && follow.CurrentTask() == &follow.Pursuit(); ++i) {
        scene.Step(40);
        follow.Update();
    }
    EXPECT_EQ(follow.CurrentTask(), &follow.Waiting());
    EXPECT_LE(Distance(follow.Owner(), Vec2(80, 20) + follow.Delta()), 0.6f);
    xEntity::Delete(leader, xEntity::DM_PLAIN);
    scene.Step(40);
    EXPECT_EQ(follow.Update(), TaskStatus::Done);
    follow.Stop();
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
}

TEST_F(WalkingTasksTest, AStrollStoredWhileWalkingWalksOnAfterAReload)
{
    xEntity::eEntity* unit = Hero({50, 50});
    Game::AI::RandomWalkTask stroll;
    stroll.Init(unit, nullptr, nullptr);
    stroll.SetDistances(20.0f, 25.0f);
    stroll.Start();
    Quants(30);
    ASSERT_EQ(stroll.Update(), TaskStatus::Working);
    const std::string text = xTest::Written([&](auto& w) { stroll.Store(w); });

    // The same unit takes up the stored stroll in a fresh task.
    Game::AI::RandomWalkTask loaded;
    loaded.Init(unit, nullptr, nullptr);
    xTest::eTextReader reader(text);
    loaded.Load(reader.reader);
    ASSERT_TRUE(loaded.Walking());
    EXPECT_EQ(loaded.Walk().PathHandle(), stroll.Walk().PathHandle());
    EXPECT_EQ(loaded.Walk().Target(), stroll.Walk().Target());
    EXPECT_EQ(loaded.Centre(), Vec2(50, 50));
    EXPECT_EQ(xTest::Written([&](auto& w) { loaded.Store(w); }), text);
    Run(loaded);
    EXPECT_EQ(loaded.Status(), TaskStatus::Done);
    EXPECT_LE(Distance(unit, stroll.Walk().Target()), 0.15f);
    loaded.Stop();
    EXPECT_TRUE(Mover(unit)->Handles().empty());
}

}  // namespace
