// Quest conditions and reactions: their code in the quest threads, the
// checks of empty and broken conditions, and a reaction that waits.
#include <gtest/gtest.h>

#include <memory>

#include "game/questmanagement/questmanagement_quest_threads.h"
#include "game/questmanagement/questmanagement_quest_wrappers.h"
#include "scene/helper/helper_script_command_simple.h"
#include "scene/helper/helper_script_commands.h"
#include "scene/helper/helper_script_condition.h"
#include "scene/helper/helper_script_term_builtins.h"
#include "tests/game/questmanagement/quest_probes.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"

namespace {

using Game::QuestThreads;
using Game::ScriptQuestActionWrapper;
using Game::ScriptQuestConditionWrapper;
using QuestProbes::Expr;

class QuestThreadsTest : public testing::Test {
protected:
    // Registers the test keywords as well as clearing the counters, so it must run before any test
    // compiles code that uses them.
    QuestThreadsTest() { QuestProbes::Reset(); }
    ExtenderScene scene;
};

TEST_F(QuestThreadsTest, AConditionCompilesOnceAndAnEmptyBrokenOrUntruthfulOneIsFalse)
{
    ASSERT_NE(QuestThreads::SE_Find(), nullptr);
    struct Case {
        const char* expr;  // null: no term
        // Compiling and holding are separate: " 0" and the string compile but do not hold, while "
        // {" has an unclosed brace, gets no code and so cannot hold.
        bool compiles;
        bool holds;
    };
    // Without terms the code is "{expr  1}", which would hold.
    const Case cases[] = {{nullptr, true, false}, {" 1", true, true},         {" 0", true, false},
                          {" {< 1 2}", true, true}, {" \"text\"", true, false}, {" {", false, false}};
    for (const Case& c : cases) {
        const char* name = c.expr ? c.expr : "none";
        ScriptQuestConditionWrapper condition;
        if (c.expr)
            condition.Terms()->Items().push_back(Expr(c.expr));
        EXPECT_EQ(condition.IsEmpty(), c.expr == nullptr) << name;
        // Even " 1" is false at this point, because Evaluate does not compile by itself.
        EXPECT_FALSE(condition.Evaluate()) << name << ": no code yet";
        // Made right before Init, so the lines counted are those of the compilation: one for the
        // broken expression, none for the others.
        ReportRecorder reports;
        condition.Init();
        EXPECT_EQ(condition.Code() != nullptr, c.compiles) << name;
        EXPECT_EQ(reports.lines.size(), c.compiles ? 0u : 1u) << name;
        EXPECT_EQ(condition.Evaluate(), c.holds) << name;
        const xScript::eAtom* code = condition.Code();
        condition.Init();
        // The same pointer shows that the second Init kept the code. For the broken expression
        // both are null, so there it says only that no code appeared.
        EXPECT_EQ(condition.Code(), code) << name << ": compiled once";
    }
    // Evaluating conditions leaves no thread behind, unlike a reaction that waits.
    EXPECT_TRUE(QuestThreads::SE_Find()->Running().empty());
}

TEST_F(QuestThreadsTest, AResetCompilesTheTermsAgainAsTheyStandNow)
{
    ScriptQuestConditionWrapper condition;
    condition.Terms()->Items().push_back(Expr(" 0"));
    condition.Init();
    EXPECT_FALSE(condition.Evaluate());
    // The term is changed in place, behind the condition's back; the cast fits because Expr made
    // it.
    static_cast<xHelper::eST_ScriptExpr*>(condition.Terms()->Item(0))->text = " 1";
    // Editing a compiled condition does not change its code.
    condition.Init();
    EXPECT_FALSE(condition.Evaluate());
    // Reset compiles at once: no Init stands between it and the true result.
    condition.Reset();
    EXPECT_TRUE(condition.Evaluate());
}

TEST_F(QuestThreadsTest, ACodeMadeWithoutTermsIsFalseUntilAResetCompilesTheTermsAdded)
{
    ScriptQuestConditionWrapper condition;
    // Compiles the empty list, so the term added next is not in the code.
    condition.Init();
    condition.Terms()->Items().push_back(Expr(" 1"));
    // Its code is still the empty list's "1", which would hold.
    EXPECT_FALSE(condition.Evaluate());
    condition.Reset();
    EXPECT_TRUE(condition.Evaluate());
}

TEST_F(QuestThreadsTest, AReactionThatWaitsRunsOnInLaterQuantsAndItsIdLeavesWhenItEnds)
{
    ScriptQuestActionWrapper reaction;
    auto* delay = new xHelper::eSC_Delay;
    delay->time = 1.0f;
    reaction.Commands()->Items().push_back(new QuestProbes::MarkCommand);
    reaction.Commands()->Items().push_back(delay);
    reaction.Commands()->Items().push_back(new QuestProbes::MarkCommand);
    reaction.Compile();
    ASSERT_NE(reaction.Code(), nullptr);
    QuestThreads& threads = *QuestThreads::SE_Find();
    reaction.Execute(nullptr);
    // The first mark is made inside Execute, before any scene step; the thread then stops at the
    // delay and stays listed as running.
    EXPECT_EQ(QuestProbes::marks, 1);
    ASSERT_EQ(threads.Running().size(), 1u);
    EXPECT_GE(threads.Running()[0], 0);
    // 500 of the delay's 1000 milliseconds have passed, so the second mark must not be there yet.
    scene.Step(500);
    EXPECT_EQ(QuestProbes::marks, 1);
    EXPECT_EQ(threads.Running().size(), 1u);
    // 1100 milliseconds in all are past the delay: the thread runs to its end and its id leaves
    // the list.
    scene.Step(600);
    EXPECT_EQ(QuestProbes::marks, 2);
    EXPECT_TRUE(threads.Running().empty());
    // A reaction that does not wait leaves nothing behind.
    ScriptQuestActionWrapper once;
    once.Commands()->Items().push_back(new QuestProbes::MarkCommand);
    once.Compile();
    once.Execute(nullptr);
    // The count goes on from 2 to 3 without a step, so this reaction ended within Execute.
    EXPECT_EQ(QuestProbes::marks, 3);
    EXPECT_TRUE(threads.Running().empty());
}

TEST_F(QuestThreadsTest, DestroyStopsTheWaitingThreads)
{
    ScriptQuestActionWrapper reaction;
    auto* delay = new xHelper::eSC_Delay;
    delay->time = 1.0f;
    // The delay comes first here, so no mark is made before the thread is stopped and any mark at
    // the end would come from a thread that ran on.
    reaction.Commands()->Items().push_back(delay);
    reaction.Commands()->Items().push_back(new QuestProbes::MarkCommand);
    reaction.Compile();
    reaction.Execute(nullptr);
    QuestThreads& threads = *QuestThreads::SE_Find();
    EXPECT_EQ(threads.ThreadsCount(), 1);
    threads.Destroy();
    EXPECT_EQ(threads.ThreadsCount(), 0);
    EXPECT_TRUE(threads.Running().empty());
    // Twice the length of the delay. An empty list alone could mean a thread merely forgotten; the
    // count still at 0 shows that it was stopped.
    scene.Step(2000);
    EXPECT_EQ(QuestProbes::marks, 0);
}

}  // namespace
