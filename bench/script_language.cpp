// The interpreter beside Lua 5.4 on the same programs: a summing loop of
// 1,000,000 turns, a recursive fib(25), a loop of 10,000 turns that
// appends two characters to a string each turn, and a mission's trigger
// (a condition of two terms, a reaction list of calls by name) over 10,000
// turns, each written as a script function and called once per iteration. The sum is a float total on both
// sides, so that neither wraps (script ints have 32 bits); each result is
// checked against the same computation done here, and a wrong one fails
// the benchmark. Lua's fib runs as a global function and as a local one
// (an upvalue, found without the globals table). Each benchmark reports the
// heap blocks allocated per turn or per call.
//
// Times vary with the machine's load; instruction counts do not:
//     valgrind --tool=callgrind --toggle-collect='*ScriptSum*'
//         bin/script_bench --benchmark_filter=ScriptSum --benchmark_min_time=0
// (one command line) counts the instructions of the benchmark's one run,
// its set-up included (about 2 million of several hundred million).
// Toggle on the benchmark's own function only: a pattern that also names a
// function it calls (as '*Run*' names the stack's RunPure) turns counting
// off inside that one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "rix/value_pack.h"
#include "script/base.h"
#include "script/collection.h"
#include "script/instance.h"
#include "script/load.h"
#include "script/module.h"
#include "script/stack.h"
#include "heap_counting.h"

namespace {

using namespace xScript;

constexpr const char* kModule =
    "{sum func {n int}}{{var s 0.0} {for i 1 n {+= s i}} {return s}}"
    "{fib func {n int}}{{if {< n 2} {return n}} {return {+ {fib {- n 1}} {fib {- n 2}}}}}"
    "{cat func {n int}}{{var s \"\"} {for i 1 n {+= s \"ab\"}} {return s}}"
    // A call a turn, and the same with a variable declared inside the
    // call's operand.
    "{one func {x int}}{{return {+ x 1}}}"
    "{calls func {n int}}{{var s 0} {for i 1 n {+= s {- {one {+ 1 i}} i}}} {return s}}"
    "{declares func {n int}}{{var s 0} {for i 1 n {+= s {- {one {+ 1 {var d i}}} i}}} {return s}}"
    // A mission's trigger a turn: a condition of two terms, and where it
    // holds a reaction list of calls by name, one with its default.
    "{alive func {u int}}{{return {< u 9000}}}"
    "{inside func {u int} {zone int}}{{return {< {- u zone} 100}}}"
    "{give func {who int} {amount int 1}}{{return {+ who amount}}}"
    "{say func {line int}}{{return line}}"
    "{mission func {n int}}{{var fired 0} {for u 1 n {if {& {alive u} {inside u 5000}}"
    " {+= fired {call give {who u} {amount 2}}} {call say {line u}} {+= fired {call give {who 0}}}}}"
    " {return fired}}";

constexpr const char* kLua =
    "function sum(n) local s = 0.0 for i = 1, n do s = s + i end return s end "
    "function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end "
    "local function lfib(n) if n < 2 then return n end return lfib(n - 1) + lfib(n - 2) end "
    "function fib_local(n) return lfib(n) end "
    "function cat(n) local s = '' for i = 1, n do s = s .. 'ab' end return #s end "
    // Both terms are evaluated, as the script's "&" evaluates both; the
    // calls by name are calls by position here (Lua has no names but a
    // table's, which would allocate), the default given by "or".
    "function alive(u) return u < 9000 end "
    "function inside(u, zone) return u - zone < 100 end "
    "function give(who, amount) return who + (amount or 1) end "
    "function say(line) return line end "
    "function mission(n) local fired = 0 for u = 1, n do local a, b = alive(u), inside(u, 5000) "
    "if a and b then fired = fired + give(u, 2) say(u) fired = fired + give(0) end end return fired end";

constexpr int kSumTurns = 1000000;
constexpr int kFibArgument = 25;
constexpr int kCatTurns = 10000;
constexpr int kCallTurns = 100000;
constexpr int kMissionTurns = 10000;

// What the mission's triggers give: each turn whose terms hold adds the
// unit's number, 2 and the default 1.
int MissionExpected()
{
    int fired = 0;
    for (int u = 1; u <= kMissionTurns; ++u)
        if (u < 9000 && u - 5000 < 100)
            fired += u + 2 + 1;
    return fired;
}

// The script's sum: float additions of each int turned float.
float ScriptSumExpected()
{
    float s = 0;
    for (int i = 1; i <= kSumTurns; ++i)
        s += float(i);
    return s;
}

// Lua's sum: exact in doubles at this size.
double LuaSumExpected()
{
    return double(kSumTurns) * (kSumTurns + 1) / 2;
}

int FibExpected(int n)
{
    int a = 0, b = 1;
    for (int i = 0; i < n; ++i) {
        const int next = a + b;
        a = b;
        b = next;
    }
    return a;
}

// The calls a recursive fib(n) makes, the first one included.
int64_t FibCalls(int n)
{
    return n < 2 ? 1 : 1 + FibCalls(n - 1) + FibCalls(n - 2);
}

// The module in an instance, and the call compiled once.
class eScript {
public:
    explicit eScript(const char* call)
    {
        xIo::eBufferStream stream(kModule, static_cast<unsigned long>(std::char_traits<char>::length(kModule) + 1));
        xIo::xSdl::eReader reader(&stream);
        auto module = std::make_unique<eModule>("bench");
        module->Load(reader, &collection_);
        instance_.Add(module.get());
        collection_.ModuleAdd(std::move(module));
        eChangeCollection current(&collection_, nullptr);
        code_.reset(LoadAtom(call, nullptr));
    }
    // The call's result when it has type T, else `otherwise`.
    template <class T>
    T Run(T otherwise)
    {
        eStack* s = eStack::Create(&instance_);
        s->SetCode(code_.get());
        xRix::eValue result;
        instance_.Execute(s, false, &result);
        T value = otherwise;
        if (result.Type() && *result.Type() == typeid(T))
            xRix::Unpack(&value, result);
        return value;
    }

private:
    eCollection collection_{&StaticBase(), false};
    eExecutor executor_;
    eInstance instance_{&collection_, &executor_, nullptr};
    std::unique_ptr<eAtom> code_;
};

class eLua {
public:
    eLua() : state_(luaL_newstate())
    {
        luaL_openlibs(state_);
        luaL_dostring(state_, kLua);
    }
    ~eLua() { lua_close(state_); }
    eLua(const eLua&) = delete;
    eLua& operator=(const eLua&) = delete;
    // The number the global function returns for n; -1 when the call fails.
    lua_Number Run(const char* function, lua_Integer n)
    {
        lua_getglobal(state_, function);
        lua_pushinteger(state_, n);
        lua_Number result = -1;
        if (lua_pcall(state_, 1, 1, 0) == LUA_OK)
            result = lua_tonumber(state_, -1);
        lua_pop(state_, 1);
        return result;
    }

private:
    lua_State* state_;
};

// Keeps the result from being optimised away. Through the read-only form:
// g++'s address sanitizer loses what the writable form's asm operand
// holds, and the result would read as 0 in the sanitizer build.
template <class T>
void Keep(const T& value)
{
    benchmark::DoNotOptimize(value);
}

template <class T>
void Check(benchmark::State& state, T got, T expected)
{
    if (got != expected)
        state.SkipWithError(("wrong result " + std::to_string(got) + ", not " + std::to_string(expected)).c_str());
}

// The script's call run once an iteration; its last result of type T, or
// `otherwise`. Allocations count per turn or call of `per`.
template <class T>
T ScriptLoop(benchmark::State& state, const char* call, T otherwise, int64_t per)
{
    eScript script(call);
    T got = otherwise;
    {
        xBench::eAllocationCount count(state, per);
        for (auto _ : state) {
            got = script.Run(otherwise);
            Keep(got);
        }
    }
    return got;
}

// The same for Lua's global function of n.
lua_Number LuaLoop(benchmark::State& state, const char* function, lua_Integer n, int64_t per)
{
    eLua lua;
    lua_Number got = 0;
    {
        xBench::eAllocationCount count(state, per);
        for (auto _ : state) {
            got = lua.Run(function, n);
            Keep(got);
        }
    }
    return got;
}

void ScriptSum(benchmark::State& state)
{
    Check(state, ScriptLoop(state, "{sum 1000000}", -1.0f, kSumTurns), ScriptSumExpected());
}
BENCHMARK(ScriptSum)->Unit(benchmark::kMillisecond);

void LuaSum(benchmark::State& state)
{
    Check(state, LuaLoop(state, "sum", kSumTurns, kSumTurns), LuaSumExpected());
}
BENCHMARK(LuaSum)->Unit(benchmark::kMillisecond);

void ScriptFib(benchmark::State& state)
{
    Check(state, ScriptLoop(state, "{fib 25}", -1, FibCalls(kFibArgument)), FibExpected(kFibArgument));
}
BENCHMARK(ScriptFib)->Unit(benchmark::kMillisecond);

void LuaFib(benchmark::State& state, const char* function)
{
    Check(state, LuaLoop(state, function, kFibArgument, FibCalls(kFibArgument)),
          lua_Number(FibExpected(kFibArgument)));
}
BENCHMARK_CAPTURE(LuaFib, global, "fib")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LuaFib, local, "fib_local")->Unit(benchmark::kMillisecond);

