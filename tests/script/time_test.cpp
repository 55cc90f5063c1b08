#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/sdl_text.h"
#include "rix/value_pack.h"
#include "script/error_marker.h"
#include "script/manipulator.h"
#include "script/stack.h"
#include "timed_fixture.h"

using namespace xScript;
using xTest::Log;

namespace {

class Time : public xTest::TimedFixture {
protected:
    string StoreInstance()
    {
        return xTest::Written([&](xIo::xSdl::eWriter& w) { instance->Store(w); });
    }
    // A fresh instance over the same collection and base, loaded from the
    // text; the old one stops.
    void Reload(const string& text)
    {
        instance->StopAll();
        instance = std::make_unique<eInstance>(&collection, &executor, &xTest::TimedBase());
        instance->Globals().push_back({"g", xRix::eValue(), false});
        xTest::eTextReader in(text);
        instance->Load(in.reader);
    }
    // The global g, declared on first use.
    void SetG(int value)
    {
        if (instance->Globals().empty())
            instance->Globals().push_back({"g", xRix::eValue(), false});
        xRix::Pack(value, &instance->Globals()[0].value);
    }
    int Global(const char* name)
    {
        int n = -1;
        for (const eGlobalVar& global : instance->Globals())
            if (global.name == name)
                xRix::Unpack(&n, global.value);
        return n;
    }
};

// A context that counts how often its stack tells it that it suspends.
class eSuspendCounter : public eManipulator {
public:
    explicit eSuspendCounter(int* count) : count_(count) {}
    xRix::eServer* Target() override { return nullptr; }
    void Suspend() override { ++*count_; }
    eManipulator* Clone() override { return new eSuspendCounter(*this); }

private:
    int* count_;
};

// Passes before its time has passed leave the thread as evaluating the
// delay again would: its stored form, its contexts told at every pass.
TEST_F(Time, DelayCompletesOnceItsTimeHasPassed)
{
    int suspends = 0;
    eStack* s = StackFor(CompileTimed("{log 1}{delay 1.5}{log 2}"));
    s->ContextPush(new eSuspendCounter(&suspends));
    const eInstance::eExecId id = instance->Execute(s, false, &result);
    EXPECT_TRUE(instance->Executing(id));
    EXPECT_EQ(suspends, 1);
    const string stored = StoreInstance();
    for (int pass = 2; pass <= 4; ++pass) {
        Pass();
        EXPECT_EQ(StoreInstance(), stored) << pass;
        EXPECT_EQ(suspends, pass);
    }
    clock.AdvanceMs(1499);
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("1"));
    clock.AdvanceMs(1);
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("1", "2"));
    EXPECT_EQ(instance->ThreadsCount(), 0);
    EXPECT_TRUE(executor.Items().empty());
}

TEST_F(Time, DelayAndWaitThatCannotWait)
{
    struct eCase {
        const char* text;
        const char* warning;
    };
    const eCase cases[] = {
        {"{delay \"x\"}", "delay: type of expr is wrong <string> (req <float>)\n"},
        {"{delay}", "delay: type of expr is wrong <error> (req <float>)\n"},
        {"{wait \"x\"}", "wait: type of expr is wrong <string> (req <bool>)\n"},
        {"{wait}", "wait: type of expr is wrong <error> (req <bool>)\n"},
        {"{wait 1}", ""},
        {"{delay -1}", ""},
    };
    for (const eCase& c : cases) {
        Log().clear();
        xTest::eConsoleCapture capture;
        // Each completes at once: the thread ends in its first run.
        EXPECT_EQ(Start(string(c.text) + "{log 2}"), -1) << c.text;
        EXPECT_THAT(Log(), testing::ElementsAre("2")) << c.text;
        EXPECT_EQ(capture.Text(), c.warning) << c.text;
    }
}

TEST_F(Time, ZeroDelayWarnsAndGoesOnAtTheNextPass)
{
    xTest::eConsoleCapture capture;
    Start("{log 1}{delay 0}{log 2}");
    EXPECT_EQ(capture.Text(), "delay: zero time\n");
    EXPECT_THAT(Log(), testing::ElementsAre("1"));
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("1", "2"));
}

TEST_F(Time, DelayInABaseWithoutTimerCompletesAtOnce)
{
    xTest::eConsoleCapture capture;
    instance = std::make_unique<eInstance>(&collection, &executor, nullptr);
    EXPECT_EQ(instance->Execute(StackFor(Compile("{delay 2}{log 2}")), false, nullptr), -1);
    EXPECT_EQ(capture.Text(), "delay: no timer in this base\n");
    EXPECT_THAT(Log(), testing::ElementsAre("2"));
}

