// The task base and its holder: naming, start and stop, the current task,
// target choice and the stored base part.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "../support/test_localizer.h"
#include "game/ai/ai_target_manager.h"
#include "game/ai/tasks/tasks_waiting_task.h"
#include "game/utility/utility_describe.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "test_task.h"

// The text equals the id of the game's own waiting task, but it is a separate array with its own
// address. Ids are compared by pointer, so the two are different ids, while the localizer keys
// built from the text are the same.
const char TestTask::kId[] = "WaitingTask";

namespace {

using Game::AI::TaskStatus;

// Allures by candidate; 0 for the others.
class StubTargetManager : public Game::AI::TargetManager {
public:
    // Keeps the pointer it was asked with, not a copy of the text, so a test can check that the
    // task passed its own id. A candidate missing from the map rates 0, which is how the tests
    // make one that is skipped.
    float GetAllure(const char* taskType, xEntity::eEntity* target) override
    {
        asked = taskType;
        const auto found = allures.find(target);
        return found == allures.end() ? 0.0f : found->second;
    }
    void RIX_Handle() override {}
    void Load(xIo::xSdl::eReader&) override {}
    void Store(xIo::xSdl::eWriter&) const override {}

    std::map<xEntity::eEntity*, float> allures;
    const char* asked = nullptr;
};

class TaskTest : public testing::Test {
protected:

    // A unit of the prototype "knight".
    xEntity::eEntity* Knight()
    {
        // The prototype name is part of the first localizer key that a task tries,
        // "#ai_WaitingTask_knight_name".
        xEntity::eEntity* unit = scene.Entity({});
        unit->RawId(xEntity::xRaw::eId("knight"));
        return unit;
    }

