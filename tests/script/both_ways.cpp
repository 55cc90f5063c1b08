#include "both_ways.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>

#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "language_fixture.h"
#include "script/collection.h"
#include "script/function.h"
#include "script/function_executer.h"
#include "script/load.h"
#include "script/stack.h"
#include "script_fixture.h"
#include "support/console_capture.h"
#include "tests/support/sdl_text.h"

namespace xTest {

namespace {

// The bound of eRunBoundScope, which each run starts again.
struct eBound {
    size_t turns = 0;
    size_t bytes = 0;
} bound;

void Rearm()
{
    xScript::xInternal::RunBudget(bound.turns, bound.bytes);
}

// The stored form and the log after the run, the log taken off the
// shared one again.
void Finish(eTrace& trace, const xScript::eInstance& instance, const strings& before)
{
    trace.stored = Written([&](xIo::xSdl::eWriter& w) { instance.Store(w); });
    trace.log.assign(Log().begin() + std::ptrdiff_t(before.size()), Log().end());
    Log() = before;
}

// Runs the code as a thread of the instance, which keeps it while it
// waits; the log it wrote is taken off the shared log again.
eTrace Trace(xScript::eInstance& instance, const xScript::eAtom* code, bool compiled)
{
    eCompiledScope scope(compiled);
    const strings before = Log();
    eTrace trace;
    Rearm();
    xScript::eStack* s = xScript::eStack::Create(&instance);
    s->SetCode(code);
    bool threw = false;
    {
        eConsoleCapture capture;
        try {
            xRix::eValue result;
            instance.Execute(s, false, &result);
            trace.value = Describe(result);
        } catch (const std::exception& e) {
            trace.thrown = e.what();
            threw = true;
        }
        trace.console = capture.Text();
    }
    // A run that threw left its stack to whoever started it.
    if (threw) {
        eConsoleCapture quiet;
        s->Destroy();
    }
    Finish(trace, instance, before);
    return trace;
}

void ExpectSame(const eTrace& tree, const eTrace& compiled, const string& what)
{
    EXPECT_EQ(std::string(tree.value), std::string(compiled.value)) << what;
    EXPECT_EQ(std::string(tree.console), std::string(compiled.console)) << what;
    EXPECT_EQ(tree.log, compiled.log) << what;
    EXPECT_EQ(std::string(tree.thrown), std::string(compiled.thrown)) << what;
    // Where the run bound (a seam of tests alone) ended the run, what the
    // instance held then is no behaviour of either evaluator.
    if (tree.thrown != xScript::xInternal::eRunBudgetSpent().what()) {
        EXPECT_EQ(std::string(tree.stored), std::string(compiled.stored)) << what;
    }
}

}  // namespace

eRunBoundScope::eRunBoundScope(size_t turns, size_t bytes)
{
    bound = {turns, bytes};
    Rearm();
}

eRunBoundScope::~eRunBoundScope()
{
    bound = {};
    Rearm();
}

eTrace TraceRun(const xScript::eInstance& instance, const xScript::eAtom* code, bool compiled)
{
    xScript::eInstance copy(instance);
    return Trace(copy, code, compiled);
}

eTrace TraceBody(const xScript::eInstance& instance, const string& text, bool compiled, xScript::eBase* base)
{
    xScript::eBase& reading = base ? *base : TestBase();
    // The body and the call are read outside the instance's collection, so
    // that the atoms the collection numbers stay as the test made them.
    xScript::eCollection side(&reading, false);
    xScript::eFunction function;
    function.name = "diff_body";
    std::unique_ptr<xScript::eAtom> call;
    try {
        xScript::eChangeCollection current(&side, &reading);
        xIo::eBufferStream stream(text.c_str(), static_cast<unsigned long>(text.size() + 1));
        xIo::xSdl::eReader reader(&stream);
        auto body = std::make_unique<xScript::eAtomFunction>("diff_body");
        body->Load(reader);
        function.code = std::move(body);
        call.reset(xScript::LoadAtom("{diff_body}", nullptr));
    } catch (const std::exception& e) {
        eTrace failed;
        failed.thrown = e.what();
        return failed;
    }
    xScript::eInstance copy(instance);
    copy.Add(&function);
    eTrace trace = Trace(copy, call.get(), compiled);
    copy.StopAll();
    return trace;
}

namespace {

// Runs the call on a copy of the instance, compiled or not; the value is
// the one the call gives into it, none when it gives none.
template <class Call>
eTrace TraceCall(const xScript::eInstance& instance, bool compiled, const Call& call)
{
    xScript::eInstance copy(instance);
    eCompiledScope scope(compiled);
    const strings before = Log();
    eTrace trace;
    Rearm();
    {
        eConsoleCapture capture;
        try {
            call(copy, trace.value);
        } catch (const std::exception& e) {
            trace.thrown = e.what();
        }
        trace.console = capture.Text();
    }
    Finish(trace, copy, before);
    copy.StopAll();
    return trace;
}

}  // namespace

eTrace TraceNative(const xScript::eInstance& instance, const string& name, const std::vector<xRix::eValue>& args,
                   bool compiled)
{
    return TraceCall(instance, compiled, [&](xScript::eInstance& copy, string&) {
        xScript::eFunctionExecuter call(&copy, name);
        call.args = args;
    });
}

eTrace TraceArgs(const xScript::eInstance& instance, int index, const std::vector<xScript::eFunction::eArg>& args,
                 bool compiled)
{
    return TraceCall(instance, compiled, [&](xScript::eInstance& copy, string& value) {
        xRix::eValue result;
        copy.Execute(index, nullptr, &args, false, &result);
        value = Describe(result);
    });
}

eTrace TraceOnStack(const xScript::eInstance& instance, int index, const std::vector<xScript::eFunction::eArg>* args,
                    bool compiled)
{
    return TraceCall(instance, compiled, [&](xScript::eInstance& copy, string& value) {
        xRix::eValue result;
        xScript::eStack* s = xScript::eStack::Create(&copy);
        try {
            copy.Execute(index, s, args, false, &result);
        } catch (...) {
            // A run that threw left its stack to whoever gave it.
            eConsoleCapture quiet;
            s->Destroy();
            throw;
        }
        value = Describe(result);
    });
}

eTrace TraceAsThread(const xScript::eInstance& instance, int index, const std::vector<xScript::eFunction::eArg>& args,
                     bool compiled, int passes)
{
    return TraceCall(instance, compiled, [&](xScript::eInstance& copy, string& value) {
        copy.Execute(index, nullptr, &args, true, nullptr);
        value = Written([&](xIo::xSdl::eWriter& w) { copy.Store(w); });
        for (int k = 0; k < passes && copy.Checkup(); ++k) {
        }
    });
}

eTrace TraceAsThread(const xScript::eInstance& instance, const xScript::eAtom* code, bool compiled, int passes)
{
    return TraceCall(instance, compiled, [&](xScript::eInstance& copy, string& value) {
        xScript::eStack* s = xScript::eStack::Create(&copy);
        s->SetCode(code);
        copy.Execute(s, true, nullptr);
        value = Written([&](xIo::xSdl::eWriter& w) { copy.Store(w); });
        for (int k = 0; k < passes && copy.Checkup(); ++k) {
        }
    });
}

void ExpectCompiledBodies(const xScript::eInstance& instance, const std::vector<std::pair<string, bool>>& bodies)
{
    eBudgetScope bound(1, size_t(1) << 20);
    for (const auto& [text, compiled] : bodies) {
        const eTrace run = TraceBody(instance, text, true);
        EXPECT_EQ(run.thrown == xScript::xInternal::eCodeBudgetSpent().what(), compiled) << text;
    }
}

void ExpectSameBothWays(const xScript::eInstance& instance, const xScript::eAtom* code, const string& text)
{
    ExpectSame(TraceRun(instance, code, false), TraceRun(instance, code, true), text);
    ExpectSame(TraceBody(instance, text, false), TraceBody(instance, text, true), "as a body: " + text);
}

}  // namespace xTest
