#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/check_point.h"
#include "rix/value_pack.h"
#include "script/error_marker.h"
#include "script/function.h"
#include "script/source_files.h"
#include "script_fixture.h"

using namespace xScript;
using xTest::Log;

namespace {

using Instances = xTest::ScriptFixture;

TEST_F(Instances, ThreadsResumeAtEachPassAndLeaveTheExecutor)
{
    xRix::eValue result;
    eInstance::eExecId id = instance->Execute(StackFor(Compile("{log 1}{pause}{log 2}{countdown 3}{log 3}")), false,
                                              &result);
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(IsErr(result));
    EXPECT_TRUE(instance->Executing(id));
    EXPECT_THAT(Log(), testing::ElementsAre("1"));
    ASSERT_EQ(executor.Items().size(), 1u);
    const std::vector<std::vector<string>> afterPass = {{"1", "2"}, {"1", "2"}, {"1", "2", "3"}};
    for (const auto& expected : afterPass) {
        EXPECT_TRUE(executor.Items().size() == 1u);
        executor.Execute();
        EXPECT_EQ(Log(), expected);
    }
    EXPECT_FALSE(instance->Executing(id));
    EXPECT_TRUE(executor.Items().empty());
}

// Notes what the thread's check points tell each time it is evaluated, and
// waits for the next pass the first time.
class eCheckPointProbe : public eAtom {
public:
    const eAtom* Eval(xRix::eValue*, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        const xDebug::xCheckPoint::eStack& points = xDebug::xCheckPoint::eStack::Get();
        told.push_back(points.Unwind() + "|" + points.UnwindFile());
        if (told.size() == 1)
            stack->Suspend(eSuspendPlain);
        return nullptr;
    }
    mutable strings told;
};

TEST_F(Instances, ThreadsTellTheirScriptInAPassAsWhenStarted)
{
    eCheckPointProbe probe;
    probe.position = {SourceFileIndex("missions/Probe.scr"), 12};
    const bool emptyBefore = xDebug::xCheckPoint::eStack::Get().Empty();
    instance->Execute(StackFor(&probe), false, nullptr);
    executor.Execute();
    ASSERT_EQ(probe.told.size(), 2u);
    EXPECT_EQ(probe.told[0], probe.told[1]);
    EXPECT_THAT(probe.told[0], testing::HasSubstr("\"missions/probe.scr\""));
    EXPECT_EQ(xDebug::xCheckPoint::eStack::Get().Empty(), emptyBefore);
}

TEST_F(Instances, SuspendedStartWaitsForThePass)
{
    const eInstance::eExecId id = instance->Execute(StackFor(Compile("{log 1}")), true, nullptr);
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(instance->Checkup());
    EXPECT_THAT(Log(), testing::ElementsAre("1"));
}

TEST_F(Instances, StopAndStopAll)
{
    const eAtom* waiting = Compile("{wait_flag 0}");
    eInstance::eExecId first = instance->Execute(StackFor(waiting), false, nullptr);
    eInstance::eExecId second = instance->Execute(StackFor(waiting), false, nullptr);
    EXPECT_EQ(instance->ThreadsCount(), 2);
    EXPECT_TRUE(instance->Stop(first));
    EXPECT_EQ(first, -1);
    EXPECT_FALSE(instance->Stop(first));
    EXPECT_EQ(instance->ThreadsCount(), 1);
    EXPECT_TRUE(instance->Executing(second));
    instance->StopAll();
    EXPECT_EQ(instance->ThreadsCount(), 0);
    executor.Execute();
    EXPECT_TRUE(executor.Items().empty());
}

TEST_F(Instances, OneStepRunsSuspendedThreadsUntilTheirNextAtom)
{
    instance->Execute(StackFor(Compile("{wait_flag 0}{log 9}")), false, nullptr);
    ASSERT_TRUE(instance->Threads()[0].stack->Suspended());
    instance->OneStep();
    EXPECT_FALSE(instance->Threads()[0].stack->Suspended());
    EXPECT_TRUE(Log().empty());
}

TEST_F(Instances, FunctionsSharingAKeyRunFromTheLowestIndex)
{
    eFunction first, second, alone;
    for (eFunction* f : {&first, &second, &alone}) {
        eChangeCollection scope(&collection, nullptr);
        f->code = std::make_unique<eAtomFunction>("f");
        string error;
        std::unique_ptr<eAtom> body(LoadAtom(f == &first ? "{log x}" : f == &second ? "{log 2}" : "{log 3}", &error));
        f->code->Append(std::move(body));
    }
    alone.exclusive = true;
    instance->Functions() = {{&first, 0}, {&second, 0}, {&alone, 0}};
    std::vector<eFunction::eArg> args(1);
    args[0].name = "x";
    xRix::Pack(1, &args[0].value);
    EXPECT_EQ(instance->Execute(1, nullptr, &args, false, nullptr), -1);
    EXPECT_THAT(Log(), testing::ElementsAre("1", "2"));
    Log().clear();
    EXPECT_EQ(instance->Execute(2, nullptr, nullptr, false, nullptr), -1);
    EXPECT_THAT(Log(), testing::ElementsAre("3"));
}

// A stack whose run ended serves the instance's next run, as new: none of
// the variables, values, scopes or frames of the run before; one still
// running is never handed out.
TEST_F(Instances, AStackWhoseRunEndedServesTheNextRunAsNew)
{
    const eStack* ended = StackFor(Compile("{var a 5}{block {var b a} {log b}}{log a}"));
    EXPECT_EQ(instance->Execute(const_cast<eStack*>(ended), false, nullptr), -1);
    EXPECT_THAT(Log(), testing::ElementsAre("5", "5"));
    const eAtom* reads = Compile("{log 7}");
    eStack* next = StackFor(reads);
    EXPECT_EQ(next, ended);
    EXPECT_TRUE(next->Variables().empty());
    EXPECT_TRUE(next->Data().empty());
    EXPECT_TRUE(next->Calls().empty());
    EXPECT_EQ(next->ScopeDepth(), 0);
    EXPECT_EQ(next->ContextCount(), 0);
    ASSERT_EQ(next->Frames().size(), 1u);
    EXPECT_EQ(next->Frames().front().atom, reads);
    EXPECT_EQ(instance->Execute(next, false, nullptr), -1);
    EXPECT_THAT(Log(), testing::ElementsAre("5", "5", "7"));
    // The one it ran on waits as a thread: the next run gets a stack of its
    // own.
    eStack* thread = StackFor(Compile("{wait_flag 0}"));
    EXPECT_EQ(thread, ended);
    EXPECT_NE(instance->Execute(thread, false, nullptr), -1);
    eStack* other = eStack::Create(instance.get());
    EXPECT_NE(other, thread);
    other->Destroy();
}

TEST_F(Instances, CodeRunsStraightOnTheSpareStackUnlessItWaits)
{
    // Texts over constants, run again and again: each run gives the same
    // value, and the stack it ran on is the next one's, as Create makes it.
    const struct {
        const char* text;
        int value;
    } cases[] = {{"{add 2 3}", 5}, {"{add {add 1 2} {add 1 2} 4}", 10}, {"{add 1 {add 2 {add 3 4}}}", 10}};
    for (const auto& c : cases) {
        const eAtom* code = Compile(c.text);
        for (int run = 0; run < 3; ++run) {
            xRix::eValue result;
            EXPECT_EQ(instance->ExecuteCode(code, &result), -1) << c.text;
            int value = -1;
            xRix::Unpack(&value, result);
            EXPECT_EQ(value, c.value) << c.text << " run " << run;
        }
    }
    const eAtom* logs = Compile("{log 1 \"a\"}");
    EXPECT_EQ(instance->ExecuteCode(logs, nullptr), -1);
    EXPECT_EQ(instance->ExecuteCode(logs, nullptr), -1);
    EXPECT_THAT(Log(), testing::ElementsAre("1", "a", "1", "a"));
    eStack* spare = eStack::Create(instance.get());
    EXPECT_TRUE(spare->Frames().empty());
    EXPECT_TRUE(spare->Data().empty());
    EXPECT_TRUE(spare->Variables().empty());
    spare->Destroy();
    // A text that waits is a thread, its result the error marker.
    xRix::eValue waiting;
    EXPECT_GE(instance->ExecuteCode(Compile("{wait_flag 0}"), &waiting), 0);
    EXPECT_TRUE(IsErr(waiting));
    EXPECT_EQ(instance->ThreadsCount(), 1);
}

// A text set on a stack as Create makes it runs at once, its value straight
// to the caller, the stack the next run's; a stack holding more than the
// root's frame (a variable pushed from native code, a context) runs the
// text over what it holds.
TEST_F(Instances, ATextSetOnAStackAsCreateMakesItLeavesItAsMade)
{
    const eAtom* sum = Compile("{add 2 3}");
    const eStack* first = nullptr;
    for (int run = 0; run < 3; ++run) {
        eStack* s = StackFor(sum);
        if (run == 0)
            first = s;
        EXPECT_EQ(s, first) << "run " << run;
        xRix::eValue result;
        EXPECT_EQ(instance->Execute(s, false, &result), -1);
        int value = -1;
        xRix::Unpack(&value, result);
        EXPECT_EQ(value, 5) << "run " << run;
    }
    xRix::eValue four;
    xRix::Pack(4, &four);
    eStack* holding = eStack::Create(instance.get());
    EXPECT_EQ(holding, first);
    holding->VarPush("x", four, true);
    holding->SetCode(Compile("{add x 1}"));
    xRix::eValue result;
    EXPECT_EQ(instance->Execute(holding, false, &result), -1);
    int value = -1;
    xRix::Unpack(&value, result);
    EXPECT_EQ(value, 5);
    eStack* next = eStack::Create(instance.get());
    EXPECT_TRUE(next->Variables().empty());
    EXPECT_TRUE(next->Data().empty());
    next->SetCode(sum);
    EXPECT_EQ(instance->Execute(next, false, nullptr), -1);
    // Without a value asked for, and begun suspended: a thread.
    EXPECT_GE(instance->Execute(StackFor(sum), true, nullptr), 0);
    EXPECT_EQ(instance->ThreadsCount(), 1);
}

TEST_F(Instances, CopyingSharesNoThread)
{
    instance->Execute(StackFor(Compile("{wait_flag 0}")), false, nullptr);
    xRix::eValue v;
    instance->Globals().push_back({"g", v, false});
    {
        const eInstance copy(*instance);
        EXPECT_EQ(copy.ThreadsCount(), 0);
        EXPECT_EQ(copy.Collection(), &collection);
    }
    eInstance assigned(nullptr, nullptr, nullptr);
    assigned = *instance;
    EXPECT_EQ(assigned.ThreadsCount(), 0);
    EXPECT_EQ(instance->ThreadsCount(), 1);
}

}  // namespace
