// The game's task classes: made by class name, what Setup keeps, the stored
// form, the test seam and the least work the behaviour relies on.
#include <gtest/gtest.h>

#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "tests/support/setting_guard.h"

#include <memory>
#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_safety_params.h"
#include "game/ai/ai_sensor.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_answers.h"
#include "game/ai/tasks/tasks_attack_entity_in_zone_task.h"
#include "game/ai/tasks/tasks_casting_task.h"
#include "game/ai/tasks/tasks_go_safety_building_fear_task.h"
#include "game/ai/tasks/tasks_go_safety_building_task.h"
#include "game/ai/tasks/tasks_purchase_task.h"
#include "game/ai/tasks/tasks_random_walk_task.h"
#include "game/ai/tasks/tasks_sleep_task.h"
#include "game/ai/tasks/tasks_waiting_task.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "scene/entity/entity_extender_registry.h"
#include "stored_id.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"

namespace {

using Game::AI::TaskStatus;

// The names are in the order in which the factory lists them. The first test compares the two
// sequences element by element, so a class that is added, dropped or renamed must be changed here
// at the same place, or that test fails.
constexpr const char* kClasses[] = {
    "AttackEntityInZoneTask", "AttackEntityTask", "AttackQuest", "BuffEntityTask", "CastingTask",
    "CollectDutyTask", "CollectLootTask", "ExploreQuest", "GoHomeTask", "GoSafetyBuildingFearTask",
    "GoSafetyBuildingTask", "GuardTask", "HealEntityTask", "HuntingTask", "PatrolTask", "PayDutyTask",
    "ProtectEntityTask", "ProtectQuest", "PurchaseTask", "PursueTask", "RandomWalkTask", "RepairBuildingTask",
    "RotateTask", "SearchAdventureTask", "SleepTask", "StationaryAttackTask", "TheftTask", "UndergoTreatmentTask",
    "UseBuildingTask", "WaitingTask", "WalkTask", "WaypointBoldTask", "WaypointTimidTask",
};

// Runs the task's Store into a text writer and returns what was written. The tests search this
// text for single entries, feed it back to Load, and compare two tasks by it.
std::string Stored(const Game::AI::Task& task)
{
    return xTest::Written([&](xIo::xSdl::eWriter& writer) { task.Store(writer); });
}

// A notification of a bare code.
template <uint32_t Code>
struct Bare : xEntity::eNotifyCode<Bare<Code>, Code> {
    // The base depends on the template parameter, so Prepare is found only through this->.
    Bare() { this->Prepare(); }
};

// A condition that answers as told and keeps whom it was asked about.
struct Condition : Game::AI::ExitCondition, Game::AI::BreakCondition {
    // One override serves both bases, so the same type can be handed over as an exit or as a break
    // condition.
    bool Check(xEntity::eEntity* unit) override
    {
        // The unit is noted before the answer is given, so a refusal leaves its trace too and the
        // tests can tell "asked and said no" from "not asked".
        asked.push_back(unit);
        return answer;
    }
    bool answer = false;
    std::vector<xEntity::eEntity*> asked;
};

xEntity::eExtender* MakeBehaviour() { return new Game::AI::Behaviour; }
const xEntity::eFactoryEntry behaviourEntry("tasks_test_behaviour", &MakeBehaviour);

class TasksTest : public testing::Test {
protected:
    // The test framework builds the fixture anew for each test, so no entity is carried over from
    // one test to the next.
    ExtenderScene scene;
};

TEST_F(TasksTest, EveryClassIsMadeByItsNameWithItsOwnIdAndKeys)
{
    const auto& names = Game::AI::TaskFactory::instance->Names();
    // Both sides are copied into vectors of the same type, which makes a missing name, an extra
    // one and a changed order all show up as a difference.
    EXPECT_EQ(std::vector<string>(names.begin(), names.end()),
              std::vector<string>(std::begin(kClasses), std::end(kClasses)));
    for (const char* name : kClasses) {
        SCOPED_TRACE(name);
        // CreateTask hands back a bare pointer; the unique_ptr takes it over and deletes the task
        // at the end of the pass.
        std::unique_ptr<Game::AI::Task> task(Game::AI::CreateTask(name));
        // Has to be an ASSERT, since the lines below dereference the task.
        ASSERT_NE(task, nullptr);
        EXPECT_STREQ(task->GetId(), name);
        // Unlike the check of the text above, this compares addresses: the task must return the
        // very pointer that GetTaskId gives for the name, not merely an equal string. The type
        // name and the clone's id below are held to the same rule, which lets code compare ids as
        // pointers.
        EXPECT_EQ(task->GetId(), Game::AI::GetTaskId(name));
        EXPECT_EQ(task->GetTypeName(), task->GetId());
        EXPECT_EQ(std::string(task->GetNameKey()), std::string("#ai_") + name);
        std::unique_ptr<Game::AI::Task> clone(task->Clone());
        EXPECT_EQ(clone->GetId(), task->GetId());
    }
}

TEST_F(TasksTest, SetupKeepsCopiesOfTheParametersAndTheRecordOfItsKind)
{
    Game::AI::WaitingTask task;
    // A fresh wait has the stand time -1, as the end of this test shows, and doesn't validate with
    // it. Zero, set up below, is already enough.
    EXPECT_FALSE(task.Validate());
    {
        // The parameters and the record live in this inner block and are gone before the checks
        // that follow. A task that kept the pointers instead of copies would read dead objects
        // there.
        Game::AI::WaitingStaticParams params(0.0f);
        Game::AI::Success success(42.0f, "WaitingTask");
        task.Setup(&params, &success);
    }
    EXPECT_TRUE(task.Validate());
    EXPECT_EQ(task.GetParams().standTime, 0.0f);
    ASSERT_NE(task.GetSuccess(), nullptr);
    EXPECT_EQ(task.GetSuccess()->score, 42.0f);
    // A wait's copy takes its end, not its stand time.
    std::unique_ptr<Game::AI::Task> clone(task.Clone());
    // The original validates with a stand time of 0, so a clone that took this value over would
    // validate as well.
    EXPECT_FALSE(clone->Validate());
    // Parameters of another kind, or none, leave the defaults.
    Game::AI::ProtectEntityStaticParams other(1.0f, 2.0f, 3.0f);
    // Setup replaces what an earlier Setup left: the stand time of 0 doesn't survive parameters of
    // a foreign kind, and a null record removes the one with the score 42.
    task.Setup(&other, nullptr);
    EXPECT_FALSE(task.Validate());
    EXPECT_EQ(task.GetSuccess(), nullptr);
    task.Setup(nullptr, nullptr);
    EXPECT_EQ(task.GetParams().standTime, -1.0f);
}

TEST_F(TasksTest, TheBasePartIsStoredInItsBlockAndTheClassKeysBeside)
{
    // The walk needs a mover on its unit; this recording one gives out the handle that is looked
    // for in the stored text.
    xEntity::eEntity* unit = scene.Entity({"test_recording_mover"});
    Game::AI::RandomWalkTask walk;
    walk.Init(unit, nullptr, nullptr);
    // An idle task that was not started writes an empty base block and leaves out its distances
    // and its walk.
    EXPECT_EQ(Stored(walk), "{base}\r\n");
    walk.SetDistances(20.0f, 25.0f);
    walk.Start();
    const std::string text = Stored(walk);
    // The running walk's block (on the mover's handle 7), then the centre and
    // the distances.
    const std::string head = "{base {active}\r\n\t{status \"working\"}\r\n}\r\n{walktask {base {active}";
    const std::string tail = "{position 0 0}\r\n{mindistance 20}\r\n{maxdistance 25}\r\n";
    // The front and the end are compared by position, which fixes the order of the blocks. The
    // handle is merely searched for, because the text between the two isn't spelled out here.
    EXPECT_EQ(text.substr(0, head.size()), head) << text;
    EXPECT_NE(text.find("{path_handle 7}"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;

    Game::AI::RandomWalkTask loaded;
    // The added block is one that the task doesn't know. Load must step over it, nested content
    // included, and still restore the rest.
    xTest::eTextReader reader(text + "{unknown {deep 1}}");
    // This task was given no unit by Init, so its state, its distances and the running walk all
    // have to come from the text alone.
    loaded.Load(reader.reader);
    EXPECT_TRUE(loaded.IsActive());
    EXPECT_EQ(loaded.Status(), TaskStatus::Working);
    EXPECT_EQ(loaded.MinDistance(), 20.0f);
    EXPECT_EQ(loaded.MaxDistance(), 25.0f);
    EXPECT_TRUE(loaded.Walking());
    // Storing again must give the text from before the unknown block was added: known keys make
    // the round trip unchanged, and the foreign block is dropped.
    EXPECT_EQ(Stored(loaded), text);
    // Without "base" the task stays idle and inactive.
    Game::AI::RandomWalkTask bare;
    // A class key without the base block is still read, so the distance becomes 7 while the
    // activity and the status keep their starting values.
    xTest::eTextReader only("{maxdistance 7}");
    bare.Load(only.reader);
    EXPECT_FALSE(bare.IsActive());
    EXPECT_EQ(bare.Status(), TaskStatus::Idle);
    EXPECT_EQ(bare.MaxDistance(), 7.0f);
    walk.Stop();
}

TEST_F(TasksTest, AnswersStandInForTheTasksOwnCandidatesRecordsAndSteps)
{
    xEntity::eEntity* unit = scene.Entity({});
    xEntity::eEntity* near = scene.Entity({});
    xEntity::eEntity* far = scene.Entity({});
    Game::AI::AttackEntityInZoneTask task;
    task.Init(unit, nullptr, nullptr);
    Game::AI::TaskAnswers answers;
    answers.candidates = {far, near};
    // Both entities are offered but just one is accepted, so the record checked below can name no
    // one but near.
    answers.accepted = {near};
    answers.canInterrupt = false;
    // The task is given the address and reads the answers at each call. That is why the changes to
    // update and accepted further down work without a second SetAnswers, and why the answers must
    // stay alive while the task is asked.
    task.SetAnswers(&answers);
    Game::AI::AttackEntityInZoneStaticParams zone(true, Vec2(0.0f, 0.0f), 20.0f, 20.0f);
    // An ASSERT, because without an accepted candidate there would be no record to look into.
    ASSERT_TRUE(task.TryApply(&zone));
    // The zone was kept; the record is the accepted candidate's.
    EXPECT_EQ(task.GetParams().externalRadius, 20.0f);
    ASSERT_NE(task.GetSuccess(), nullptr);
    EXPECT_STREQ(task.GetSuccess()->taskName.c_str(), "AttackEntityInZoneTask");
    EXPECT_EQ(task.GetSuccess()->target.Target(), near);
    EXPECT_FALSE(task.CanInterrupt());

    task.Start();
    // No step has been set in the answers yet, and the started task reports that it is working.
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    answers.update = TaskStatus::Done;
    EXPECT_EQ(task.Update(), TaskStatus::Done);
    // None accepted: nothing changes.
    answers.accepted.clear();
    // A failed TryApply must not disturb the running task: it stays active although the candidate
    // it was started for is no longer accepted.
    EXPECT_FALSE(task.TryApply(&zone));
    EXPECT_TRUE(task.IsActive());
    task.Stop();
}

TEST_F(TasksTest, TheZoneAttackTakesNobodyWithoutAZone)
{
    // The zone's own candidates are in zone_attack_task_test.cpp; without
    // parameters of its kind nobody is offered.
    xEntity::eEntity* unit = scene.Entity({"vhsensor"});
    Game::AI::AttackEntityInZoneTask task;
    task.Init(unit, nullptr, nullptr);
    Game::AI::CandidateList candidates;
    // The sensor is there, so the empty list comes from the missing zone and not from a unit that
    // can't see.
    task.CollectCandidates(candidates, nullptr);
    EXPECT_TRUE(candidates.empty());
}

TEST_F(TasksTest, TheGatheringsEndFinishesTheCasting)
{
    Game::AI::CastingTask casting;
    casting.Init(scene.Entity({}), nullptr, nullptr);
    casting.Start();
    // A neighbouring code must leave the casting as it is; 89 is the one that frees it.
    Bare<88> other;
    casting.OnNotify(other);
    EXPECT_FALSE(casting.IsFree());
    Bare<89> over;
    casting.OnNotify(over);
    EXPECT_TRUE(casting.IsFree());
    // The notification itself just sets the task free. The end is reported by the next Update.
    EXPECT_EQ(casting.Update(), TaskStatus::Done);
    casting.Stop();
    // Stop takes the freedom back, so a casting that is started again doesn't count as finished
    // from the outset.
    EXPECT_FALSE(casting.IsFree());
}

TEST_F(TasksTest, SheltersLendTheBreakConditionToTheWayAndTheExitConditionToTheStay)
{
    xEntity::eEntity* unit = scene.Entity({"test_recording_mover"});
    xEntity::eEntity* building = scene.Entity({});
    // The bone serves as the building's door point, the goal of the way that the tasks take.
    ExtenderScene::Bones(building, {"door_p"});
    Game::AI::GoSafetyBuildingSuccess shelterIn(1.0f, "GoSafetyBuildingTask", building);
    Condition exit, stop;
    Game::AI::GoSafetyBuildingDynamicParams params(&exit, &stop);
    Game::AI::GoSafetyBuildingTask task;
    Game::AI::GoSafetyBuildingFearTask fear;
    // Both shelters share the same record, conditions and parameters, so everything the previous
    // pass left in them has to be reset first.
    for (Game::AI::Task* shelter : {static_cast<Game::AI::Task*>(&task), static_cast<Game::AI::Task*>(&fear)}) {
        SCOPED_TRACE(shelter->GetTypeName());
        exit.asked.clear();
        stop.asked.clear();
        // The previous pass ended with the break condition answering true. Left so, it would end
        // the second task at its first Update, where Working is expected.
        exit.answer = stop.answer = false;
        shelter->Init(unit, nullptr, nullptr);
        shelter->Setup(nullptr, &shelterIn);
        shelter->SetDynamicParams(&params);
        // The exit condition goes to the stay, the break condition to the
        // way.
        const auto lent = [&](const auto* typed) {
            // The casts below give null for a task that is not of the asked type, and null is
            // skipped. Each pass therefore checks the conditions through the type its task really
            // has.
            if (typed) {
                EXPECT_EQ(typed->GetExitCondition(), &exit);
                EXPECT_EQ(typed->GetBreakCondition(), &stop);
            }
        };
        lent(dynamic_cast<const Game::AI::GoSafetyBuildingTask*>(shelter));
        lent(dynamic_cast<const Game::AI::GoSafetyBuildingFearTask*>(shelter));
        shelter->Start();
        // On the way to the door only the break condition is asked, with
        // the unit; once it holds the use, and the task, end at once.
        EXPECT_EQ(shelter->Update(), TaskStatus::Working);
        stop.answer = true;
        // The bound of ten steps of 100 turns a task that ignores the break condition into a
        // failed check instead of an endless loop.
        for (int quant = 0; quant < 10 && shelter->Status() == TaskStatus::Working; ++quant) {
            scene.Step(100);
            shelter->Update();
        }
        EXPECT_EQ(shelter->Status(), TaskStatus::Done);
        // Without this the next comparison would prove nothing, since with no calls noted it would
        // set one empty list against another.
        ASSERT_FALSE(stop.asked.empty());
        // The expected list repeats the unit as often as the condition was asked, so a single call
        // with the building or with null would fail.
        EXPECT_EQ(stop.asked, std::vector<xEntity::eEntity*>(stop.asked.size(), unit));
        EXPECT_TRUE(exit.asked.empty());
        shelter->Stop();
    }
    // Stopped, the use forgets its building and its break condition; the
    // stay keeps the exit condition.
    EXPECT_EQ(task.Use().Building(), nullptr);
    EXPECT_EQ(task.GetBreakCondition(), nullptr);
    EXPECT_EQ(task.GetExitCondition(), &exit);
    // Set up again without conditions, the task keeps going.
    task.Setup(nullptr, &shelterIn);
    // Null parameters clear both conditions, including the exit condition that outlived Stop. The
    // Update below then has to manage without them.
    task.SetDynamicParams(nullptr);
    EXPECT_EQ(task.GetExitCondition(), nullptr);
    EXPECT_EQ(task.GetBreakCondition(), nullptr);
    task.Start();
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    task.Stop();
}

TEST_F(TasksTest, TheChosenTargetIsStoredAndAGoneOneIsSaidOnLoading)
{
    xEntity::eEntity* target = scene.Entity({});
    // The id in the form that the stored text uses, so it can be searched for literally.
    const std::string id = StoredId(target->Id());
    struct Case {
        const char* task;
        const char* key;
        // The case owns its record. It stays alive through the whole pass, past the Setup that is
        // given the bare pointer.
        std::unique_ptr<Game::AI::Success> record;
    };
    Case cases[] = {
        {"AttackEntityTask", "target",
         std::make_unique<Game::AI::AttackEntitySuccess>(1.0f, "AttackEntityTask", Game::AI::PathInfo(), target)},
        {"ProtectEntityTask", "target",
         std::make_unique<Game::AI::ProtectEntitySuccess>(1.0f, "ProtectEntityTask", target)},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.task);
        std::unique_ptr<Game::AI::Task> task(Game::AI::CreateTask(c.task));
        // Neither Init nor Start is called: the target comes from the record, and it is stored for
        // an idle task as well.
        task->Setup(nullptr, c.record.get());
        const std::string text = Stored(*task);
        const std::string entry = "{" + std::string(c.key) + " " + id + "}";
        EXPECT_NE(text.find(entry), std::string::npos) << text;
        // Read back: the same text; with an id of no entity, the console
        // says so and no target is kept.
        std::unique_ptr<Game::AI::Task> again(Game::AI::CreateTask(c.task));
        // The target entity still exists at this point, so its id is resolved and the second
        // Stored can write it again.
        xTest::eTextReader reader(text);
        again->Load(reader.reader);
        EXPECT_EQ(Stored(*again), text);
        // The warning level and the capture must both be in place before the stale text is loaded,
        // or the message would be missed.
        xTest::eSetting<int32_t> warnings("dbg_warning_level", 1);
        xTest::eConsoleCapture console;
        std::unique_ptr<Game::AI::Task> gone(Game::AI::CreateTask(c.task));
        // The id is written in hexadecimal; 0x7ff0 is 32752 in decimal.
        xTest::eTextReader stale("{" + std::string(c.key) + " 0x7ff0}");
        gone->Load(stale.reader);
        // The attack and the protection warn in their own words.
        if (std::string(c.task) == "AttackEntityTask" || std::string(c.task) == "ProtectEntityTask")
            EXPECT_NE(console.Text().find(Game::AI::AttackEntityTask::kTargetNotFound), std::string::npos)
                << console.Text();
        else
            EXPECT_EQ(console.Text(), std::string(c.task) + "::Load() <" + c.key + " not found, id 32752>.\n");
        // The unresolved id is not kept for later: the key is gone from the stored form
        // altogether.
        EXPECT_EQ(Stored(*gone).find(c.key), std::string::npos);
    }
}

TEST_F(TasksTest, ABuildingUsesBuildingIsStoredWithTheUseWhileTheUseRuns)
{
    xEntity::eEntity* unit = scene.Entity({"test_recording_mover"});
    xEntity::eEntity* building = scene.Entity({});
    ExtenderScene::Bones(building, {"door_p"});
    const std::string entry = "{buildingid " + StoredId(building->Id()) + "}";
    for (const char* id : {"GoSafetyBuildingTask", "GoSafetyBuildingFearTask", "PurchaseTask"}) {
        SCOPED_TRACE(id);
        std::unique_ptr<Game::AI::Success> record;
        if (std::string(id) == "PurchaseTask")
            record = std::make_unique<Game::AI::PurchaseSuccess>(1.0f, id, building);
        else
            record = std::make_unique<Game::AI::GoSafetyBuildingSuccess>(1.0f, id, building);
        std::unique_ptr<Game::AI::Task> task(Game::AI::CreateTask(id));
        task->Init(unit, nullptr, nullptr);
        // The record names the building, but naming it is not enough to have it stored; the use
        // that carries it begins with Start.
        task->Setup(nullptr, record.get());
        // Not started: no use, no building.
        EXPECT_EQ(Stored(*task).find("usebuildingtask"), std::string::npos) << Stored(*task);
        task->Start();
        const std::string text = Stored(*task);
        EXPECT_NE(text.find("{usebuildingtask"), std::string::npos) << text;
        EXPECT_NE(text.find(entry), std::string::npos) << text;
        std::unique_ptr<Game::AI::Task> again(Game::AI::CreateTask(id));
        // The unit is set before Load, because here the text brings back a running use that has to
        // work on a unit.
        again->Init(unit, nullptr, nullptr);
        xTest::eTextReader reader(text);
        again->Load(reader.reader);
        // Equal text means that the nested use and its building came back too, since both were
        // found in the text above.
        EXPECT_EQ(Stored(*again), text);
        task->Stop();
    }
}

}  // namespace
