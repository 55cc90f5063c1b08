#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/sdl_text.h"
#include "rix/value_pack.h"
#include "script/function.h"
#include "timed_fixture.h"

using namespace xScript;
using xTest::Log;

namespace {

class Threads : public xTest::TimedFixture {
protected:
    // Declares the global s holding the value.
    template <class T>
    void SetS(const T& value)
    {
        if (instance->Globals().empty())
            instance->Globals().push_back({"s", xRix::eValue(), false});
        xRix::Pack(value, &instance->Globals()[0].value);
    }
};

TEST_F(Threads, SignalWakesAWaitingThreadAtItsNextPass)
{
    SetS(false);
    Start("{wait s}{log \"woken\"}");
    Start("{halt}{signal s}{log \"signalled\"}{log s}");
    Pass();
    // The waiting thread saw s true once; s is false again afterwards.
    EXPECT_THAT(Log(), testing::ElementsAre("signalled", "0"));
    EXPECT_EQ(instance->ThreadsCount(), 1);
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("signalled", "0", "woken"));
    EXPECT_EQ(instance->ThreadsCount(), 0);
}

TEST_F(Threads, SignalReachesOnlyThreadsSuspendedAtThatMoment)
{
    SetS(0);
    // Yielded, not suspended: it reaches its wait after the signal.
    Start("{halt}{wait s}{log \"late\"}");
    Start("{signal s}");
    for (int pass = 0; pass < 3; ++pass)
        Pass();
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(instance->ThreadsCount(), 1);
}

TEST_F(Threads, SignalOfAFlagAndOfALocal)
{
    collection.FlagNameAdd("open");
    instance->Flags().push_back(eGlobalFlag(0));
    Start("{wait open}{log 1}");
    Start("{signal open}{log open}");
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("0", "1"));
    Log().clear();
    // A local of the running function names the variable too.
    EXPECT_EQ(Start("{let t 1}{signal t}{log t}"), -1);
    EXPECT_THAT(Log(), testing::ElementsAre("1"));
}

TEST_F(Threads, SignalWarnings)
{
    struct eCase {
        const char* text;
        const char* warning;
    };
    const eCase cases[] = {
        {"{signal s}", "signal: unknown var 's'\n"},
        {"{let s \"on\"}{signal s}", "signal: cant threat <string> as logical value\n"},
        {"{let s}{signal s}", "signal: cant threat <unknown> as logical value\n"},
    };
    for (const eCase& c : cases) {
        xTest::eConsoleCapture capture;
        EXPECT_EQ(Start(c.text), -1) << c.text;
        EXPECT_EQ(capture.Text(), c.warning) << c.text;
    }
}

TEST_F(Threads, ThreadWithoutWaitRunsToItsEndInside)
{
    EXPECT_EQ(Start("{thread {log 1}{log 2}}{log 3}"), -1);
    EXPECT_THAT(Log(), testing::ElementsAre("1", "2", "3"));
    EXPECT_EQ(instance->ThreadsCount(), 0);
    EXPECT_TRUE(executor.Items().empty());
}

TEST_F(Threads, ThreadGetsCopiesOfTheVariablesAndSharesTheGlobals)
{
    SetS(1);
    Start("{let x 5}{thread {halt}{assign x 9}{assign s 7}{log x}}{halt}{log x}{log s}");
    EXPECT_TRUE(Log().empty());
    ASSERT_EQ(instance->ThreadsCount(), 2);
    // The new thread was entered first.
    EXPECT_LT(instance->Threads()[0].id, instance->Threads()[1].id);
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("9", "5", "7"));
    EXPECT_EQ(instance->ThreadsCount(), 0);
}

// A thread that a function starts during a pass runs at once up to its
// first wait and goes on only at the next check-up.
TEST_F(Threads, ThreadStartedByAFunctionGoesOnAtTheNextCheckup)
{
    eFunction function;
    function.name = "f";
    {
        eChangeCollection scope(&collection, &xTest::TimedBase());
        function.code = std::make_unique<eAtomFunction>("f");
        function.code->Append(std::unique_ptr<eAtom>(LoadAtom("{thread {log \"t1\"}{halt}{log \"t2\"}}", nullptr)));
        function.code->Append(std::unique_ptr<eAtom>(LoadAtom("{log \"f\"}", nullptr)));
    }
    instance->Functions().push_back({&function, 0});
    Start("{halt}{log \"c\"}");
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("c"));
    EXPECT_EQ(instance->Execute(0, nullptr, nullptr, true, nullptr), 1);
    EXPECT_THAT(Log(), testing::ElementsAre("c"));
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("c", "t1", "f"));
    EXPECT_EQ(instance->ThreadsCount(), 1);
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("c", "t1", "f", "t2"));
    EXPECT_EQ(instance->ThreadsCount(), 0);
}

TEST_F(Threads, ThreadsStoredWithTheirInstanceResume)
{
    SetS(0);
    Start("{thread {wait s}{log \"a\"}}{thread {delay 1}{log \"b\"}}");
    ASSERT_EQ(instance->ThreadsCount(), 2);
    const string stored = xTest::Written([&](xIo::xSdl::eWriter& w) { instance->Store(w); });
    instance->StopAll();
    instance = std::make_unique<eInstance>(&collection, &executor, &xTest::TimedBase());
    SetS(0);
    xTest::eTextReader in(stored);
    instance->Load(in.reader);
    ASSERT_EQ(instance->ThreadsCount(), 2);
    SetS(1);
    clock.AdvanceMs(1000);
    Pass();
    EXPECT_THAT(Log(), testing::ElementsAre("a", "b"));
    EXPECT_EQ(instance->ThreadsCount(), 0);
}

}  // namespace
