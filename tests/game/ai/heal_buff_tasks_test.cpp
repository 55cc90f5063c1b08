// The helping tasks: whom a healer heals and a unit buffs, how they serve
// their attacker, when they end, and their stored forms.
#include <gtest/gtest.h>

#include <string>

#include "../support/action_table.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "game/ai/ai_attacker.h"
#include "game/ai/ai_sensor.h"
#include "game/ai/tasks/tasks_buff_entity_task.h"
#include "game/ai/tasks/tasks_heal_entity_task.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "stored_id.h"
#include "support/sdl_text.h"
#include "../support/rpg_rows.h"

namespace {

using Game::Attacker;
using Game::AI::TaskStatus;
using Game::UnitActions::ActionAlignment;

// A healer at the origin with a "mend" (help) and a "bless" (buff), both
// at a ranged reach of 8, and fellows it sees.
class HelpingTasksTest : public testing::Test {
protected:
    HelpingTasksTest()
    {
        // Both on the healer and its own kingdom's units.
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
        // The actions are loaded before the healer is given them by name further down.
        actions.Load({ActionTable::Aligned("mend", "help", "attack", {"self", "ally_unit"}),
                      ActionTable::Aligned("bless", "buff", "attack", {"self", "ally_unit"})});
        // The "ideath" extender makes the healer count as living; Fellow leaves it out to make a
        // dead unit.
        healer = scene.Entity({"test_rpg", "test_attacker", "test_unit", "actionmanager", "test_recording_mover",
                               "test_entity_classes", "vhsensor", "health", "ideath", "test_nationality"});
        Homeland(healer, "north");
        Place(healer, 0, 0);
        auto* rpg = Game::Extender<Game::RPGModule>(healer);
        // The two reaches differ clearly, so a test can tell which one a pursuit uses: 1.5 hand to
        // hand, 8 at range.
        Game::Test::OwnRow(rpg).Distance.h2hDa = 1.5f;
        Game::Test::OwnRow(rpg).Distance.dstDa = 8.0f;
        // Healing depends on the class as well as on the action: without cleric or priest the
        // healer finds no patients.
        Game::Extender<Game::EntityClasses>(healer)->Add(eTag("cleric"));
        Game::UnitActions::ActionManager::Of(healer)->AddAction(eTag("mend"));
        Game::UnitActions::ActionManager::Of(healer)->AddAction(eTag("bless"));
        SetHealth(healer, 100.0f, 100.0f);
        attacker = Attacker::Get(healer);
    }
    // Whatever is placed here faces along +x. A target at (0, 1) is therefore a quarter turn to
    // the side of a healer at the origin.
    static void Place(xEntity::eEntity* entity, float x, float y)
    {
        const Vec3 at(x, y, 0.0f);
        const Vec3 dir(1.0f, 0.0f, 0.0f);
        entity->SetPlacement(&at, &dir);
    }
    static void SetHealth(xEntity::eEntity* entity, float current, float max)
    {
        auto* health = Game::Extender<Game::Health>(entity);
        health->SetMaxHealth(max);
        health->SetHealth(current, true);
    }
    // A fellow unit at (x, 0) with the health given; without a death it
    // counts as dead.
    xEntity::eEntity* Fellow(float x, float current, float max = 100.0f, bool alive = true)
    {
        xEntity::eEntity* fellow =
            alive ? scene.Entity({"test_unit", "health", "ideath", "test_nationality"})
                  : scene.Entity({"test_unit", "health", "test_nationality"});
        Homeland(fellow, "north");
        Place(fellow, x, 0);
        SetHealth(fellow, current, max);
        // The fellow goes straight into the list of the healer's sensor, so no quant has to pass
        // before it is seen, and distance plays no part in it.
        Seen().push_back(fellow);
        return fellow;
    }
    // This is the sensor's own list by reference; what a test appends is what the tasks read.
    std::vector<xEntity::eEntity*>& Seen()
    {
        return Game::Extender<Game::AI::Vision::Sensor>(healer)->Seen(Game::AI::Vision::Sensor::kFellows);
    }
    Game::AI::CandidateList Candidates(Game::AI::Task& task, Game::AI::StaticParams* params = nullptr)
    {
        // This runs the gathering of candidates alone, without the rating and choosing that
        // TryApply adds.
        Game::AI::CandidateList list;
        task.CollectCandidates(list, params);
        return list;
    }
    // The attacker's quant, then the task's step.
    TaskStatus Step(Game::AI::Task& task)
    {
        // The order matters: the task acts on the status the attacker has just worked out, such as
        // closing in or turning. The other way round it would act on the status of the quant
        // before.
        attacker->Update();
        return task.Update();
    }

