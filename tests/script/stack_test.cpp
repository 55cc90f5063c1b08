/*
 * Tests the script stack in two ways: by running short texts through the instance and reading the
 * result, the log and the console, and by driving a stack by hand with pushes, pops and lookups. A
 * stack driven by hand is brought back to balance before Destroy(), because leftover calls or
 * variables produce warnings, which the last test checks on purpose.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rix/server.h"
#include "rix/value_pack.h"
#include "script/error_marker.h"
#include "script_fixture.h"
#include "support/console_capture.h"

using namespace xScript;
using xTest::Log;

namespace {

class Stacks : public xTest::ScriptFixture {
protected:
    // Runs the text once as a thread of the instance; its result when it
    // completes at once.
    xRix::eValue Run(const string& text, eInstance::eExecId* id = nullptr)
    {
        xRix::eValue result;
        const eInstance::eExecId started = instance->Execute(StackFor(Compile(text)), false, &result);
        if (id)
            *id = started;
        return result;
    }
    static int IntOf(const xRix::eValue& v)
    {
        // A number no test expects, so a value that leaves n unwritten fails the comparison.
        int n = -999;
        xRix::Unpack(&n, v);
        return n;
    }
};

TEST_F(Stacks, CompletingScriptGivesItsResultAndNoId)
{
    eInstance::eExecId id;
    const xRix::eValue result = Run("{add 1 {add 2 3} 4}", &id);
    // -1 stands for a script that ended inside Execute and left no thread behind.
    EXPECT_EQ(id, -1);
    EXPECT_EQ(IntOf(result), 10);
    EXPECT_EQ(instance->ThreadsCount(), 0);
}

TEST_F(Stacks, VariablesLiveInTheirScope)
{
    xTest::eConsoleCapture capture;
    // The inner x hides the outer one, so the assignment changes 2 to 5 there, and after the scope
    // x is 1 again. y ended with its scope, so reading it warns and logs the error marker.
    Run("{let x 1}{scope {let x 2}{log x}{assign x 5}{log x}}{log x}{scope {let y 3}}{log y}");
    EXPECT_THAT(Log(), testing::ElementsAre("2", "5", "1", "<error>"));
    EXPECT_EQ(capture.Text(), "var 'y' not found\n");
}

TEST_F(Stacks, MissingChildEvaluatesToTheErrorMarker)
{
    eAtom root;
    // A null child stands for a statement that is not there.
    root.Append(nullptr);
    eStack* s = eStack::Create(instance.get());
    s->SetCode(&root);
    xRix::eValue result;
    const int before = collection.AtomCount();
    {
        // The fixture's collection is current during the run, so an atom numbered by it would show
        // in the count compared below.
        eChangeCollection scope(&collection, nullptr);
        EXPECT_EQ(instance->Execute(s, false, &result), -1);
    }
    EXPECT_TRUE(IsErr(result));
    // The error atom made for the run is no atom of the loaded code.
    EXPECT_EQ(collection.AtomCount(), before);
}

TEST_F(Stacks, VarFindScopes)
{
    eStack* s = eStack::Create(instance.get());
    xRix::eValue one;
    xRix::Pack(1, &one);
    instance->Globals().push_back({"g", one, false});
    // The returned number is the handle that VarGet and VarHide take further down.
    const int outer = s->VarPush("a", one, true);
    EXPECT_NE(outer, 0);
    // From here on "a" belongs to the caller and "b" to the running call.
    s->CallPush();
    s->VarPush("b", one, true);
    struct eCase {
        const char* name;
        eScope scope;
        bool found;
    };
    // The caller's "a" is found by neither function scope. The global "g" is found by
    // eScopeFunction but not by eScopeFunctionOnly.
    for (const eCase& c : {eCase{"b", eScopeBlock, true}, eCase{"b", eScopeFunctionOnly, true},
                           eCase{"a", eScopeFunctionOnly, false}, eCase{"a", eScopeFunction, false},
                           eCase{"g", eScopeFunction, true}, eCase{"g", eScopeFunctionOnly, false}})
        EXPECT_EQ(s->VarFind(c.name, c.scope).Valid(), c.found) << c.name << " " << c.scope;
    EXPECT_TRUE(s->CallPop());
    // Only one call was pushed, so a second pop has nothing to take and says so.
    EXPECT_FALSE(s->CallPop());
    EXPECT_TRUE(s->VarFind("a", eScopeFunctionOnly).Valid());
    EXPECT_FALSE(s->VarFind("b", eScopeFunction).Valid());
    EXPECT_NE(s->VarGet(outer), nullptr);
    // Hiding the last variable also empties the data, so Destroy() finds nothing left over.
    s->VarHide(outer);
    EXPECT_EQ(s->VarGet(outer), nullptr);
    EXPECT_TRUE(s->Data().empty());
    s->Destroy();
}

TEST_F(Stacks, LoopBreakLeavesTheInnermostLoopOfTheCall)
{
    // {stop} leaves the loop at once: 2 is not logged, and the run goes on behind the loop with 3.
    Run("{loop {log 1} {stop} {log 2}}{log 3}");
    EXPECT_THAT(Log(), testing::ElementsAre("1", "3"));

    eStack* s = eStack::Create(instance.get());
    s->SetCode(Compile("{loop {log 1}}"));
    s->CallPush();
    // The loop is the stack's own code, below the call just pushed, and a break does not reach
    // through a call.
    EXPECT_FALSE(s->LoopBreak());
    s->CallPop();
    s->Destroy();
}

TEST_F(Stacks, ContextsAndThis)
{
    xRix::eServer a, b, self;
    eStack* s = eStack::Create(instance.get());
    s->This(&self);
    s->ContextPush(&a, "");
    s->ContextPush(&b, "named");
    xRix::eServer* out = &a;
    struct eCase {
        int depth;
        bool exists;
        xRix::eServer* object;
    };
    // Depth counts back from the newest context. 0 is the named one, which exists but gives no
    // object this way; -1 is a and -2 is self. -3 lies below the oldest and 1 above the newest:
    // both fail, and out is set to null.
    for (const eCase& c : {eCase{0, true, nullptr}, eCase{-1, true, &a}, eCase{-2, true, &self},
                           eCase{-3, false, nullptr}, eCase{1, false, nullptr}}) {
        EXPECT_EQ(s->Context(&out, c.depth), c.exists) << c.depth;
        EXPECT_EQ(out, c.object) << c.depth;
    }
    EXPECT_TRUE(s->Context(&out, string("named")));
    EXPECT_EQ(out, &b);
    EXPECT_FALSE(s->Context(&out, string("other")));
    EXPECT_EQ(s->This(), &self);
    // Suspending tells every context but "this".
    s->Suspend(eSuspendPlain);
    EXPECT_TRUE(s->Suspended());
    EXPECT_EQ(s->Context(), nullptr);
    // The entries of a and b are still there but hold null since the suspend, so two pops give
    // null before self comes up. The fourth pop meets an empty list and gives null as well.
    EXPECT_EQ(s->ContextPop(), nullptr);
    EXPECT_EQ(s->ContextPop(), nullptr);
    EXPECT_EQ(s->This(), &self);
    EXPECT_EQ(s->ContextPop(), &self);
    EXPECT_EQ(s->ContextPop(), nullptr);
    EXPECT_EQ(s->This(), nullptr);
    s->Destroy();
}

TEST_F(Stacks, NewThreadCopiesContextsAndTheCallsVariables)
{
    xRix::eServer self;
    eStack* s = eStack::Create(instance.get());
    s->This(&self);
    xRix::eValue v;
    xRix::Pack(1, &v);
    s->VarPush("caller", v, true);
    s->CallPush();
    xRix::Pack(2, &v);
    s->VarPush("x", v, true);
    xRix::Pack(3, &v);
    s->VarPush("y", v, true);
    eStack* thread = eStack::NewThread(s);
    EXPECT_EQ(thread->This(), &self);
    // An assertion, since the next lines index both entries.
    ASSERT_EQ(thread->Variables().size(), 2u);
    // Copied newest first, so the oldest is the newest entry.
    EXPECT_EQ(thread->Variables()[0].name, "y");
    EXPECT_EQ(thread->Variables()[1].name, "x");
    EXPECT_FALSE(thread->VarFind("caller", eScopeFunction).Valid());
    xRix::eValue got;
    thread->VarFind("x", eScopeFunctionOnly).Get(&got);
    EXPECT_EQ(IntOf(got), 2);
    // A change in the thread does not reach the creator.
    thread->VarFind("x", eScopeFunctionOnly).Set(v);
    s->VarFind("x", eScopeFunctionOnly).Get(&got);
    EXPECT_EQ(IntOf(got), 2);
    thread->Destroy();
    s->CallPop();
    s->VarHide(1);
    s->Destroy();
}

TEST_F(Stacks, DestroyingAnUnbalancedStackWarns)
{
    xTest::eConsoleCapture capture;
    eStack* s = eStack::Create(instance.get());
    xRix::eValue v;
    s->VarPush("a", v, true);
    s->CallPush();
    s->Destroy();
    // One call and one variable are left, and the call is reported first. The whole text is
    // compared, numbers included.
    EXPECT_EQ(capture.Text(), "Call stack not empty (stack, 230)\nData stack not empty (stack, 232)\n");
}

}  // namespace
