/*
 * Checks how script triggers are compiled, evaluated and run as threads that can wait, be stopped,
 * and be saved and resumed. A trigger is built from raw script statements and condition terms,
 * entering game mode makes it ready to run, and quants of simulated time drive both the condition
 * checks and the waiting threads. Results are read from captured console output, since the scripts
 * print with "con", and from the number of threads left. Some tests replace the scene halfway to
 * load what the first one stored.
 */
#include "scene/helper/helper_trigger_threads.h"

#include <gtest/gtest.h>

#include "base/debug.h"
#include "base/event_value.h"
#include "loombase/quant.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_script_term_builtins.h"
#include "scene/helper/helper_script_trigger.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"

namespace {

using xHelper::eScriptTriggerAction;
using xHelper::eScriptTriggerCondition;
using xHelper::eTrigger;
using xHelper::eTriggers;
using xHelper::eTriggerThreads;

// A command that writes its script text as it is, made as "t.raw".
class eRaw : public xHelper::eScriptCommand {
public:
    // Registration builds commands without text; the default constructor serves that path, and the
    // parameter handling gives access to the text.
    eRaw() = default;
    explicit eRaw(const char* code) : code(code) {}
    const char* IR_Id() const override { return "t.raw"; }
    void RIX_Handle() override { xRix::Param("", code); }
    // Writes the text unchecked, which lets a test plant a statement with a missing brace.
    void Store(xHelper::eCompiler& compiler) const override { compiler << code; }
    string code;
};
xHelper::eScriptCommand* MakeRaw() { return new eRaw; }
// Registers the maker under the id that IR_Id returns. Missions store commands by id, so a loaded
// mission can rebuild its actions only if the two agree.
const eIntrusiveRegInfo<xHelper::eScriptCommand, const char*> raw("t.raw", &MakeRaw);

// The cast is dereferenced without a test, so both helpers require triggers built from the script
// condition and action.
eScriptTriggerCondition& Condition(eTrigger* t) { return *dynamic_cast<eScriptTriggerCondition*>(t->Condition()); }
eScriptTriggerAction& Action(eTrigger* t) { return *dynamic_cast<eScriptTriggerAction*>(t->Action()); }

class TriggerThreadsTest : public testing::Test {
protected:
    TriggerThreadsTest() : saved_(eQuantImpl::current), level_(xDebug::dbg_warning_level)
    {
        // Held by pointer so that a test can replace the scene in the middle.
        scene = std::make_unique<xScene::eScene>();
        scene->Create();
        eQuantImpl::current = 1000;
    }
    ~TriggerThreadsTest() override
    {
        scene->Destroy();
        scene.reset();
        eQuantImpl::current = saved_;
        xDebug::dbg_warning_level = level_;
    }

    // Table and thread manager are looked up at each call, so they belong to the current scene
    // even after a test has swapped it.
    eTriggers& Table() { return *eTriggers::Get(); }
    eTriggerThreads& Threads() { return *eTriggerThreads::SE_Find(); }
    // A trigger whose action runs the statements and whose condition holds
    // the terms (a term "script.expr" takes its text from `expr`).
    eTrigger* Add(const char* name, std::initializer_list<const char*> statements,
                  std::initializer_list<const char*> terms = {}, const char* expr = "")
    {
        eTrigger* trigger = static_cast<eTrigger*>(Table().Item_Create(name));
        for (const char* statement : statements)
            Action(trigger).Items().push_back(new eRaw(statement));
        for (const char* term : terms) {
            xHelper::eScriptTerm* made = xHelper::eScriptTerm::IR_Create(term);
            // Other kinds of term ignore `expr`; several "script.expr" terms in one call would
            // share the same text.
            if (auto* text = dynamic_cast<xHelper::eST_ScriptExpr*>(made))
                text->text = expr;
            Condition(trigger).Items().push_back(made);
        }
        return trigger;
    }
    void Start() { scene->GameMode(true); }
    void Quant(uint32_t ms, int times = 1)
    {
        // Time moves in separate steps, each with its own event. Twelve steps of 100 ms give
        // triggers and threads twelve chances to act, where a single step of 1200 ms gives one.
        for (int i = 0; i < times; ++i) {
            eQuantImpl::current += ms;
            eEvent(xScene::EVENT_QUANT).Send();
        }
    }
    size_t Count(const xTest::eConsoleCapture& capture, const string& line)
    {
        size_t count = 0;
        // Counts the captured lines that contain the text; two occurrences in one line count once.
        for (const string& text : capture.Lines())
            count += text.find(line) != string::npos;
        return count;
    }