    ExtenderScene scene;
    ActionTable actions;
    ReportRecorder reports;
    xEntity::eEntity* healer = nullptr;
    Attacker* attacker = nullptr;
};

TEST_F(HelpingTasksTest, AHealersPatientsAreTheWoundedFellowsItMayHeal)
{
    Game::AI::HealEntityTask task;
    task.Init(healer, nullptr, nullptr);
    // At 95 of 100 a fellow is still wounded, at 96 it no longer is, so the limit for healing lies
    // between the two.
    xEntity::eEntity* at95 = Fellow(5, 95.0f);
    Fellow(6, 96.0f);
    // Data that left no maximum: whole, never divided by.
    Fellow(7, 10.0f, 0.0f);
    Fellow(8, 10.0f, 100.0f, false);
    xEntity::eEntity* locked = Fellow(9, 10.0f);
    // A unit that cannot be interacted with is left out, however low its health.
    Game::Extender<Game::Unit>(locked)->canInteract = false;
    xEntity::eEntity* hall = Fellow(10, 10.0f);
    // The building extender is added after the fellow was seen; the task looks at the entity
    // itself and leaves it out for being a building.
    hall->ExtenderCreate("test_building");
    // The sensor's list may hold empty entries, and gathering has to step over them.
    Seen().push_back(nullptr);
    EXPECT_EQ(Candidates(task), Game::AI::CandidateList{at95});

    // Not a cleric nor a priest: nobody. A priest heals as a cleric does.
    auto* classes = Game::Extender<Game::EntityClasses>(healer);
    // The two classes are tried one after the other, never together, so each is shown to be enough
    // by itself.
    classes->Remove(eTag("cleric"));
    EXPECT_TRUE(Candidates(task).empty());
    classes->Add(eTag("priest"));
    EXPECT_EQ(Candidates(task), Game::AI::CandidateList{at95});
    // Without a helping action nobody either.
    Game::UnitActions::ActionManager::Of(healer)->RemoveAction(eTag("mend"));
    EXPECT_TRUE(Candidates(task).empty());
}

TEST_F(HelpingTasksTest, AWoundedHealerHealsItselfWithoutARoute)
{
    Game::AI::HealEntityTask task;
    task.Init(healer, nullptr, nullptr);
    SetHealth(healer, 40.0f, 100.0f);
    // The healer must be in its own list of fellows to become its own patient; the task does not
    // add it.
    Seen().push_back(healer);
    ASSERT_TRUE(task.TryApply(nullptr));
    EXPECT_EQ(task.Target(), healer);
    EXPECT_TRUE(task.ResetsPursuit());
    // Candidates rated 0 or below are tried as well.
    EXPECT_FALSE(task.RequiresPositiveAllure());
    // Just chosen and at 40 of 100, the healing still has its work before it.
    EXPECT_FALSE(task.IsAccomplished());
    // Enemies never take the healer from its patient.
    EXPECT_TRUE(task.IgnoresAttacker(Fellow(3, 100.0f)));
}

TEST_F(HelpingTasksTest, TheHealerPursuesFromItsRangedReachThenTurnsAndEndsAfterItsAction)
{
    xEntity::eEntity* patient = Fellow(30, 20.0f);
    // The choice is made by hand and given to Setup, so the search for candidates is bypassed and
    // the patient is certain.
    Game::AI::HealEntitySuccess chosen(1.0f, "HealEntityTask", patient);
    Game::AI::HealEntityTask task;
    task.Init(healer, nullptr, nullptr);
    task.Setup(nullptr, &chosen);
    task.Start();
    EXPECT_TRUE(attacker->Attacking());
    EXPECT_EQ(attacker->Alignment(), int32_t(ActionAlignment::Help));
    // The patient is 30 away and the reach is 8, so the first step has to start a pursuit, and it
    // locks the attacker while the healer walks.
    EXPECT_EQ(Step(task), TaskStatus::Working);
    ASSERT_EQ(task.CurrentTask(), &task.Pursuit());
    EXPECT_EQ(attacker->lockState, Attacker::kTaskLock);
    // The request for a fresh pursuit is used up once the pursuit has begun; left standing, it
    // would restart the walk at later steps.
    EXPECT_FALSE(task.ResetsPursuit());
    // The healer's own ranged reach alone, the sizes not added.
    EXPECT_EQ(task.Pursuit().Walk().Distance(), 8.0f);
    // The task is stored in the middle of its pursuit, so the sub-task has to appear beside the
    // target and the two flags.
    const std::string stored = xTest::Written([&](auto& w) { task.Store(w); });
    for (const char* key : {"{pursuetask", "{target 0x", "{is_finish 0}", "{resetpursuetask 0}"})
        EXPECT_NE(stored.find(key), std::string::npos) << key << "\n" << stored;

    // In reach but facing away: the turn, with the lock.
    task.ResetCurrentTask();
    attacker->lockState = 0;
    task.Setup(nullptr, &chosen);
    // At distance 1 the patient is well inside the reach of 8, but it lies along +y while the
    // healer faces +x.
    Place(patient, 0, 1.0f);
    EXPECT_EQ(Step(task), TaskStatus::Working);
    EXPECT_EQ(attacker->GetStatus(), Attacker::kTurn);
    EXPECT_EQ(task.CurrentTask(), &task.Turn());
    EXPECT_EQ(attacker->lockState, Attacker::kTaskLock);

    // The first finished action ends it, the patient still wounded.
    Game::NC_ActionFinished finished;
    finished.Prepare();
    // The notification goes directly to the task. It sets the finish flag at once, and the next
    // update reports the task done.
    task.OnNotify(finished);
    EXPECT_TRUE(task.IsFinish());
    EXPECT_EQ(task.Update(), TaskStatus::Done);
    // Stop disarms the attacker and clears both the target and the finish flag, so the same task
    // can be set up again from a clean state.
    task.Stop();
    EXPECT_FALSE(attacker->Attacking());
    EXPECT_EQ(task.Target(), nullptr);
    EXPECT_FALSE(task.IsFinish());
}

TEST_F(HelpingTasksTest, TheHealingEndsByThePatientsState)
{
    struct Case {
        const char* name;
        float current, max;
        bool dead, locked;
        TaskStatus status;
    } const cases[] = {
        {"whole", 100.0f, 100.0f, false, false, TaskStatus::Done},
        {"no maximum", 10.0f, 0.0f, false, false, TaskStatus::Done},
        {"dead", 10.0f, 100.0f, true, false, TaskStatus::Done},
        {"locked", 10.0f, 100.0f, false, true, TaskStatus::Failed},
        {"wounded", 10.0f, 100.0f, false, false, TaskStatus::Working},
    };
    for (const Case& c : cases) {
        // Patients of earlier rounds stay in the sensor's list. They do not matter, because the
        // target comes from Setup and not from a search.
        xEntity::eEntity* patient = Fellow(30, c.current, c.max, !c.dead);
        Game::Extender<Game::Unit>(patient)->canInteract = !c.locked;
        Game::AI::HealEntitySuccess chosen(1.0f, "HealEntityTask", patient);
        Game::AI::HealEntityTask task;
        task.Init(healer, nullptr, nullptr);
        task.Setup(nullptr, &chosen);
        task.Start();
        EXPECT_EQ(Step(task), c.status) << c.name;
        // All cases share one healer, so its attacker must be disarmed before the next round arms
        // it again.
        task.Stop();
    }
}

TEST_F(HelpingTasksTest, BuffTargetsAreLivingFellowsNeverBuildings)
{
    Game::AI::BuffEntityTask task;
    task.Init(healer, nullptr, nullptr);
    // Full health is no hindrance here, unlike for healing; the rest of the filter, dead, locked,
    // building or empty entry, is the same.
    xEntity::eEntity* whole = Fellow(5, 100.0f);
    xEntity::eEntity* hall = Fellow(6, 100.0f);
    hall->ExtenderCreate("test_building");
    Fellow(7, 100.0f, 100.0f, false);
    Game::Extender<Game::Unit>(Fellow(8, 100.0f))->canInteract = false;
    Seen().push_back(nullptr);
    EXPECT_EQ(Candidates(task), Game::AI::CandidateList{whole});
    // The healer still has its "mend", so what counts is an action of the buff alignment and not
    // just any helpful one.
    Game::UnitActions::ActionManager::Of(healer)->RemoveAction(eTag("bless"));
    EXPECT_TRUE(Candidates(task).empty());
}

TEST_F(HelpingTasksTest, ASelfBuffStartsFromItsOwnPositionWithoutASearch)
{
    // A position away from the origin makes the check on the path's point meaningful: a point left
    // at zero would not pass for (3, 4).
    Place(healer, 3, 4);
    Seen().push_back(healer);
    Game::AI::BuffEntityTask task;
    task.Init(healer, nullptr, nullptr);
    // The flag given here has to arrive in the task's own parameters, where it is read back as
    // isInfinity.
    Game::AI::BuffEntityStaticParams endless(true);
    ASSERT_TRUE(task.TryApply(&endless));
    EXPECT_EQ(task.Target(), healer);
    // For itself the unit needs no place to walk to: the path has no index, -1, its own position
    // as the point, and distance 0.
    EXPECT_EQ(task.Path().index, -1);
    EXPECT_EQ(task.Path().point, Vec3(3, 4, 0));
    EXPECT_EQ(task.Path().distance, 0.0f);
    EXPECT_TRUE(task.GetParams().isInfinity);
    EXPECT_TRUE(task.IgnoresAttacker(Fellow(1, 100.0f)));
}

TEST_F(HelpingTasksTest, TheBuffPursuesAndIsDoneWhenItsTargetDiesOnTheWay)
{
    xEntity::eEntity* target = Fellow(30, 100.0f);
    // The buff's choice carries a path as well as a target: the point to walk to, no index, and a
    // distance of 1.5.
    Game::AI::BuffEntitySuccess chosen(1.0f, "BuffEntityTask", Game::AI::PathInfo(Vec3(30, 0, 0), -1, 1.5f), target);
    Game::AI::BuffEntityTask task;
    task.Init(healer, nullptr, nullptr);
    task.Setup(nullptr, &chosen);
    task.Start();
    EXPECT_EQ(attacker->Alignment(), int32_t(ActionAlignment::Buff));
    EXPECT_EQ(Step(task), TaskStatus::Working);
    EXPECT_EQ(task.CurrentTask(), &task.Pursuit());
    EXPECT_EQ(attacker->lockState, Attacker::kTaskLock);
    // The task has not started its buff while it is still on the way.
    EXPECT_FALSE(task.IsStart());
    const std::string stored = xTest::Written([&](auto& w) { task.Store(w); });
    for (const char* key : {"{pursuetask", "{target 0x", "{info", "{isstart 0}", "{params", "{resetpursuetask 0}"})
        EXPECT_NE(stored.find(key), std::string::npos) << key << "\n" << stored;
    // The target dies without the attacker getting another quant, so the task itself has to notice
    // it. It ends as done, not as failed.
    Game::NC_Die().Send(target);
    EXPECT_EQ(task.Update(), TaskStatus::Done);
    task.Stop();
    EXPECT_FALSE(attacker->Attacking());
    EXPECT_EQ(task.Target(), nullptr);
}

TEST_F(HelpingTasksTest, ABuffLoadedWithoutItsSubTaskWaitsForTheAttacker)
{
    xEntity::eEntity* target = Fellow(30, 100.0f);
    Game::AI::BuffEntityTask task;
    task.Init(healer, nullptr, nullptr);
    // The text has no pursuit block, and the path is given by its point and distance as separate
    // keys. The target is named by its stored id and has to be resolved to the living entity.
    xTest::eTextReader in("{target " + StoredId(target->Id()) +
                          "} {resetpursuetask 0} {point 1 2 3} {pursuedistance 4} {isstart 1}");
    task.Load(in.reader);
    EXPECT_EQ(task.Target(), target);
    EXPECT_EQ(task.Path().point, Vec3(1, 2, 3));
    EXPECT_EQ(task.Path().distance, 4.0f);
    EXPECT_TRUE(task.IsStart());
    EXPECT_FALSE(task.ResetsPursuit());
    // Not armed: done. Armed and asking to close in: no sub-task, working.
    EXPECT_EQ(task.Update(), TaskStatus::Done);
    // Target and alignment are set first, then the attacker is started; from then on it counts as
    // armed.
    attacker->SetTarget(target, int32_t(ActionAlignment::Buff));
    attacker->Start();
    EXPECT_EQ(Step(task), TaskStatus::Working);
    // The target at 30 is beyond the reach of 8, so the attacker asks to close in. The task
    // reports working but runs no sub-task for it.
    EXPECT_EQ(attacker->GetStatus(), Attacker::kCloseIn);
    EXPECT_EQ(task.CurrentTask(), nullptr);
    // Disarming the attacker ends the task again, as in the check before it was armed.
    attacker->Stop();
    EXPECT_EQ(task.Update(), TaskStatus::Done);
}

}  // namespace