TEST_F(Time, HaltGoesOnWithTheNextAtomAtTheNextPass)
{
    Start("{scope {halt}{log 1}}{halt}{log 2}");
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(IsErr(result));
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("1"));
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("1", "2"));
    EXPECT_EQ(instance->ThreadsCount(), 0);
}

// Halt's value, the error marker, is the thread's result when halt is all
// it runs, and an operand like any other where an atom takes it.
TEST_F(Time, HaltsValueIsTheErrorMarkerWhereverItStands)
{
    xTest::eConsoleCapture capture;
    const eAtom* halt = CompileTimed("{halt}")->Children().at(0);
    EXPECT_EQ(instance->Execute(StackFor(halt), false, &result), -1);
    EXPECT_TRUE(IsErr(result));
    Start("{scope {let v {halt}}{log {halt}}}{log 3}");
    Pass();
    EXPECT_TRUE(Log().empty());
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("<error>", "3"));
    EXPECT_EQ(instance->ThreadsCount(), 0);
    EXPECT_EQ(capture.Text(), "");
}

TEST_F(Time, WaitEvaluatesItsConditionAgainAtEveryPass)
{
    SetG(0);
    Start("{wait g}{log 1}");
    Pass();
    EXPECT_TRUE(Log().empty());
    SetG(1);
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("1"));
}

// A delay inside a loop, stored mid-delay and loaded into a fresh instance,
// resumes with the time it had left.
TEST_F(Time, DelayStoredInALoopResumesWithTheTimeLeft)
{
    SetG(0);
    Start("{let i 0}{loop {delay 1.0}{assign i {add i 1}}{assign g i}{log i}{break_at i 3}}{log 9}");
    clock.AdvanceMs(1500);
    Pass();  // the first delay is over, the second runs until 2.5 s
    clock.AdvanceMs(250);
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("1"));
    const string stored = StoreInstance();
    EXPECT_THAT(stored, testing::HasSubstr(" 0.75}"));

    Reload(stored);
    Log().clear();
    clock.AdvanceMs(749);
    Pass();
    EXPECT_TRUE(Log().empty());
    clock.AdvanceMs(1);
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("2"));
    clock.AdvanceMs(1000);
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("2", "3", "9"));
    EXPECT_EQ(Global("g"), 3);
    EXPECT_EQ(instance->ThreadsCount(), 0);
    EXPECT_TRUE(executor.Items().empty());
}

// Stored after its time ran out but before the pass that would have seen
// it, a delay completes a millisecond after loading rather than counting
// its whole time again.
TEST_F(Time, DelayStoredRunOutCompletesAtOnceAfterLoading)
{
    Start("{delay 2}{log 1}");
    clock.AdvanceMs(2500);
    const string stored = StoreInstance();
    EXPECT_THAT(stored, testing::HasSubstr(" 0.001}"));
    Reload(stored);
    clock.AdvanceMs(1);
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("1"));
}

TEST_F(Time, DelayNotYetStartedIsStoredUnset)
{
    // Stored while its operand waits, the delay counts its whole time from
    // when it is reached.
    SetG(0);
    Start("{delay {wait g}}{log 1}");
    clock.AdvanceMs(5000);
    const string stored = StoreInstance();
    Reload(stored);
    SetG(1);
    Pass();  // the wait gives true, the delay starts its 1 s
    clock.AdvanceMs(999);
    Pass();
    EXPECT_TRUE(Log().empty());
    clock.AdvanceMs(1);
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("1"));
}

// A stack unwound while a delay waits forgets it: a delay given to it next
// counts its own time, whatever frame data block it is given.
TEST_F(Time, UnwoundStackForgetsTheDelayItWaitedIn)
{
    const eAtom* first = CompileTimed("{delay 5}");
    const eAtom* second = CompileTimed("{delay 1}");
    eStack* s = eStack::Create(instance.get());
    s->CallPush();
    {
        eChangeCollection scope(&collection, &xTest::TimedBase());
        s->SetCode(first);
    }
    instance->Execute(s, false, nullptr);
    Pass();
    ASSERT_TRUE(s->Suspended());
    ASSERT_TRUE(s->CallPop());
    {
        eChangeCollection scope(&collection, &xTest::TimedBase());
        s->SetCode(second);
    }
    Pass();  // the new delay starts its 1 s
    clock.AdvanceMs(999);
    Pass();
    EXPECT_EQ(instance->ThreadsCount(), 1);
    clock.AdvanceMs(1);
    Pass();
    EXPECT_EQ(instance->ThreadsCount(), 0);
}

}  // namespace
