#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/sdl_text.h"
#include "rix/value_pack.h"
#include "script_fixture.h"
#include "support/console_capture.h"

using namespace xScript;
using xTest::Log;

namespace {

class Stored : public xTest::ScriptFixture {
protected:
    Stored()
    {
        code = Compile("{let n 40}{log n}{countdown 3}{scope {let k 2}{assign n {add n k}}{pause}{log n}}{log g}");
        xRix::Pack(7, &seven);
    }
    string StoreInstance()
    {
        return xTest::Written([&](xIo::xSdl::eWriter& w) { instance->Store(w); });
    }
    // A fresh instance over the same collection, loaded from the text.
    std::unique_ptr<eInstance> LoadInstance(const string& text)
    {
        auto fresh = std::make_unique<eInstance>(&collection, &executor, nullptr);
        fresh->Globals().push_back({"g", xRix::eValue(), false});
        xTest::eTextReader in(text);
        fresh->Load(in.reader);
        return fresh;
    }
    const eAtom* code;
    xRix::eValue seven;
};

TEST_F(Stored, RunningInstanceResumesWhereItWasStored)
{
    instance->Globals().push_back({"g", seven, false});
    instance->Execute(StackFor(code), false, nullptr);
    executor.Execute();  // the countdown's second pass
    EXPECT_THAT(Log(), testing::ElementsAre("40"));
    const string stored = StoreInstance();
    EXPECT_THAT(stored, testing::HasSubstr("{var g int 7}"));

    // The original goes on to its end.
    while (!executor.Items().empty())
        executor.Execute();
    const strings expected = Log();
    EXPECT_THAT(expected, testing::ElementsAre("40", "42", "7"));

    Log().clear();
    instance->StopAll();
    std::unique_ptr<eInstance> fresh = LoadInstance(stored);
    EXPECT_EQ(fresh->ThreadsCount(), 1);
    EXPECT_EQ(fresh->Threads()[0].id, -1);
    ASSERT_EQ(executor.Items().size(), 1u);
    for (int pass = 0; pass < 10 && !executor.Items().empty(); ++pass)
        executor.Execute();
    EXPECT_THAT(Log(), testing::ElementsAre("42", "7"));
}

TEST_F(Stored, StoredMidCallKeepsTheCallRecordAndLocals)
{
    eStack* s = StackFor(Compile("{log n}{pause}{log n}"));
    xRix::eValue v;
    xRix::Pack(5, &v);
    s->CallPush();
    s->VarPush("n", v, true);
    instance->Execute(s, false, nullptr);
    const string stored = StoreInstance();
    instance->StopAll();
    Log().clear();
    std::unique_ptr<eInstance> fresh = LoadInstance(stored);
    const eStack& loaded = *fresh->Threads()[0].stack;
    EXPECT_EQ(loaded.Calls().size(), 1u);
    ASSERT_EQ(loaded.Variables().size(), 1u);
    EXPECT_EQ(loaded.Variables()[0].name, "n");
    fresh->Checkup();
    EXPECT_THAT(Log(), testing::ElementsAre("5"));
    // Ending with the record still pushed is what the warning reports.
    xTest::eConsoleCapture capture;
    fresh->StopAll();
    EXPECT_EQ(std::string(capture.Text()), "");
}

TEST_F(Stored, UnknownGlobalIsWarnedAndSkipped)
{
    // Names are compared as written; warnings while a reader is open carry
    // no source location.
    xTest::eConsoleCapture capture;
    std::unique_ptr<eInstance> fresh = LoadInstance("{var Other int 3}{var G int 4}{var g int 5}{unknown 1}");
    EXPECT_EQ(std::string(capture.Text()), "Other: global variable not found\nG: global variable not found\n");
    int n = 0;
    xRix::Unpack(&n, fresh->Globals()[0].value);
    EXPECT_EQ(n, 5);
}

// A save that does not fit the loaded code or itself is an error, never an
// access out of range.
TEST_F(Stored, CorruptThreadsAreErrors)
{
    const string good = "{params 0 0 0}{eval " + std::to_string(code->Id()) + " 0 0 0}";
    struct eCase {
        string text;
        const char* error;
    };
    const eCase cases[] = {
        {"{thread {eval 99999 0 0 0}}", "invalid vector<T> subscript (stack, 310)\n"},
        {"{thread {eval -7 0 0 0}}", "invalid vector<T> subscript (stack, 310)\n"},
        {"{thread " + good + "{context 999}}", "invalid vector<T> subscript (stack, 322)\n"},
        {"{thread " + good + "{var 1 \"x\" 3 0}}", "invalid vector<T> subscript (stack, 338)\n"},
        {"{thread " + good + "{data int 1}{var 0 \"x\" 0 0}}", "invalid vector<T> subscript (stack, 338)\n"},
        {"{thread " + good + "{call 0 5 0 0}}", "invalid vector<T> subscript (stack, 340)\n"},
        {"{thread {params -1 0 0}}", "invalid vector<T> subscript (stack, 334)\n"},
        {"{thread {eval " + std::to_string(code->Id()) + " 4 0 0}}", "invalid vector<T> subscript (stack, 336)\n"},
    };
    for (const eCase& c : cases) {
        std::unique_ptr<eInstance> fresh;
        const string text = xTest::ErrorTextOf([&] { fresh = LoadInstance(c.text); });
        EXPECT_THAT(text, testing::StartsWith(c.error)) << c.text;
    }
    // Without the collection that numbered the atoms no id is valid.
    eInstance alone(nullptr, nullptr, nullptr);
    xTest::eTextReader in("{thread " + good + "}");
    EXPECT_THAT(xTest::ErrorTextOf([&] { alone.Load(in.reader); }),
                testing::StartsWith("invalid vector<T> subscript (stack, 310)\n"));
}

}  // namespace
