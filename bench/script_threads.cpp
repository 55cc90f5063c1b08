// Script threads at scale: one check-up of an instance whose 10,000 threads
// each halt once per pass (in a loop of another library's, in "while", and
// in a "while" that turns a loop between its halts, compiled and on the
// tree), or wait on a global that stays false, or count their passes in a
// local (each compiled and on the tree),
// of one whose 1,000 threads sum twenty numbers between their halts (in
// their text, in a function they call that halts, and in one run from
// native code, compiled and on the tree), and
// of one whose 10,000 threads wait in delays
// that do not run out; a signal waking 1,000 threads that wait on it,
// with the check-up that completes their waits; the stored form of an
// instance with 1,000 threads suspended in delays, written and read back;
// and 1,000 runs of a function from native code on stacks made for them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/collection.h"
#include "script/function.h"
#include "script/instance.h"
#include "script/load.h"
#include "script/module.h"
#include "script/stack.h"
#include "script/timer.h"
#include "heap_counting.h"

namespace {

using namespace xScript;

// Counts real time; the delays here never run out while measured.
class eSteadyTimer : public eTimer {
public:
    float Left() const override
    {
        const double left = std::chrono::duration<double>(deadline_ - Clock::now()).count();
        return IsSet() && left > 0 ? float(left) : 0.0f;
    }
    void Start(float seconds) override
    {
        set_ = seconds != 0;
        deadline_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }
    bool IsSet() const override { return set_; }
    bool RunOut() const override { return set_ && Clock::now() >= deadline_; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point deadline_;
    bool set_ = false;
};

// {forever <statement>...}: runs the statements again and again.
class eForever;
class eForeverBody : public eAtom {
public:
    explicit eForeverBody(const eForever* loop) : loop_(loop) {}
    bool IsCyclic() const override { return true; }
    bool OperandInPlace() const override { return true; }
    const eAtom* Eval(xRix::eValue*, const xRix::eValue*, const xRix::eValue*, void*, void**) const override;

private:
    const eForever* loop_;
};

class eForever : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override
    {
        body_ = std::make_unique<eForeverBody>(this);
        body_->AtomsLoad(reader);
    }
    const eAtom* Eval(xRix::eValue*, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        return body_.get();
    }

private:
    std::unique_ptr<eForeverBody> body_;
};

const eAtom* eForeverBody::Eval(xRix::eValue*, const xRix::eValue*, const xRix::eValue*, void*, void**) const
{
    return loop_;
}

eBase& BenchBase()
{
    static eBase base = [] {
        eBase b(&StaticBase(), []() -> eTimer* { return new eSteadyTimer; });
        b.AtomRegister("forever", []() -> eAtom* { return new eForever; });
        return b;
    }();
    return base;
}

// A collection with its code and an instance running threads of it.
struct eScripts {
    // With the functions of a module's text, when given.
    explicit eScripts(const char* text, const char* functions = nullptr)
    {
        eChangeCollection scope(&collection, nullptr);
        code.reset(LoadAtom(text, nullptr));
        instance = std::make_unique<eInstance>(&collection, &executor, nullptr);
        if (functions) {
            const std::string module(functions);
            xIo::eBufferStream stream(module.c_str(), static_cast<unsigned long>(module.size() + 1));
            xIo::xSdl::eReader reader(&stream);
            auto loaded = std::make_unique<eModule>("functions");
            loaded->Load(reader, &collection);
            instance->Add(loaded.get());
            collection.ModuleAdd(std::move(loaded));
        }
        instance->Globals().push_back({"s", xRix::eValue(), false});
        xRix::Pack(false, &instance->Globals()[0].value);
    }
    // Threads of the function of that name run from native code, its one
    // parameter n given 20.
    void StartNative(int threads, const char* name)
    {
        int index = -1;
        for (size_t k = 0; k < instance->FunctionTable().size(); ++k)
            if (instance->FunctionTable()[k].function->name == name)
                index = int(k);
        eFunction::eArg n;
        n.name = "n";
        xRix::Pack(20, &n.value);
        const std::vector<eFunction::eArg> args{n};
        for (int i = 0; i < threads; ++i)
            instance->Execute(index, nullptr, &args, false, nullptr);
    }
    void Start(int threads)
    {
        for (int i = 0; i < threads; ++i) {
            eStack* s = eStack::Create(instance.get());
            s->SetCode(code.get());
            instance->Execute(s, false, nullptr);
        }
    }

