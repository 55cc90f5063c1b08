// The attack task: how it serves its attacker's requests, its black-out,
// its name by mode, when a new enemy takes it from its target, and its
// stored form.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "../support/action_fighters.h"
#include "../support/action_table.h"
#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "../support/test_localizer.h"
#include "game/ai/ai_attacker.h"
#include "game/ai/ai_black_out.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_entity_classes.h"
#include "loombase/quant.h"
#include "support/sdl_text.h"
#include "../support/rpg_rows.h"

namespace {

using Game::Attacker;
using Game::AI::AttackEntityTask;
using Game::AI::TaskStatus;

// A fighter at the origin with a melee "slash" (reach 1.5) and a stand-in
// mover, and a target 30 away.
class AttackTaskTest : public testing::Test {
protected:
    // limitTime is a static that pursuits share, so its old value is kept here and put back by the
    // destructor; otherwise the short limit would leak into tests that run later.
    AttackTaskTest() : savedLimit_(Game::AI::PursueTask::limitTime)
    {
        // The slash is an attack on enemies: the target is one.
        NorthAgainstSouth();
        // The recording mover stands in for real walking: the fighter stays at the origin however
        // long a pursuit runs, so the distances in these tests change only through Place.
        fighter = scene.Entity({"test_rpg", "test_attacker", "test_unit", "actionmanager", "test_recording_mover",
                                "test_entity_classes", "test_nationality"});
        Homeland(fighter, "north");
        Place(fighter, 0, 0);
        auto* rpg = Game::Extender<Game::RPGModule>(fighter);
        // The reach and the angle tolerance go into the fighter's own row. 1.5 is also the
        // distance a pursuit later aims for, and 0.5 radians is about 29 degrees.
        Game::Test::OwnRow(rpg).Distance.h2hDa = 1.5f;
        Game::Test::OwnRow(rpg).Angle.h2hDa = 0.5f;
        actions.Load({ActionTable::Melee("slash")});
        Game::UnitActions::ActionManager::Of(fighter)->AddAction(eTag("slash"));
        target = scene.Entity({"test_unit", "test_nationality"});
        Homeland(target, "south");
        Place(target, 30, 0);
        attacker = Attacker::Get(fighter);
        task.Init(fighter, nullptr, nullptr);
        // A tenth of a second, so that one Step(200) is enough to make a pursuit give up.
        Game::AI::PursueTask::limitTime = 0.1f;
    }
    ~AttackTaskTest() override { Game::AI::PursueTask::limitTime = savedLimit_; }
    static void Place(xEntity::eEntity* entity, float x, float y)
    {
        // Every entity faces +x, so one placed at (0, 1.5) stands 90 degrees to the fighter's
        // side.
        const Vec3 at(x, y, 0.0f);
        const Vec3 dir(1.0f, 0.0f, 0.0f);
        entity->SetPlacement(&at, &dir);
    }
    // The target reaches the task through the success record and the mode through the params.
    // Setup has to come before Start, which begins on what Setup left.
    void Begin(int32_t mode = 1)
    {
        Game::AI::AttackEntityStaticParams params(false, false, mode);
        Game::AI::AttackEntitySuccess success(1.0f, "AttackEntityTask", Game::AI::PathInfo(), target);
        task.Setup(&params, &success);
        task.Start();
    }
    // The attacker's quant, then the task's step.
    TaskStatus Step(uint32_t ms = 0)
    {
        // The clock moves first, then the attacker judges its target, then the task reads that
        // verdict. With the last two swapped the task would act on the status of the step before.
        // Zero ms repeats the round at the same moment.
        eQuantImpl::current += ms;
        attacker->Update();
        return task.Update();
    }

