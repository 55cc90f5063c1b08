// The expedition: the walk at the larger adventure distance, the ask and
// the emotion, the look around that prefers healing to buffing to
// attacking to collecting loot, and only while walking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/ai/tasks/tasks_answers.h"
#include "game/ai/tasks/tasks_search_adventure_task.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "game/sound/sound_ask_manager.h"
#include "loombase/randomizer.h"
#include "recording_mover.h"
#include "../support/rpg_rows.h"

namespace {

using Game::AI::SearchAdventureTask;
using Game::AI::TaskStatus;

// A hero at (3, 4) whose mover records what it is told, and a bare second entity for the tasks to
// find. The pointers are borrowed from the scene's entities and hold no ownership.
class AdventureTest : public testing::Test {
protected:
    AdventureTest()
    {
        hero = scene.Entity({"test_rpg", "test_recording_mover"});
        const Vec3 at(3.0f, 4.0f, 0.0f);
        const Vec3 dir(1.0f, 0.0f, 0.0f);
        hero->SetPlacement(&at, &dir);
        mover = Game::Extender<RecordingMover>(hero);
        target = scene.Entity({});
    }

    ExtenderScene scene;
    ReportRecorder reports;
    xEntity::eEntity* hero = nullptr;
    xEntity::eEntity* target = nullptr;
    RecordingMover* mover = nullptr;
};

TEST_F(AdventureTest, TheWalkGoesTheLargerAdventureDistanceAndSaysSo)
{
    auto* rpg = Game::RPGModule::Get(hero);
    // The minimum is set above the maximum on purpose: the walk must take the larger of the two,
    // 30, and taking the maximum as it stands would give 25.
    Game::Test::OwnRow(rpg).minDistance = 30.0f;
    Game::Test::OwnRow(rpg).maxDistance = 25.0f;
    // Several seeds show that the distance does not depend on the random draw.
    for (const uint32_t seed : {3u, 77u, 4242u}) {
        SCOPED_TRACE(seed);
        const xRnd::eSeeded scope(seed);
        // The list of asks is shared and outlives a task, so without clearing it the second seed
        // would find two entries where one is expected.
        Game::Sound::AskManager::Clear();
        SearchAdventureTask task;
        task.Init(hero, nullptr, nullptr);
        task.Start();
        ASSERT_TRUE(task.Walking());
        // Measured from the hero's own place, not from the origin. The tolerance allows for float
        // rounding in the destination.
        EXPECT_NEAR((mover->destination - Vec2(3.0f, 4.0f)).Norm(), 30.0f, 1e-3f);
        ASSERT_EQ(Game::Sound::AskManager::Asked().size(), 1u);
        EXPECT_EQ(Game::Sound::AskManager::Asked()[0].reply, eTag("search_adventure"));
        task.Stop();
    }
}

TEST_F(AdventureTest, HealingComesBeforeBuffingBeforeAttackingBeforeLoot)
{
    // Bit i stands for entry i of subs below, so the two orders must stay the same. With kAttack |
    // kLoot, which is 12, entries 2 and 3 get answers and the attack must win.
    enum Found { kHeal = 1, kBuff = 2, kAttack = 4, kLoot = 8 };
    struct Case {
        int found;
        const char* current;
    };
    // Each row drops the winner of the row before, so the next in rank has to come forward, down
    // to plain walking when nothing is found.
    const Case cases[] = {
        {kHeal | kBuff | kAttack | kLoot, "HealEntityTask"},
        {kBuff | kAttack | kLoot, "BuffEntityTask"},
        {kAttack | kLoot, "AttackEntityTask"},
        {kLoot, "CollectLootTask"},
        {0, "WalkTask"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        SearchAdventureTask task;
        task.Init(hero, nullptr, nullptr);
        // The subtasks receive the address of this object, so setting its update result further
        // down changes what the running subtask answers.
        Game::AI::TaskAnswers found;
        found.candidates = {target};
        found.accepted = {target};
        Game::AI::BasicTask* subs[] = {&task.Heal(), &task.Buff(), &task.Attack(), &task.Loot()};
        for (int i = 0; i < 4; ++i)
            if (c.found & (1 << i))
                subs[i]->SetAnswers(&found);
        task.Start();
        EXPECT_EQ(task.Update(), TaskStatus::Working);
        ASSERT_NE(task.CurrentTask(), nullptr);
        EXPECT_STREQ(task.CurrentTask()->GetTypeName(), c.current);
        if (c.found) {
            // No look around once the turn is taken: its end ends the
            // expedition.
            found.update = TaskStatus::Failed;
            // The clock is moved by hand, as no scene step runs here. The same task name after the
            // failure shows that no lower-ranked find was taken up instead.
            eQuantImpl::current += 1000;
            EXPECT_EQ(task.Update(), TaskStatus::Failed);
            EXPECT_STREQ(task.CurrentTask()->GetTypeName(), c.current);
        } else {
            // With nothing found the walk is still the current task, so a path that is not found
            // must end the expedition as failed.
            mover->state = Game::AI::PathState_NotFound;
            EXPECT_EQ(task.Update(), TaskStatus::Failed);
            // The hero and its mover serve all rows, so the state is put back for whatever runs
            // next.
            mover->state = Game::AI::PathState_Working;
        }
        task.Stop();
    }
}

}  // namespace