void ScriptCat(benchmark::State& state)
{
    Check(state, int(ScriptLoop(state, "{cat 10000}", string(), kCatTurns).size()), 2 * kCatTurns);
}
BENCHMARK(ScriptCat)->Unit(benchmark::kMillisecond);

void LuaCat(benchmark::State& state)
{
    Check(state, LuaLoop(state, "cat", kCatTurns, kCatTurns), lua_Number(2 * kCatTurns));
}
BENCHMARK(LuaCat)->Unit(benchmark::kMillisecond);

void ScriptCalls(benchmark::State& state)
{
    Check(state, ScriptLoop(state, "{calls 100000}", -1, kCallTurns), 2 * kCallTurns);
}
BENCHMARK(ScriptCalls)->Unit(benchmark::kMillisecond);

void ScriptCallsDeclaring(benchmark::State& state)
{
    Check(state, ScriptLoop(state, "{declares 100000}", -1, kCallTurns), 2 * kCallTurns);
}
BENCHMARK(ScriptCallsDeclaring)->Unit(benchmark::kMillisecond);

void ScriptMission(benchmark::State& state)
{
    Check(state, ScriptLoop(state, "{mission 10000}", -1, kMissionTurns), MissionExpected());
}
BENCHMARK(ScriptMission)->Unit(benchmark::kMillisecond);

void LuaMission(benchmark::State& state)
{
    Check(state, LuaLoop(state, "mission", kMissionTurns, kMissionTurns), lua_Number(MissionExpected()));
}
BENCHMARK(LuaMission)->Unit(benchmark::kMillisecond);

}  // namespace