    std::unique_ptr<xScene::eScene> scene;

private:
    uint32_t saved_;
    int32_t level_;
};

TEST_F(TriggerThreadsTest, ConditionsCompileInsideExprAndRunOnTheInstance)
{
    eTrigger* both = Add("both", {"{con \"both\"}"}, {"and"});
    auto* sequence = static_cast<xHelper::eST_Sequence*>(static_cast<xHelper::eScriptTerm*>(Condition(both).Items()[0]));
    sequence->Items().push_back(xHelper::eScriptTerm::IR_Create("true"));
    sequence->Items().push_back(xHelper::eScriptTerm::IR_Create("false"));
    static_cast<xHelper::eScriptTerm*>(sequence->Items()[1])->Disabled(true);
    // The disabled term keeps its place in the text. The terms come out as 1 and 0, so the result
    // is false and "both" must not fire.
    EXPECT_EQ(Condition(both).Text(), "{expr {&   1  0 }}");
    // A "not" without a term inside counts as true, so this trigger fires.
    Add("empty not", {"{con \"not\"}"}, {"not"});
    Add("compare", {"{con \"compare\"}"}, {"script.expr"}, "{< 3 5}");
    xTest::eConsoleCapture capture;
    Start();
    // Each trigger is checked in both quants, yet one that fired stays on and prints a single
    // line.
    Quant(300, 2);
    EXPECT_EQ(Count(capture, "both"), 0u);
    EXPECT_EQ(Count(capture, "not"), 1u);
    EXPECT_EQ(Count(capture, "compare"), 1u);
    // Shows that "both" stayed silent because its condition was false, not because it failed to
    // compile.
    EXPECT_NE(Condition(both).code, nullptr);
}

TEST_F(TriggerThreadsTest, AConditionWithoutTermsIsTrueInEitherStoredForm)
{
    Add("always", {"{con \"always\"}"});
    EXPECT_EQ(Condition(eTrigger::Find("always")).Text(), "{expr 1}");
    xTest::eConsoleCapture capture;
    Start();
    Quant(300);
    EXPECT_EQ(Count(capture, "always"), 1u);
    // Texts stored before the condition lost its leading blank hold too.
    for (const char* text : {"{expr  1}", "{expr 1}"}) {
        // The caller owns the compiled code; Evaluate borrows it for the call.
        const std::unique_ptr<xScript::eAtom> code = Threads().Compile(text, nullptr);
        ASSERT_NE(code, nullptr) << text;
        EXPECT_TRUE(Threads().Evaluate(code.get())) << text;
    }
}

TEST_F(TriggerThreadsTest, ABrokenTriggerIsNamedAndTheOthersRun)
{
    Add("broken", {"{con \"x\""});
    Add("fine", {"{con \"fine\"}"});
    Add("bad term", {"{con \"never\"}"}, {"script.expr"}, "{< 1");
    xTest::eConsoleCapture capture;
    Start();
    Quant(300, 2);
    EXPECT_EQ(Count(capture, "fine"), 1u);
    EXPECT_EQ(Count(capture, "never"), 0u);
    // One message in spite of two quants: a trigger that failed is not compiled again at each
    // check.
    EXPECT_EQ(Count(capture, "Trigger \"broken\": compilation failed"), 1u) << capture.Text();
    EXPECT_EQ(Count(capture, "Trigger \"bad term\": compilation failed"), 1u) << capture.Text();
    EXPECT_EQ(Action(eTrigger::Find("broken")).code, nullptr);
}

TEST_F(TriggerThreadsTest, AConditionThatWaitsCountsFalseAndLeavesNoThread)
{
    eTrigger* waiting = Add("waiting", {"{con \"fired\"}"}, {"script.expr"}, "{delay 1}");
    xTest::eConsoleCapture capture;
    Start();
    // 30 quanta of 100 ms are 3 s, three times the delay. A condition thread left waiting after a
    // check would have ended by now and fired the trigger.
    Quant(100, 30);
    EXPECT_FALSE(waiting->On());
    EXPECT_EQ(Threads().ThreadsCount(), 0);
    EXPECT_EQ(Count(capture, "fired"), 0u);
}

TEST_F(TriggerThreadsTest, AWaitingActionKeepsItsThreadAndASecondOneIsWarned)
{
    eTrigger* slow = Add("slow", {"{delay 1}", "{con \"slow done\"}"});
    xTest::eConsoleCapture capture;
    Start();
    Quant(100);
    ASSERT_TRUE(slow->On());
    ASSERT_EQ(Threads().Running().size(), 1u);
    EXPECT_EQ(Threads().Running()[0].trigger, slow);
    // Switching the trigger off does not stop the thread already waiting, so switching it on again
    // starts a second one beside it.
    slow->On(false);
    slow->On(true);
    EXPECT_EQ(Threads().Running().size(), 2u);
    EXPECT_EQ(Count(capture, "Multiplay threads from trigger slow"), 1u) << capture.Text();
    // 1.2 s outlasts the one-second delay of both threads, and each prints its line.
    Quant(100, 12);
    EXPECT_EQ(Count(capture, "slow done"), 2u);
    EXPECT_TRUE(Threads().Running().empty());
    EXPECT_EQ(Threads().ThreadsCount(), 0);
}

TEST_F(TriggerThreadsTest, ATriggerDeletedWhileItsThreadWaitsLeavesNoCodeBehind)
{
    Add("north/slow", {"{delay 1}", "{con \"late\"}"});
    Add("north/self", {"{delay 1}", "{con \"self\"}"});
    xTest::eConsoleCapture capture;
    Start();
    Quant(100);
    ASSERT_EQ(Threads().Running().size(), 2u);
    // The full name serves as prefix here, so "north/self" is spared and its thread goes on.
    const string prefix = "north/slow";
    const eEventValue<const string> data(&prefix);
    eEvent(eTriggers::EVENT_REMOVE_PREFIXED, &data).Send();
    EXPECT_EQ(Threads().Running().size(), 1u);
    EXPECT_EQ(Threads().ThreadsCount(), 1);
    Quant(100, 12);
    EXPECT_EQ(Count(capture, "late"), 0u);
    EXPECT_EQ(Count(capture, "self"), 1u);
    // Recompiling stops what runs the old code.
    eTrigger* again = Add("again", {"{delay 1}", "{con \"again\"}"});
    again->On(true);
    Threads().Compile();
    EXPECT_EQ(Threads().ThreadsCount(), 0);
    // Longer than the delay, so a thread that survived the recompile would have printed.
    Quant(100, 12);
    EXPECT_EQ(Count(capture, "again"), 0u);
}

TEST_F(TriggerThreadsTest, ASavedDelayResumesAfterLoading)
{
    Add("intro", {"{delay 2}", "{con \"resumed\"}"});
    // Its condition is false, so it has no thread, yet its name still appears in the stored thread
    // state.
    Add("idle", {}, {"false"});
    Start();
    // The action starts in the first of the five quanta, so 0.4 s of its 2 s delay have passed
    // when it is stored.
    Quant(100, 5);
    const string mission = xTest::Written([&](auto& w) { Table().StoreTo(w, xScene::ESP_Mission); }, 4096);
    const string table = xTest::Written([&](auto& w) { Table().StoreTo(w, xScene::ESP_State); });
    const string threads = xTest::Written([&](auto& w) { Threads().StoreTo(w, xScene::ESP_State); }, 4096);
    EXPECT_NE(threads.find("inherited"), string::npos) << threads;
    EXPECT_NE(threads.find("\"idle\""), string::npos) << threads;

    // A new scene loads the mission, then the state.
    scene->Destroy();
    // The new scene is constructed before the assignment releases the old one, which is why the
    // old one is shut down with Destroy first.
    scene = std::make_unique<xScene::eScene>();
    scene->Create();
    xTest::eTextReader missionIn(mission);
    // The mission has to come first: it makes the triggers that the table state and the threads
    // refer to by name.
    Table().LoadFrom(missionIn.reader, xScene::ESP_Mission);
    xTest::eTextReader tableIn(table);
    Table().LoadFrom(tableIn.reader, xScene::ESP_State);
    xTest::eTextReader threadsIn(threads);
    Threads().LoadFrom(threadsIn.reader, xScene::ESP_State);
    EXPECT_TRUE(eTrigger::Find("intro")->On());
    // Loading the on flag must not start the action, which would add a second thread to the one
    // read from the file.
    EXPECT_EQ(Threads().ThreadsCount(), 1);
    xTest::eConsoleCapture capture;
    Start();
    // The clock was not reset with the scene. One more second makes 1.4 s of the 2 s delay, too
    // little; the next 0.8 s bring it to 2.2 s, and the line appears once.
    Quant(100, 10);
    EXPECT_EQ(Count(capture, "resumed"), 0u);
    Quant(100, 8);
    EXPECT_EQ(Count(capture, "resumed"), 1u);
    EXPECT_EQ(Threads().ThreadsCount(), 0);
}

TEST_F(TriggerThreadsTest, ALoadedThreadWhoseTriggerIsDeletedRunsKeptCode)
{
    Add("intro", {"{delay 2}", "{con \"resumed\"}"});
    Start();
    Quant(100, 5);
    const string mission = xTest::Written([&](auto& w) { Table().StoreTo(w, xScene::ESP_Mission); }, 4096);
    const string threads = xTest::Written([&](auto& w) { Threads().StoreTo(w, xScene::ESP_State); }, 4096);
    scene->Destroy();
    scene = std::make_unique<xScene::eScene>();
    scene->Create();
    xTest::eTextReader missionIn(mission);
    Table().LoadFrom(missionIn.reader, xScene::ESP_Mission);
    xTest::eTextReader threadsIn(threads);
    Threads().LoadFrom(threadsIn.reader, xScene::ESP_State);
    ASSERT_EQ(Threads().ThreadsCount(), 1);
    // Read from the file, the thread has no id to stop it by: the code it
    // runs stays until it ends.
    Table().Delete(Table().Item_Find("intro"));
    xTest::eConsoleCapture capture;
    // Game mode is not switched on in the new scene: the quants alone carry the loaded thread to
    // its end. 2 s cover the 1.6 s left of its delay.
    Quant(100, 20);
    EXPECT_EQ(Threads().ThreadsCount(), 0);
    EXPECT_EQ(Count(capture, "resumed"), 1u);
}

}  // namespace