    ExtenderScene scene;
    TestLocalizer texts{TestLocalizer::kCurrent};
};

TEST_F(TaskTest, TheNameIsTheUnitsKeyThenTheGenericKeyThenTheEmptyName)
{
    struct Case {
        std::map<std::string, std::string> keys;
        std::string name;
    };
    // The rows take away one key at a time: with both, the unit's key wins; with one, the generic
    // text; with none, the fixed empty name.
    const Case cases[] = {
        {{{"#ai_WaitingTask_knight_name", "Keeping watch"}, {"#ai_WaitingTask_name", "Waiting"}}, "Keeping watch"},
        {{{"#ai_WaitingTask_name", "Waiting"}}, "Waiting"},
        {{}, "Empty task name ..."},
    };
    for (const Case& c : cases) {
        // Takes over from the fixture's localizer for one row, so the keys of one row are not seen
        // by the next. They are set before Init because the name is looked up there.
        TestLocalizer local(TestLocalizer::kCurrent);
        for (const auto& [key, text] : c.keys)
            local.Set(key, text);
        TestTask task;
        task.Init(Knight(), nullptr, nullptr);
        EXPECT_EQ(task.GetName(), c.name);
        EXPECT_EQ(task.calls, std::vector<std::string>{"OnInit"});
    }
    // Without an owner the name stays empty.
    TestTask bare;
    // The fixed empty name is also a product of the lookup, so without an owner not even that is
    // set.
    bare.Init(nullptr, nullptr, nullptr);
    EXPECT_EQ(bare.GetName(), "");
}

TEST_F(TaskTest, StartingAnActiveTaskIsToldAndRestartsItAnInvalidOneStartsAfterItsLine)
{
    xEntity::eEntity* unit = Knight();
    TestTask task;
    task.Init(unit, nullptr, nullptr);
    // Drops the OnInit entry, so the list below holds only what the two starts caused.
    task.calls.clear();
    xTest::eConsoleCapture console;
    task.Start();
    EXPECT_TRUE(task.IsActive());
    EXPECT_EQ(console.Text(), "");
    // Starting again is reported but not refused: the running task is aborted and stopped first,
    // then started anew.
    task.Start();
    const std::string actor = "Actor " + std::to_string(unsigned(unit->ActorId()));
    EXPECT_EQ(console.Text(), actor + ". Incorrect starting task: WaitingTask (task active).\n");
    // The first OnStart belongs to the first call, the other three to the second. OnAbort comes
    // before OnStop because the task was still working.
    EXPECT_EQ(task.calls, (std::vector<std::string>{"OnStart", "OnAbort", "OnStop", "OnStart"}));
    EXPECT_TRUE(task.IsActive());
    EXPECT_EQ(task.Status(), TaskStatus::Working);

    console.Clear();
    task.Stop();
    task.Stop();  // not active: nothing
    EXPECT_EQ(task.Status(), TaskStatus::Idle);
    task.valid = false;
    // A failed validation only writes its line; the task becomes active all the same, so the
    // caller cannot take a start as proof of valid parameters.
    task.Start();
    EXPECT_EQ(console.Text(), actor + ". Incorrect starting task: WaitingTask <validate is fail>.\n");
    EXPECT_TRUE(task.IsActive());
}

TEST_F(TaskTest, SetCurrentTaskReportsANullTaskAndStopsAnActiveOneBeforeTheNext)
{
    ReportRecorder reports;
    xEntity::eEntity* unit = Knight();
    TestTask first;
    TestTask second;
    first.Init(unit, nullptr, nullptr);
    second.Init(unit, nullptr, nullptr);
    Game::AI::TaskManager holder;

    holder.SetCurrentTask(&first);
    EXPECT_EQ(holder.CurrentTask(), &first);
    // A null task is refused before anything is touched: the first one stays current and goes on
    // working. Emptying the holder is the job of ResetCurrentTask.
    holder.SetCurrentTask(nullptr);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0],
              "AI/TaskManager/TaskManager(58) : Incorrect set current task. Expression failed: newTask != NULL");
    EXPECT_EQ(holder.CurrentTask(), &first);
    EXPECT_TRUE(first.IsActive());

    // Cleared here so that the list shows just what the change of task does to the first one.
    first.calls.clear();
    // Despite its wording the report does not block the change: the first task is aborted and
    // stopped, then the second becomes current and starts.
    holder.SetCurrentTask(&second);
    ASSERT_EQ(reports.lines.size(), 2u);
    EXPECT_EQ(reports.lines[1], "AI/TaskManager/TaskManager(63) : " + Utility::DescribeEntity(unit) +
                                    " - Cannot set current task \"WaitingTask\", another task \"WaitingTask\" still "
                                    "active.: expression failed: currentTask == NULL || !currentTask->IsActive()");
    EXPECT_EQ(first.calls, (std::vector<std::string>{"OnAbort", "OnStop"}));
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());

    // Stops the task as well as forgetting it, so no task is left active without a holder.
    holder.ResetCurrentTask();
    EXPECT_EQ(holder.CurrentTask(), nullptr);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TaskTest, TheCurrentTaskNameIsTheDeepestActiveNamedOne)
{
    Game::AI::TaskManager holder;
    // A holder without a current task answers with the same text that a task gets when no key is
    // known.
    EXPECT_EQ(holder.GetCurrentTaskName(), "Empty task name ...");
    TestTask outer;
    TestTask inner;
    // The order matters: the name is fetched in Init, so the inner task misses the key that is set
    // on the next line, and the outer one finds it.
    inner.Init(Knight(), nullptr, nullptr);  // no key known: the empty name
    texts.Set("#ai_WaitingTask_name", "Waiting");
    outer.Init(Knight(), nullptr, nullptr);
    holder.SetCurrentTask(&outer);
    EXPECT_EQ(holder.GetCurrentTaskName(), "Waiting");
    // A sub-task without a name of its own is passed over.
    outer.SetCurrentTask(&inner);
    // The inner task is the deepest active one, but it has only the fixed empty name, so the
    // search stays with the outer one.
    EXPECT_EQ(holder.GetCurrentTaskName(), "Waiting");
    // The outer task is still the holder's current one, but it is no longer active, and an
    // inactive task gives no name.
    outer.Stop();
    EXPECT_EQ(holder.GetCurrentTaskName(), "Empty task name ...");
}

TEST_F(TaskTest, WithoutATargetManagerCandidatesRunInListOrderAt100)
{
    TestTask task;
    task.Init(Knight(), nullptr, nullptr);
    xEntity::eEntity* a = scene.Entity({});
    xEntity::eEntity* b = scene.Entity({});
    xEntity::eEntity* c = scene.Entity({});
    task.offered = {a, b, c};
    // The first candidate is declined, the second taken, and the third would be accepted too but
    // is not reached.
    task.accepted = {b, c};
    // The result belongs to the caller, who has to delete it.
    std::unique_ptr<Game::AI::Success> found(task.FindSuccess(nullptr));
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(task.tried.size(), 2u);
    EXPECT_EQ(task.tried[0].candidate, a);
    EXPECT_EQ(task.tried[1].candidate, b);
    // Without a manager there is nothing to rank by, so each candidate gets 100, and the result
    // takes that as its score.
    EXPECT_EQ(task.tried[0].allure, 100.0f);
    EXPECT_EQ(found->score, 100.0f);
}

