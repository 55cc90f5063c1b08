// Stored threads as saved games hold them: pinned texts of threads stored
// mid-loop, mid-branch, inside a call, a delay, a wait, a context and beside
// a thread they started. Each must be written byte for byte as pinned, load
// and store again unchanged, and resume where it was, doing what the thread
// that was stored goes on to do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "rix/value_pack.h"
#include "script/module.h"
#include "tests/support/sdl_text.h"
#include "timed_fixture.h"

using namespace xScript;
using xTest::Log;

namespace {

constexpr const char* kModule = "{twice func {n int}}{{halt}{return {* n 2}}}";

struct eSample {
    const char* name;
    const char* text;
    int advanceMs;  // on the manual clock before the store
    bool gSet;      // the global g is true before the store
    const char* stored;
};

class StoredFormat : public xTest::TimedFixture, public testing::WithParamInterface<eSample> {
protected:
    StoredFormat()
    {
        xIo::eBufferStream stream(kModule, static_cast<unsigned long>(std::char_traits<char>::length(kModule) + 1));
        xIo::xSdl::eReader reader(&stream);
        auto module = std::make_unique<eModule>("stored");
        module->Load(reader, &collection);
        module_ = module.get();
        collection.ModuleAdd(std::move(module));
        Prepare(*instance);
    }
    void Prepare(eInstance& target)
    {
        target.Add(module_);
        target.Globals().push_back({"g", xRix::eValue(), false});
        xRix::Pack(false, &target.Globals()[0].value);
    }
    static string Stored(const eInstance& from)
    {
        return xTest::Written([&](xIo::xSdl::eWriter& w) { from.Store(w); });
    }
    // Passes until no thread is left (at most 20), the clock a second on
    // before each; what they logged.
    strings RunOut(eInstance& target)
    {
        Log().clear();
        for (int pass = 0; pass < 20 && target.ThreadsCount() > 0; ++pass) {
            clock.AdvanceMs(1000);
            target.Checkup();
        }
        EXPECT_EQ(target.ThreadsCount(), 0);
        return Log();
    }

private:
    const eModule* module_ = nullptr;
};

TEST_P(StoredFormat, IsPinnedLoadsUnchangedAndResumes)
{
    const eSample& sample = GetParam();
    Start(sample.text);
    clock.AdvanceMs(sample.advanceMs);
    xRix::Pack(sample.gSet, &instance->Globals()[0].value);
    const string stored = Stored(*instance);
    EXPECT_EQ(stored, sample.stored);
    const strings expected = RunOut(*instance);

    eInstance loaded(&collection, &executor, &xTest::TimedBase());
    Prepare(loaded);
    xTest::eTextReader in(sample.stored);
    loaded.Load(in.reader);
    EXPECT_EQ(Stored(loaded), sample.stored);
    EXPECT_EQ(RunOut(loaded), expected);
    EXPECT_FALSE(expected.empty());
}

const eSample kSamples[] = {
    {"For", "{var s 0}{for i 1 3 {+= s i}{halt}}{log s}", 0, false,
     "{var g bool 0}\r\n"
     "{thread\r\n"
     "\t {params 1 2 0}\r\n"
     "\t{eval 6 0 1 0}\r\n"
     "\t{eval 17 0 0 0}\r\n"
     "\t{eval 12 2 1 1 2 2 1 3}\r\n"
     "\t{data int 1}\r\n"
     "\t{data int 1}\r\n"
     "\t{data int 1}\r\n"
     "\t{data error}\r\n"
     "\t{var 1 \"s\" 0 0}\r\n"
     "\t{var 2 \"i\" 1 0}\r\n"
     "}\r\n"},
    // A turn of one statement, run once before the store.
    {"ForOne", "{for i 1 3 {if {> i 1} {halt}}}{log 4}", 0, false,
     "{var g bool 0}\r\n"
     "{thread\r\n"
     "\t {params 2 1 0}\r\n"
     "\t{eval 6 0 1 0}\r\n"
     "\t{eval 19 0 0 0}\r\n"
     "\t{eval 10 1 1 1 1 3 1 3}\r\n"
     "\t{eval 17 1 1 1}\r\n"
     "\t{data int 2}\r\n"
     "\t{data error}\r\n"
     "\t{var 1 \"i\" 0 0}\r\n"
     "}\r\n"},
    {"WhileIf", "{var n 0}{while {< n 4} {+= n 1} {if {== n 2} {halt} else {log n}}}{log 9}", 0, false,
     "{var g bool 0}\r\n"
     "{thread\r\n"
     "\t {params 2 1 0}\r\n"
     "\t{eval 6 0 1 0}\r\n"
     "\t{eval 28 0 0 0}\r\n"
     "\t{eval 13 1 1 1}\r\n"
     "\t{eval 23 2 1 1}\r\n"
     "\t{data int 2}\r\n"
     "\t{data int 2}\r\n"
     "\t{data error}\r\n"
     "\t{var 1 \"n\" 0 0}\r\n"
     "}\r\n"},
    {"Switch", "{switch 2 {case 1 {log 1}} {case 2 {halt}{log 2}}}{log 3}", 0, false,
     "{var g bool 0}\r\n"
     "{thread\r\n"
     "\t {params 1 0 0}\r\n"
     "\t{eval 6 0 1 0}\r\n"
     "\t{eval 22 0 0 0}\r\n"
     "\t{eval 18 0 1 1}\r\n"
     "\t{eval 20 0 0 0}\r\n"
     "\t{data error}\r\n"
     "}\r\n"},
    {"Call", "{log {twice 4}}{log 5}", 0, false,
     "{var g bool 0}\r\n"
     "{thread\r\n"
     "\t {params 0 1 0}\r\n"
     "\t{eval 6 0 1 0}\r\n"
     "\t{eval 10 0 0 0}\r\n"
     "\t{eval 7 0 1 0}\r\n"
     "\t{eval 0 1 1 0}\r\n"
     "\t{eval 2 2 0 0}\r\n"
     "\t{data int 4}\r\n"
     "\t{data error}\r\n"
     "\t{data error}\r\n"
     "\t{var 1 \"n\" 0 0}\r\n"
     "\t{call 0 3 0 0}\r\n"
     "}\r\n"},
    {"Delay", "{delay 1.5}{log 1}", 500, false,
     "{var g bool 0}\r\n"
     "{thread\r\n"
     "\t {params 0 0 0}\r\n"
     "\t{eval 6 0 1 0}\r\n"
     "\t{eval 9 0 0 0}\r\n"
     "\t{eval 7 0 1 0 1}\r\n"
     "\t{data float 1.5}\r\n"
     "}\r\n"},
    {"Wait", "{wait g}{log 2}", 0, true,
     "{var g bool}\r\n"
     "{thread\r\n"
     "\t {params 0 0 0}\r\n"
     "\t{eval 6 0 1 0}\r\n"
     "\t{eval 9 0 0 0}\r\n"
     "\t{eval 7 0 0 0}\r\n"
     "}\r\n"},
    {"With", "{with unit {halt}{log 6}}", 0, false,
     "{var g bool 0}\r\n"
     "{thread\r\n"
     "\t {params 1 0 0}\r\n"
     "\t{eval 6 0 1 0}\r\n"
     "\t{eval 9 0 1 1}\r\n"
     "\t{eval 13 0 0 0}\r\n"
     "\t{eval 11 0 0 0}\r\n"
     "\t{data error}\r\n"
     "\t{context -1}\r\n"
     "}\r\n"},
    {"Thread", "{thread {halt}{log 7}}{halt}{log 8}", 0, false,
     "{var g bool 0}\r\n"
     "{thread\r\n"
     "\t {params 0 0 0}\r\n"
     "\t{eval 8 0 1 0}\r\n"
     "\t{eval 10 0 0 0}\r\n"
     "\t{data error}\r\n"
     "}\r\n"
     "{thread\r\n"
     "\t {params 0 0 0}\r\n"
     "\t{eval 6 0 1 0}\r\n"
     "\t{eval 13 0 0 0}\r\n"
     "\t{data}\r\n"
     "\t{data error}\r\n"
     "}\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Samples, StoredFormat, testing::ValuesIn(kSamples),
                         [](const testing::TestParamInfo<eSample>& info) { return string(info.param.name); });

}  // namespace
