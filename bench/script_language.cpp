// The interpreter beside Lua 5.4 on the same two programs: a summing loop of
// 1,000,000 turns and a recursive fib(25), each written as a script
// function and called once per iteration.
#include <benchmark/benchmark.h>

#include <memory>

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

namespace {

using namespace xScript;

constexpr const char* kModule =
    "{sum func {n int}}{{var s 0} {for i 1 n {+= s i}} {return s}}"
    "{fib func {n int}}{{if {< n 2} {return n}} {return {+ {fib {- n 1}} {fib {- n 2}}}}}";

constexpr const char* kLua =
    "function sum(n) local s = 0 for i = 1, n do s = s + i end return s end "
    "function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end";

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
    int Run()
    {
        eStack* s = eStack::Create(&instance_);
        s->SetCode(code_.get());
        xRix::eValue result;
        instance_.Execute(s, false, &result);
        int n = 0;
        xRix::Unpack(&n, result);
        return n;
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
    lua_Integer Run(const char* function, lua_Integer n)
    {
        lua_getglobal(state_, function);
        lua_pushinteger(state_, n);
        lua_pcall(state_, 1, 1, 0);
        const lua_Integer result = lua_tointeger(state_, -1);
        lua_pop(state_, 1);
        return result;
    }

private:
    lua_State* state_;
};

void ScriptSum(benchmark::State& state)
{
    eScript script("{sum 1000000}");
    for (auto _ : state)
        benchmark::DoNotOptimize(script.Run());
}
BENCHMARK(ScriptSum)->Unit(benchmark::kMillisecond);

void LuaSum(benchmark::State& state)
{
    eLua lua;
    for (auto _ : state)
        benchmark::DoNotOptimize(lua.Run("sum", 1000000));
}
BENCHMARK(LuaSum)->Unit(benchmark::kMillisecond);

void ScriptFib(benchmark::State& state)
{
    eScript script("{fib 25}");
    for (auto _ : state)
        benchmark::DoNotOptimize(script.Run());
}
BENCHMARK(ScriptFib)->Unit(benchmark::kMillisecond);

void LuaFib(benchmark::State& state)
{
    eLua lua;
    for (auto _ : state)
        benchmark::DoNotOptimize(lua.Run("fib", 25));
}
BENCHMARK(LuaFib)->Unit(benchmark::kMillisecond);

}  // namespace