TEST_F(TaskTest, WithATargetManagerAllureRanksAndZeroIsSkippedUnlessAllowed)
{
    StubTargetManager manager;
    xEntity::eEntity* zero = scene.Entity({});
    xEntity::eEntity* low = scene.Entity({});
    xEntity::eEntity* tieFirst = scene.Entity({});
    xEntity::eEntity* tieSecond = scene.Entity({});
    // A rating that is no number (data can make one) ranks last.
    xEntity::eEntity* nan = scene.Entity({});
    // The candidate named zero is left out on purpose, since the stub rates missing ones 0. NaN
    // compares false with everything, so a plain sort by allure would have no valid order for it.
    manager.allures = {{low, 1.0f}, {tieFirst, 5.0f}, {tieSecond, 5.0f}, {nan, std::nanf("")}};
    struct Case {
        bool positive;
        std::vector<xEntity::eEntity*> tried;
    };
    // With the positive flag set, 0 and NaN are both skipped. Without it they are tried too, 0
    // before NaN. The equal ratings of 5 keep the order in which they were offered.
    const Case cases[] = {
        {true, {tieFirst, tieSecond, low}},
        {false, {tieFirst, tieSecond, low, zero, nan}},
    };
    for (const Case& c : cases) {
        TestTask task;
        task.Init(Knight(), nullptr, &manager);
        task.positiveAllure = c.positive;
        // Offered with the worst first, so the order of the tries can only come from the ranking.
        task.offered = {nan, zero, low, tieFirst, tieSecond};
        std::unique_ptr<Game::AI::Success> found(task.FindSuccess(nullptr));
        // No candidate is accepted, so the search has to go through the whole ranking, and the
        // list of tries shows it in full.
        EXPECT_EQ(found, nullptr);
        std::vector<xEntity::eEntity*> tried;
        for (const auto& t : task.tried)
            tried.push_back(t.candidate);
        EXPECT_EQ(tried, c.tried) << c.positive;
        // Compares the pointers, not the texts: the manager must be given the task's own id.
        EXPECT_EQ(manager.asked, TestTask::kId);
    }
    // The first accepted in allure order wins, with its allure.
    TestTask task;
    task.Init(Knight(), nullptr, &manager);
    task.offered = {zero, low, tieFirst, tieSecond};
    // The low one is accepted as well, but the ranking reaches tieSecond with 5 before it gets to
    // 1. The other 5 is tried first and declined.
    task.accepted = {low, tieSecond};
    std::unique_ptr<Game::AI::Success> found(task.FindSuccess(nullptr));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(task.tried.back().candidate, tieSecond);
    EXPECT_EQ(found->score, 5.0f);
}

TEST_F(TaskTest, TargetSearchWithoutOwnerOrCandidatesGivesNothing)
{
    xTest::eConsoleCapture console;
    TestTask task;
    // Called before Init, so there is neither an owner nor a name, and the message shows empty
    // quotes.
    EXPECT_EQ(task.FindSuccess(nullptr), nullptr);
    EXPECT_EQ(console.Text(), "Can't find owner, task \"\".\n");
    task.Init(Knight(), nullptr, nullptr);
    // An owner with no candidates is a normal case: null again, but no message.
    EXPECT_EQ(task.FindSuccess(nullptr), nullptr);
    EXPECT_TRUE(task.tried.empty());
    // TryApply without a target changes nothing.
    task.Start();
    // The search comes before the stop, so a task that finds no target keeps running as it was.
    EXPECT_FALSE(task.TryApply(nullptr));
    EXPECT_TRUE(task.IsActive());
    // With one, the task is stopped and set up with it.
    task.offered = {Knight()};
    task.accepted = {task.offered[0]};
    task.calls.clear();
    EXPECT_TRUE(task.TryApply(nullptr));
    // The old run is ended before Setup takes the new target. No OnStart follows: starting the
    // task again is left to the caller.
    EXPECT_EQ(task.calls, (std::vector<std::string>{"OnAbort", "OnStop", "Setup"}));
    // The score found by the search is handed on to Setup, 100 because there is no manager.
    EXPECT_EQ(task.setupScore, 100.0f);
}

TEST_F(TaskTest, AChoiceInsideAnotherKeepsTheOuterCandidates)
{
    TestTask outer;
    TestTask inner;
    outer.Init(Knight(), nullptr, nullptr);
    inner.Init(Knight(), nullptr, nullptr);
    xEntity::eEntity* a = scene.Entity({});
    xEntity::eEntity* b = scene.Entity({});
    outer.offered = {a, b};
    outer.accepted = {b};
    // The inner list is longer than the outer one, so a list shared between the two searches would
    // show up as wrong outer candidates.
    inner.offered = {scene.Entity({}), scene.Entity({}), scene.Entity({})};
    // Runs a whole inner search in the middle of each outer try. It accepts nothing and returns
    // null, which delete allows.
    outer.onTry = [&] { delete inner.FindSuccess(nullptr); };
    std::unique_ptr<Game::AI::Success> found(outer.FindSuccess(nullptr));
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(outer.tried.size(), 2u);
    EXPECT_EQ(outer.tried[1].candidate, b);
    // Three inner candidates for each of the two outer tries.
    EXPECT_EQ(inner.tried.size(), 6u);
}