    // Members are destroyed in reverse order, so the scene, declared first, outlives the task that
    // points at its entities.
    ExtenderScene scene;
    ActionTable actions;
    ReportRecorder reports;
    xEntity::eEntity* fighter = nullptr;
    xEntity::eEntity* target = nullptr;
    Attacker* attacker = nullptr;
    AttackEntityTask task;

private:
    float savedLimit_;
};

TEST_F(AttackTaskTest, WithoutTargetOrApproachItIsDoneAtOnce)
{
    // Started without a Setup, the task has no target to work on.
    task.Start();
    EXPECT_EQ(task.Update(), TaskStatus::Done);
    task.Stop();

    // Status 2 with no action for an approach: done, no pursuit.
    Begin();
    // The attacker is updated by hand instead of through Step, so that the slash can be taken away
    // between its verdict and the task's update. The status still says close in, but there is no
    // longer an action to take an approach distance from.
    attacker->Update();
    ASSERT_EQ(attacker->GetStatus(), Attacker::kCloseIn);
    Game::UnitActions::ActionManager::Of(fighter)->RemoveAction(eTag("slash"));
    EXPECT_EQ(task.Update(), TaskStatus::Done);
    EXPECT_EQ(task.CurrentTask(), nullptr);
    // The lock is taken for a pursuit; as none began, it must not be left set.
    EXPECT_EQ(attacker->lockState, 0u);
}

TEST_F(AttackTaskTest, APursuitThatGivesUpEndsAtOnceOrAfterTheBlackOut)
{
    Begin();
    EXPECT_TRUE(attacker->Attacking());
    // At 30 away with a reach of 1.5 the attacker asks to close in, and the task answers with its
    // pursuit.
    EXPECT_EQ(Step(), TaskStatus::Working);
    EXPECT_EQ(task.CurrentTask(), &task.Pursuit());
    EXPECT_EQ(attacker->lockState, Attacker::kTaskLock);
    EXPECT_NEAR(task.Path().distance, 1.5f, 0.01f);
    // 200 ms is past the limit of 100 ms. The fighter has no black-out yet, so giving up ends the
    // task in the same step.
    EXPECT_EQ(Step(200), TaskStatus::Done);
    task.Stop();
    EXPECT_FALSE(attacker->Attacking());

    // From here the fighter has a pause of 3 seconds, and the same give-up must lead to waiting
    // instead of the end.
    auto* pause = static_cast<Game::BlackOut*>(xEntity::eProperty::E_Create("black_out"));
    pause->time = 3.0f;
    fighter->CreateProperties()->E_Add(pause);
    ASSERT_EQ(&Game::GetBlackOut(fighter), pause);
    Begin();
    Step();
    // The pursuit has given up and its subtask is gone, yet the task goes on working: it is
    // waiting out the pause.
    EXPECT_EQ(Step(200), TaskStatus::Working);
    EXPECT_EQ(task.CurrentTask(), nullptr);
    // 2999 ms still waits and one more makes 3000, so the task ends exactly at the deadline. The
    // deadline is then cleared to 0, which means that none is running.
    EXPECT_EQ(Step(2999), TaskStatus::Working);
    EXPECT_EQ(Step(1), TaskStatus::Done);
    EXPECT_EQ(task.BlackOutDeadline(), 0u);
}

TEST_F(AttackTaskTest, InReachItTurnsAndAClericStopsAfterItsAction)
{
    // Within reach but 90 degrees, about 1.57 radians, to the side: beyond the tolerance of 0.5,
    // so the answer is a turn and not a blow.
    Place(target, 0, 1.5f);
    Begin();
    EXPECT_EQ(Step(), TaskStatus::Working);
    EXPECT_EQ(task.CurrentTask(), &task.Turn());
    const std::string stored = xTest::Written([&](auto& w) { task.Store(w); });
    EXPECT_NE(stored.find("{rotatetask"), std::string::npos) << stored;

    // The class is added while the turn is running. The notice of a finished action only marks the
    // task as finished; Done is reported by the next update.
    Game::Extender<Game::EntityClasses>(fighter)->Add(eTag("cleric"));
    Game::NC_ActionFinished finished;
    finished.Prepare();
    task.OnNotify(finished);
    EXPECT_TRUE(task.IsFinish());
    EXPECT_EQ(task.Update(), TaskStatus::Done);
}

TEST_F(AttackTaskTest, TheNameFollowsTheMode)
{
    TestLocalizer texts(TestLocalizer::kCurrent);
    texts.Set("#ai_AttackDefenceTask", "Defending");
    texts.Set("#ai_AttackEntityTask_name", "Attacking");
    // Mode 3 alone of these takes the defence text; 0 and 2 share the general one.
    const std::pair<int, const char*> cases[] = {{3, "Defending"}, {0, "Attacking"}, {2, "Attacking"}};
    for (const auto& [mode, name] : cases) {
        Begin(mode);
        EXPECT_EQ(task.GetName(), name) << mode;
        task.Stop();
    }
}

TEST_F(AttackTaskTest, AFarTargetGivesWayToANearEnemy)
{
    // Both newcomers have an action manager but no action, so they count as unarmed until one is
    // given the slash.
    xEntity::eEntity* near = scene.Entity({"test_unit", "actionmanager"});
    Place(near, 10, 0);
    xEntity::eEntity* farther = scene.Entity({"test_unit", "actionmanager"});
    Place(farther, 40, 0);
    Begin();
    // The target 30 away: a near enemy takes the unit from it, a far one
    // only when the target is unarmed and it is armed.
    EXPECT_TRUE(task.HandlesAttacker(nullptr));
    // True means that the task keeps its fight, false that the unit is free to turn to the
    // newcomer. The present target is no newcomer.
    EXPECT_TRUE(task.HandlesAttacker(target));
    EXPECT_FALSE(task.HandlesAttacker(near));
    EXPECT_TRUE(task.HandlesAttacker(farther));
    Game::UnitActions::ActionManager::Of(farther)->AddAction(eTag("slash"));
    EXPECT_FALSE(task.HandlesAttacker(farther));
    // With the target at 5, the enemy at 10 no longer draws the unit away.
    Place(target, 5, 0);
    EXPECT_TRUE(task.HandlesAttacker(near));
}

TEST_F(AttackTaskTest, TheBlackOutLeftIsStoredAndReadBack)
{
    Begin();
    Step();
    const std::string text = xTest::Written([&](auto& w) { task.Store(w); });
    for (const char* key : {"{pursuetask", "{target 0x", "{info", "{params", "{is_finish 0}", "{resetpursuetask 0}",
                            "{timer 0}"})
        EXPECT_NE(text.find(key), std::string::npos) << key << "\n" << text;
    // A missing base block fails here too, since npos is not less than any position.
    EXPECT_LT(text.find("{base"), text.find("{pursuetask"));

    AttackEntityTask loaded;
    loaded.Init(fighter, nullptr, nullptr);
    // The ten characters of the search text are skipped and one hex digit is taken, so the
    // target's id must stay below 16 for this to name the right entity.
    xTest::eTextReader in("{target 0x" + std::string(text.substr(text.find("{target 0x") + 10, 1)) +
                          "} {timer 2.5} {point 1 2 3} {pursuedistance 4} {isstart 1} {level 2}");
    loaded.Load(in.reader);
    EXPECT_EQ(loaded.Target(), target);
    // The file holds the seconds left, not a moment: 2.5 becomes a deadline 2500 ms after the
    // present clock.
    EXPECT_EQ(loaded.BlackOutDeadline(), eQuantImpl::current + 2500);
    EXPECT_EQ(loaded.Path().point, Vec3(1, 2, 3));
    EXPECT_EQ(loaded.Path().distance, 4.0f);
}

// The black-out's stored seconds: stored, loaded and stored again to one
// text, to the millisecond within the clock's reach and the bound beyond it.
TEST_F(AttackTaskTest, TheStoredBlackOutReadsBackToTheSameText)
{
    // 3000000.7 s would be 3000000700 ms, beyond the signed 32-bit limit of 2147483647. Floats
    // near there lie 0.25 apart, and 2147483.5 is the last that fits. 16777217 ms is one more than
    // 2^24, which a float cannot hold as milliseconds; its text is left open and only the round
    // trip is checked.
    const struct {
        const char* stored;
        int32_t ms;  // the deadline from now
        const char* again;
    } cases[] = {
        {"3000000.7", 2147483500, "{timer 2147483.5}"}, {"1000000", 1000000000, "{timer 1e+06}"},
        {"-3000000.7", -2147483500, "{timer -2147483.5}"}, {"16777.217", 16777217, nullptr},
        {"2.5", 2500, "{timer 2.5}"},
    };
    for (const auto& c : cases) {
        AttackEntityTask loaded;
        loaded.Init(fighter, nullptr, nullptr);
        xTest::eTextReader in(std::string("{timer ") + c.stored + "}");
        loaded.Load(in.reader);
        // The unsigned difference wraps for a deadline in the past; the cast turns it back into a
        // negative number.
        EXPECT_EQ(int32_t(loaded.BlackOutDeadline() - eQuantImpl::current), c.ms) << c.stored;
        const std::string once = xTest::Written([&](auto& w) { loaded.Store(w); });
        const size_t at = once.find("{timer ");
        ASSERT_NE(at, std::string::npos) << once;
        const std::string timer = once.substr(at, once.find('}', at) + 1 - at);
        if (c.again != nullptr) {
            EXPECT_EQ(timer, c.again) << c.stored;
        }
        AttackEntityTask reloaded;
        reloaded.Init(fighter, nullptr, nullptr);
        // Only the timer block is read back, and the clock stands still in between, so the two
        // deadlines can be compared directly.
        xTest::eTextReader again(timer);
        reloaded.Load(again.reader);
        EXPECT_EQ(reloaded.BlackOutDeadline(), loaded.BlackOutDeadline()) << c.stored;
        const std::string twice = xTest::Written([&](auto& w) { reloaded.Store(w); });
        EXPECT_EQ(twice.substr(twice.find("{timer "), timer.size()), timer) << c.stored;
    }
}

}  // namespace
