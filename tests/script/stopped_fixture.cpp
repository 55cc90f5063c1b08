/*
 * Runs a script once by the tree evaluator and once compiled, and expects both runs to agree. Run,
 * RunNative and RunThread differ only in how they start; each goes through Started, which builds a
 * fresh instance, and Finish, which makes the passes and fills an eRunTrace with stored forms,
 * log, console and error. Resumed enters halfway, from a stored form. The log is one list for all
 * runs, so each run clears it first and copies it into its trace at the end.
 */
#include "stopped_fixture.h"

#include <gtest/gtest.h>

#include <exception>

#include "both_ways.h"
#include "passes.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "rix/value_pack.h"
#include "tests/support/sdl_text.h"

namespace xTest {

using namespace xScript;

// Keeps the fixture's run bound set for the length of one run and returns it to 0, 0 afterwards,
// also when the run throws. on_ remembers whether this object set a bound, so that the destructor
// does not clear one it did not set.
class StoppedFixture::eArmed {
public:
    // Without a bound of the fixture's, the bound a test set stays.
    explicit eArmed(const StoppedFixture& fixture) : on_(fixture.bound_.turns || fixture.bound_.bytes)
    {
        if (on_)
            xInternal::RunBudget(fixture.bound_.turns, fixture.bound_.bytes);
    }
    ~eArmed()
    {
        if (on_)
            xInternal::RunBudget(0, 0);
    }
    // A copy would clear the bound when it ends, while the run still goes on.
    eArmed(const eArmed&) = delete;
    eArmed& operator=(const eArmed&) = delete;

private:
    bool on_;
};

std::unique_ptr<eInstance> StoppedFixture::Fresh()
{
    auto made = std::make_unique<eInstance>(&collection, &executor, &TimedBase());
    // Pushed before any module is added, so g is entry 0, which Passes and Resumed rely on when
    // they set it.
    made->Globals().push_back({"g", xRix::eValue(), false});
    xRix::Pack(false, &made->Globals()[0].value);
    if (functions)
        made->Add(functions);
    for (const eModule* module : later)
        made->Add(module);
    return made;
}

const eModule* StoppedFixture::Loaded(const string& name, const string& text, eCollection* from)
{
    eChangeCollection current(&collection, &TimedBase());
    // The length takes in the terminating zero of the text.
    xIo::eBufferStream stream(text.c_str(), static_cast<unsigned long>(text.size() + 1));
    xIo::xSdl::eReader reader(&stream);
    auto module = std::make_unique<eModule>(name);
    // Atoms that were in the other collection before this load are not added again: with 5 before
    // and 8 after, ids 5, 6 and 7 are added.
    const int before = from ? from->AtomCount() : 0;
    module->Load(reader, from ? from : &collection);
    // Atoms read under another base are numbered in the instances' own
    // collection as well, so that the stored forms name them and a fresh
    // instance reads them back.
    for (int id = before; from && id < from->AtomCount(); ++id)
        collection.AtomAdd(const_cast<eAtom*>(from->AtomFind(uint32_t(id))));
    // Taken before the move, which leaves module empty; the collection owns the module from then
    // on.
    const eModule* loaded = module.get();
    collection.ModuleAdd(std::move(module));
    return loaded;
}

string StoppedFixture::Stored(const eInstance& from)
{
    return Written([&](xIo::xSdl::eWriter& w) { from.Store(w); });
}

int StoppedFixture::IndexOf(const eInstance& instance, const string& name)
{
    int index = -1;
    for (size_t k = 0; k < instance.FunctionTable().size(); ++k)
        if (instance.FunctionTable()[k].function->name == name)
            index = int(k);
    return index;
}

void StoppedFixture::Passes(eInstance& target, int first, eRunTrace* trace)
{
    RunPasses(
        target, first, kPasses,
        [&](int pass) {
            // Time moves on before each pass, so a delay can run out in the very pass that
            // follows.
            clock.AdvanceMs(kPassMs);
            if (pass == kWakePass)
                xRix::Pack(true, &target.Globals()[0].value);
        },
        [&] { trace->stored.push_back(Stored(target)); });
}

eRunTrace StoppedFixture::Run(const eAtom* code, bool compiled)
{
    eStack* s = nullptr;
    return Started(compiled, [&](eInstance& target) {
        s = eStack::Create(&target);
        s->SetCode(code);
        try {
            target.Execute(s, false, &result);
        } catch (...) {
            // A run that threw left its stack to whoever started it.
            s->Destroy();
            throw;
        }
    });
}

eRunTrace StoppedFixture::RunNative(const string& name, const std::vector<eFunction::eArg>& args, bool compiled)
{
    return Started(compiled,
                   [&](eInstance& target) { target.Execute(IndexOf(target, name), nullptr, &args, false, &result); });
}

// Started as a thread, so unlike RunNative it asks for no result.
eRunTrace StoppedFixture::RunThread(const string& name, const std::vector<eFunction::eArg>& args, bool compiled)
{
    return Started(compiled,
                   [&](eInstance& target) { target.Execute(IndexOf(target, name), nullptr, &args, true, nullptr); });
}

template <class Begin>
eRunTrace StoppedFixture::Started(bool compiled, const Begin& start)
{
    // Covers the making of the instance as well as all its passes.
    eCompiledScope scope(compiled);
    eRunTrace trace;
    Log().clear();
    std::unique_ptr<eInstance> target = Fresh();
    eConsoleCapture capture;
    const eArmed armed(*this);
    try {
        start(*target);
        // Entry 0 is the state right after the start, before any pass. Finish begins with pass 1,
        // so entry n is the state after pass n.
        trace.stored.push_back(Stored(*target));
    } catch (const std::exception& e) {
        // What the failed start wrote (a thread it began and ended) counts.
        trace.thrown = e.what();
        trace.log = Log();
        trace.console = capture.Text();
    }
    // A start that threw makes no passes; its log and console were taken in the handler.
    if (trace.thrown.empty())
        Finish(*target, 1, capture, &trace);
    return trace;
}

eRunTrace StoppedFixture::Resumed(const string& stored, int pass, bool compiled)
{
    eCompiledScope scope(compiled);
    eRunTrace trace;
    Log().clear();
    std::unique_ptr<eInstance> target = Fresh();
    const eArmed armed(*this);
    eTextReader in(stored);
    // A stored form that does not load gives its error, compared as a run's.
    try {
        target->Load(in.reader);
    } catch (const std::exception& e) {
        trace.thrown = "read back: " + string(e.what());
        return trace;
    }
    // Passes sets g only in the wake pass itself, so a run resumed after that pass would never see
    // it set. It is derived from the pass number here, and after Load, so that it replaces
    // whatever g holds by then.
    xRix::Pack(pass >= kWakePass, &target->Globals()[0].value);
    eConsoleCapture capture;
    // A form stored after pass 2 goes on with pass 3, so clock and wake pass fall as in the run it
    // came from.
    Finish(*target, pass + 1, capture, &trace);
    return trace;
}

void StoppedFixture::Finish(eInstance& target, int first, const eConsoleCapture& capture, eRunTrace* trace)
{
    try {
        Passes(target, first, trace);
    } catch (const std::exception& e) {
        trace->thrown = e.what();
    }
    // Comes before the log and the console are read, so what the ending of leftover threads writes
    // is compared too. It also runs after a pass that threw.
    target.StopAll();
    trace->log = Log();
    trace->console = capture.Text();
}

void StoppedFixture::ExpectTreeAlike(const eAtom* code, const string& text)
{
    ExpectTreeAlike(Run(code, false), Run(code, true), text);
}

void StoppedFixture::ExpectTreeAlike(const eRunTrace& tree, const eRunTrace& compiled, const string& text)
{
    // Two runs that log nothing would agree without showing anything, so the text has to reach a
    // {log}.
    EXPECT_FALSE(tree.log.empty()) << text;
    ExpectSameRuns(tree, compiled, text);
}

void StoppedFixture::ExpectSameRuns(const eRunTrace& tree, const eRunTrace& compiled, const string& text)
{
    ExpectSame(tree, compiled, text);
    // Not from where the run bound ended a run (no behaviour of either).
    const bool bounded = tree.thrown == xInternal::eRunBudgetSpent().what();
    // The form of the pass that hit the bound is left out: of 4 stored forms, 3 remain to resume
    // from.
    const size_t stored = tree.stored.size() - (bounded && !tree.stored.empty() ? 1 : 0);
    // ExpectSame has reported the difference by now; going on would index past the end of the
    // compiled run's forms.
    if (compiled.stored.size() < stored)
        return;
    for (int pass = 0; pass < 3 && size_t(pass) < stored; ++pass) {
        const string what = text + " from pass " + std::to_string(pass);
        // Both evaluators resume from the same form, written by the tree run. The second
        // comparison lets the compiled run resume from its own form.
        ExpectSame(Resumed(tree.stored[size_t(pass)], pass, false), Resumed(tree.stored[size_t(pass)], pass, true),
                   what);
        ExpectSame(Resumed(tree.stored[size_t(pass)], pass, false), Resumed(compiled.stored[size_t(pass)], pass, true),
                   what);
    }
}

void StoppedFixture::ExpectSameEveryWay(const string& text, const string& functions)
{
    // The text becomes the body of f besides being run on its own, so it has to be valid in both
    // places. The functions are loaded first because the second code calls f.
    TimedFunctions(functions + "{f func}{" + text + "}");
    const eAtom* code = CompileTimed(text);
    // {log 2} after the call shows whether control came back from f: a text that only returns lets
    // it run, one that stops the thread does not.
    const eAtom* body = CompileTimed("{f}{log 2}");
    ExpectSameRuns(Run(code, false), Run(code, true), text);
    ExpectSameRuns(Run(body, false), Run(body, true), "as a body: " + text);
    ExpectSameRuns(RunNative("f", {}, false), RunNative("f", {}, true), "run from native code: " + text);
    ExpectSameRuns(RunThread("f", {}, false), RunThread("f", {}, true), "a thread from native code: " + text);
}

// Each form ends in a mark, so the borders count: "a" and "b" give "a--\nb--\n", while a single
// "ab" gives "ab--\n".
std::string Joined(const strings& stored)
{
    std::string all;
    for (const string& one : stored)
        all += std::string(one) + "--\n";
    return all;
}

void ExpectSame(const eRunTrace& tree, const eRunTrace& compiled, const string& what)
{
    // The run bound is a seam of tests alone: where it ended a run, what
    // the stacks held then (the stored form of that pass, the warnings of
    // the stacks taken apart after it) is no behaviour of either
    // evaluator. Both must have ended there, after the same passes.
    const string spent = xScript::xInternal::eRunBudgetSpent().what();
    if (tree.thrown == spent || compiled.thrown == spent) {
        // Fails when only one of the two runs ended at the bound.
        EXPECT_EQ(std::string(tree.thrown), std::string(compiled.thrown)) << what;
        EXPECT_EQ(tree.stored.size(), compiled.stored.size()) << what;
        // Drops the last form, the one of the pass that was cut off; an empty list stays empty
        // instead of stepping before its beginning.
        const auto before = [](const strings& stored) {
            return strings(stored.begin(), stored.end() - (stored.empty() ? 0 : 1));
        };
        EXPECT_EQ(Joined(before(tree.stored)), Joined(before(compiled.stored))) << what;
        EXPECT_EQ(tree.log, compiled.log) << what;
        return;
    }
    EXPECT_EQ(Joined(tree.stored), Joined(compiled.stored)) << what;
    EXPECT_EQ(tree.log, compiled.log) << what;
    EXPECT_EQ(std::string(tree.console), std::string(compiled.console)) << what;
    EXPECT_EQ(std::string(tree.thrown), std::string(compiled.thrown)) << what;
}

}  // namespace xTest