TEST_F(TaskTest, ChooseBestTaskKeepsTheHighestScoreAndTheFirstOfEqualOnes)
{
    StubTargetManager manager;
    xEntity::eEntity* target = scene.Entity({});
    manager.allures = {{target, 7.0f}};
    TestTask none;
    // The first two of the three tasks with the same target are there for contrast: one accepts
    // nothing, and this one ties at 7 with the next.
    TestTask first;
    TestTask second;
    for (TestTask* task : {&none, &first, &second}) {
        task->Init(Knight(), nullptr, &manager);
        task->offered = {target};
    }
    first.accepted = second.accepted = {target};
    Game::AI::TaskManager holder;
    // A value that cannot be an index, to tell a written index from one left alone.
    int index = -5;
    std::unique_ptr<Game::AI::Success> best(holder.ChooseBestTask({{nullptr, &none}, {nullptr, &first}, {nullptr, &second}}, index));
    ASSERT_NE(best, nullptr);
    // The index counts all entries of the list, including the task at 0 that found nothing. The
    // tie at 7 does not move it on to 2.
    EXPECT_EQ(index, 1);
    index = -5;
    EXPECT_EQ(holder.ChooseBestTask({{nullptr, &none}}, index), nullptr);
    // With no success the index is not written, so a caller has to look at the result before using
    // it.
    EXPECT_EQ(index, -5);
}

TEST_F(TaskTest, TheBasePartStoresActiveAndStatusOnlyWhenSet)
{
    TestTask task;
    // A new task is inactive and idle, and neither state is written, so loading such a text leaves
    // both at their defaults.
    EXPECT_EQ(xTest::Written([&](auto& w) { task.Store(w); }), "");
    task.Init(Knight(), nullptr, nullptr);
    task.Start();
    // Set after Start, because starting puts the status to Working.
    task.Status(TaskStatus::Done);
    const std::string text = xTest::Written([&](auto& w) { task.Store(w); });
    // The key has no value; being there is what marks the task active.
    EXPECT_NE(text.find("{active}"), std::string::npos) << text;
    EXPECT_NE(text.find("{status \"done\"}"), std::string::npos) << text;

    TestTask loaded;
    xTest::eTextReader reader(text);
    loaded.Load(reader.reader);
    // Loading restores the flag without an Init or a Start, so the loaded task is active while it
    // has no owner yet.
    EXPECT_TRUE(loaded.IsActive());
    EXPECT_EQ(loaded.Status(), TaskStatus::Done);

    // An unknown status is reported and the status kept.
    ReportRecorder reports;
    // Read into the task that is already Done, so a status reset by the bad text would be noticed.
    xTest::eTextReader odd("{status \"sleeping\"}");
    loaded.Load(odd.reader);
    EXPECT_EQ(loaded.Status(), TaskStatus::Done);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "AI/Task/Task(210) : Task::Load() <unknown status \"sleeping\">.");
    // A clone carries active and status.
    std::unique_ptr<Game::AI::Task> clone(loaded.Clone());
    EXPECT_TRUE(clone->IsActive());
    EXPECT_EQ(clone->Status(), TaskStatus::Done);
}

TEST_F(TaskTest, TasksAreMadeByClassNameAndTheirIdsComparedByPointer)
{
    ReportRecorder reports;
    // The factory knows only the name, and the game's own class answers to it, not the test's
    // class with the same text.
    std::unique_ptr<Game::AI::Task> task(Game::AI::CreateTask("WaitingTask"));
    ASSERT_NE(task, nullptr);
    // Both sides are pointers, so equality means the very same id and not just the same text.
    EXPECT_EQ(task->GetId(), Game::AI::WaitingTask::kId);
    EXPECT_EQ(Game::AI::GetTaskId("WaitingTask"), Game::AI::WaitingTask::kId);
    // The same text at another address is another id.
    EXPECT_NE(Game::AI::GetTaskId("WaitingTask"), TestTask::kId);
    // An unknown name gives null when only the id is asked for, while making a task of it throws.
    EXPECT_EQ(Game::AI::GetTaskId("Nope"), nullptr);
    EXPECT_THROW(Game::AI::CreateTask("Nope"), Game::AI::TaskFactory::EClassNotFound);
    {
        // A second class of a held name is reported and left out.
        const Game::AI::TaskRegistratorOf<TestTask> twice;
        // The registrator lives only in this block. It is refused while the name is held, and the
        // report names the class that was turned away.
        ASSERT_EQ(reports.lines.size(), 1u);
        EXPECT_EQ(reports.lines[0], "AI/TaskManager/TaskRegistrator(31) : Class WaitingTask already registered with "
                                    "alias TestTask");
    }
    // The game's class keeps the name.
    EXPECT_EQ(Game::AI::GetTaskId("WaitingTask"), Game::AI::WaitingTask::kId);
}

}  // namespace