    eCollection collection{&BenchBase(), true};
    eExecutor executor;
    std::unique_ptr<eAtom> code;
    std::unique_ptr<eInstance> instance;
};

// One check-up of an instance of that many threads running the text,
// which allocates nothing.
void Checkups(benchmark::State& state, const char* text, const char* functions = nullptr)
{
    eScripts scripts(text, functions);
    scripts.Start(int(state.range(0)));
    {
        xBench::eAllocationCount count(state, state.range(0));
        for (auto _ : state)
            benchmark::DoNotOptimize(scripts.instance->Checkup());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same on the tree evaluator.
void TreeCheckups(benchmark::State& state, const char* text)
{
    xInternal::CompiledCalls(false);
    Checkups(state, text);
    xInternal::CompiledCalls(true);
}

void CheckupHalted(benchmark::State& state)
{
    Checkups(state, "{forever {halt}}");
}

// The same with the language's own loop, compiled, and on the tree
// evaluator beside it.
void CheckupHaltedLoop(benchmark::State& state)
{
    Checkups(state, "{while 1 {halt}}");
}

void CheckupHaltedLoopTree(benchmark::State& state)
{
    TreeCheckups(state, "{while 1 {halt}}");
}

// Threads waiting on a global that stays false, compiled and on the tree.
void CheckupWaiting(benchmark::State& state)
{
    Checkups(state, "{while 1 {wait s}}");
}

void CheckupWaitingTree(benchmark::State& state)
{
    TreeCheckups(state, "{while 1 {wait s}}");
}

// Threads counting their passes in a local, compiled and on the tree.
constexpr const char* kCounting = "{block {var n 0} {while 1 {+= n 1} {halt}}}";

void CheckupCounting(benchmark::State& state)
{
    Checkups(state, kCounting);
}

void CheckupCountingTree(benchmark::State& state)
{
    TreeCheckups(state, kCounting);
}

// A halt loop with one turn of a loop between its halts, which runs
// compiled, and the same on the tree evaluator beside it.
constexpr const char* kHaltedTurn = "{while 1 {halt} {block {var z 0} {while {< z 1} {+= z 1}}}}";

void CheckupHaltedTurn(benchmark::State& state)
{
    Checkups(state, kHaltedTurn);
}

void CheckupHaltedTurnTree(benchmark::State& state)
{
    TreeCheckups(state, kHaltedTurn);
}

// Threads that work between their halts: each pass sums twenty numbers in
// a loop, which runs compiled.
void CheckupWorking(benchmark::State& state)
{
    Checkups(state, "{while 1 {block {var s 0} {for i 1 20 {+= s i}}} {halt}}");
}

// The same work in a function that halts, which the thread calls.
void CheckupCalling(benchmark::State& state)
{
    Checkups(state, "{while 1 {work}}", "{work func}{{block {var s 0} {for i 1 20 {+= s i}}} {halt}}");
}

// Threads run from native code whose function sums between its halts,
// compiled and on the tree.
constexpr const char* kNativeSumming = "{work func {n int}}{{while 1 {block {var s 0} {for i 1 n {+= s i}}} {halt}}}";

void NativeCheckups(benchmark::State& state, bool compiled)
{
    xInternal::CompiledCalls(compiled);
    eScripts scripts("{halt}", kNativeSumming);
    scripts.StartNative(int(state.range(0)), "work");
    {
        xBench::eAllocationCount count(state, state.range(0));
        for (auto _ : state)
            benchmark::DoNotOptimize(scripts.instance->Checkup());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    xInternal::CompiledCalls(true);
}

void CheckupNative(benchmark::State& state)
{
    NativeCheckups(state, true);
}

void CheckupNativeTree(benchmark::State& state)
{
    NativeCheckups(state, false);
}

void CheckupDelayed(benchmark::State& state)
{
    Checkups(state, "{delay 1000}");
}

void SignalWaking(benchmark::State& state)
{
    eScripts scripts("{wait s}");
    eScripts signal("{signal s}");
    for (auto _ : state) {
        state.PauseTiming();
        scripts.Start(int(state.range(0)));
        eStack* s = eStack::Create(scripts.instance.get());
        s->SetCode(signal.code.get());
        state.ResumeTiming();
        scripts.instance->Execute(s, false, nullptr);
        scripts.instance->Checkup();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

std::string Stored(const eInstance& instance)
{
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(&stream);
        instance.Store(writer);
    }
    return std::string(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size()));
}

void StoreSuspended(benchmark::State& state)
{
    eScripts scripts("{delay 1000}");
    scripts.Start(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Stored(*scripts.instance));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void LoadSuspended(benchmark::State& state)
{
    eScripts scripts("{delay 1000}");
    scripts.Start(int(state.range(0)));
    std::string text = Stored(*scripts.instance);
    scripts.instance->StopAll();
    for (auto _ : state) {
        xIo::eBufferStream source(text.data(), static_cast<unsigned long>(text.size()));
        xIo::xSdl::eReader reader(&source);
        scripts.instance->Load(reader);
        state.PauseTiming();
        scripts.instance->StopAll();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// That many runs from native code of a function summing twenty numbers,
// each on a stack made for it (a handler's run), or on one of the
// instance's own (the peer: no stack given).
void HandlerRuns(benchmark::State& state, bool given)
{
    eScripts scripts("{halt}", "{h func {n int}}{{var s 0} {for i 1 n {+= s i}} {return s}}");
    std::vector<eFunction::eArg> args(1);
    args[0].name = "n";
    xRix::Pack(20, &args[0].value);
    for (auto _ : state)
        for (int64_t i = 0; i < state.range(0); ++i) {
            xRix::eValue result;
            scripts.instance->Execute(0, given ? eStack::Create(scripts.instance.get()) : nullptr, &args, false,
                                      &result);
            benchmark::DoNotOptimize(result);
        }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
void HandlerRunGiven(benchmark::State& state)
{
    HandlerRuns(state, true);
}
void HandlerRunOwn(benchmark::State& state)
{
    HandlerRuns(state, false);
}

}  // namespace

BENCHMARK(CheckupHalted)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckupHaltedLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckupHaltedLoopTree)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckupWaiting)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckupWaitingTree)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckupCounting)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckupCountingTree)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckupHaltedTurn)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckupHaltedTurnTree)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckupWorking)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckupCalling)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckupNative)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckupNativeTree)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckupDelayed)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SignalWaking)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(StoreSuspended)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadSuspended)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(HandlerRunGiven)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(HandlerRunOwn)->Arg(1000)->Unit(benchmark::kMicrosecond);
