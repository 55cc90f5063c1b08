// A script's property read and method call on a reflected object, beside
// Lua 5.4 doing the same on a userdata whose C __index answers the same
// names in the same order (and a plain table read for reference). The
// script side evaluates the atoms the interpreter runs ('hp' and
// {'Heal' 1}) on a stack whose "this" is the object, of a class that
// declares by state (walked) or a fixed set (indexed); the Lua side runs the
// read or the call in a loop of 1,000 turns (one iteration), whose own cost
// is a few instructions a turn. Each benchmark reports the heap blocks
// allocated per read or call.
//
// Times vary with the machine's load; instruction counts do not:
//     valgrind --tool=callgrind --toggle-collect='*eAtomValueFixedRIX::Eval*'
//         bin/script_bench --benchmark_filter=ScriptRead/walked --benchmark_min_time=0
// (one command line) counts the instructions of the 1,000 reads of the one
// iteration; '*eAtomCallRIX::Eval*' those of the calls and '*eLuaSide::Run*'
// Lua's loops.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <utility>

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "rix/serve_param.h"
#include "rix/server.h"
#include "rix/value_pack.h"
#include "script/atom_rix.h"
#include "script/base.h"
#include "script/collection.h"
#include "script/instance.h"
#include "script/load.h"
#include "script/module.h"
#include "script/stack.h"
#include "heap_counting.h"

namespace {

using namespace xScript;

constexpr int kTurns = 1000;

// Eight properties and a function; hp is the fourth property declared.
class eUnit : public xRix::eServer {
public:
    const char* RIX_Name() const override { return "eUnit"; }
    void RIX_Handle() override
    {
        xRix::Param("name", name);
        xRix::Param("alive", alive);
        xRix::Param("armor", armor);
        xRix::Param("hp", hp);
        xRix::Param("speed", speed);
        xRix::Param("x", x);
        xRix::Param("y", y);
        xRix::Param("z", z);
        xRix::eContext call(nullptr, true);
        switch (xRix::FunctionEx("Heal", &typeid(int), call)) {
        case xRix::eFunctionArgs:
        case xRix::eFunctionCall: {
            int amount = 10;
            xRix::Param("amount", amount);
            if (call.PopForCall()) {
                hp += amount;
                xRix::Pack(hp, static_cast<xRix::xRequest::eCall*>(xRix::eContext::current->request)->result);
            }
            break;
        }
        default:
            break;
        }
    }

    string name = "guard";
    bool alive = true;
    int armor = 5;
    int hp = 100;
    float speed = 1.5f;
    float x = 1, y = 2, z = 3;
};

// The same, its set said to be fixed: properties are read through the
// class's index.
class eFixedUnit : public eUnit {
public:
    xRix::eDeclares RIX_Declares() const override { return xRix::eDeclares::eFixed; }
};

// The reflected-object atom of {con <atom>} (the first one down the first
// operands), evaluated on a stack whose "this" is the unit, the stack
// current while the benchmark runs.
class eScriptSide {
public:
    explicit eScriptSide(const char* atom, bool fixed = false)
        : code_(LoadAtom(string("{con ") + atom + "}", nullptr)),
          unit_(fixed ? std::make_unique<eFixedUnit>() : std::make_unique<eUnit>())
    {
        stack_ = eStack::Create(&instance_);
        stack_->This(unit_.get());
        previous_ = xScript::stack;
        xScript::stack = stack_;
    }
    ~eScriptSide()
    {
        xScript::stack = previous_;
        stack_->Destroy();
    }
    eScriptSide(const eScriptSide&) = delete;
    eScriptSide& operator=(const eScriptSide&) = delete;

    const eAtom& Code() const
    {
        const eAtom* atom = code_.get();
        while (!dynamic_cast<const eAtomValueFixedRIX*>(atom) && !dynamic_cast<const eAtomCallRIX*>(atom))
            atom = atom->Children().at(0);
        return *atom;
    }
    eUnit& Unit() { return *unit_; }

private:
    eCollection collection_{&StaticBase(), false};
    eExecutor executor_;
    eInstance instance_{&collection_, &executor_, nullptr};
    std::unique_ptr<eAtom> code_;
    std::unique_ptr<eUnit> unit_;
    eStack* stack_ = nullptr;
    eStack* previous_ = nullptr;
};

// The unit's hp and Heal through a C __index, the other names answered in
// the same order as the script's object declares them.
struct eLuaUnit {
    int hp = 100;
};

int LuaHeal(lua_State* state)
{
    auto* unit = static_cast<eLuaUnit*>(luaL_checkudata(state, 1, "unit"));
    unit->hp += int(luaL_optinteger(state, 2, 10));
    lua_pushinteger(state, unit->hp);
    return 1;
}

int LuaIndex(lua_State* state)
{
    auto* unit = static_cast<eLuaUnit*>(luaL_checkudata(state, 1, "unit"));
    const char* key = luaL_checkstring(state, 2);
    static const char* const before[] = {"name", "alive", "armor"};
    for (const char* name : before)
        if (std::strcmp(key, name) == 0) {
            lua_pushnil(state);
            return 1;
        }
    if (std::strcmp(key, "hp") == 0)
        lua_pushinteger(state, unit->hp);
    else if (std::strcmp(key, "Heal") == 0)
        lua_pushcfunction(state, LuaHeal);
    else
        lua_pushnil(state);
    return 1;
}

// The unit's hp set through a C __newindex, the names before it passed over
// as the read's are.
int LuaNewIndex(lua_State* state)
{
    auto* unit = static_cast<eLuaUnit*>(luaL_checkudata(state, 1, "unit"));
    const char* key = luaL_checkstring(state, 2);
    static const char* const before[] = {"name", "alive", "armor"};
    for (const char* name : before)
        if (std::strcmp(key, name) == 0)
            return 0;
    if (std::strcmp(key, "hp") == 0)
        unit->hp = int(luaL_checkinteger(state, 3));
    return 0;
}

constexpr const char* kLua =
    "function read(u, n) local v for i = 1, n do v = u.hp end return v end "
    "function read_table(n) local u = {name = 'guard', alive = true, armor = 5, hp = 100} "
    "local v for i = 1, n do v = u.hp end return v end "
    "function call(u, n) local v for i = 1, n do v = u:Heal(1) end return v end "
    "function write(u, n) for i = 1, n do u.hp = 7 end return u.hp end";

class eLuaSide {
public:
    eLuaSide() : state_(luaL_newstate())
    {
        luaL_openlibs(state_);
        luaL_dostring(state_, kLua);
        new (lua_newuserdatauv(state_, sizeof(eLuaUnit), 0)) eLuaUnit();
        luaL_newmetatable(state_, "unit");
        lua_pushcfunction(state_, LuaIndex);
        lua_setfield(state_, -2, "__index");
        lua_pushcfunction(state_, LuaNewIndex);
        lua_setfield(state_, -2, "__newindex");
        lua_setmetatable(state_, -2);
        unit_ = luaL_ref(state_, LUA_REGISTRYINDEX);
    }
    ~eLuaSide() { lua_close(state_); }
    eLuaSide(const eLuaSide&) = delete;
    eLuaSide& operator=(const eLuaSide&) = delete;
    // The function's result over the unit (or a table of its own) for n
    // turns; -1 when it fails.
    [[gnu::noinline]] lua_Integer Run(const char* function, lua_Integer n, bool unit = true)
    {
        lua_getglobal(state_, function);
        if (unit)
            lua_rawgeti(state_, LUA_REGISTRYINDEX, unit_);
        lua_pushinteger(state_, n);
        lua_Integer result = -1;
        if (lua_pcall(state_, unit ? 2 : 1, 1, 0) == LUA_OK)
            result = lua_tointeger(state_, -1);
        lua_pop(state_, 1);
        return result;
    }

private:
    lua_State* state_;
    int unit_ = LUA_NOREF;
};

int Int(const xRix::eValue& value)
{
    int got = -1;
    if (value.Type() && *value.Type() == typeid(int))
        xRix::Unpack(&got, value);
    return got;
}

// The atom evaluated 1,000 times an iteration with the operands given; its
// last result.
xRix::eValue ScriptLoop(benchmark::State& state, const eAtom& atom, const xRix::eValue* begin,
                        const xRix::eValue* end)
{
    xRix::eValue result;
    {
        xBench::eAllocationCount count(state, kTurns);
        for (auto _ : state)
            for (int i = 0; i < kTurns; ++i) {
                atom.Eval(&result, begin, end, nullptr, nullptr);
                benchmark::DoNotOptimize(result);
            }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kTurns);
    return result;
}

// The Lua function run over 1,000 turns an iteration; its last result.
lua_Integer LuaLoop(benchmark::State& state, const char* function, bool unit)
{
    eLuaSide lua;
    lua_Integer got = 0;
    {
        xBench::eAllocationCount count(state, kTurns);
        for (auto _ : state) {
            got = lua.Run(function, kTurns, unit);
            // The read-only form: g++'s address sanitizer loses what the
            // writable form's operand holds.
            benchmark::DoNotOptimize(std::as_const(got));
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kTurns);
    return got;
}

void ScriptRead(benchmark::State& state, bool fixed)
{
    eScriptSide script("'hp'", fixed);
    if (Int(ScriptLoop(state, script.Code(), nullptr, nullptr)) != 100)
        state.SkipWithError("wrong hp");
}
BENCHMARK_CAPTURE(ScriptRead, walked, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScriptRead, indexed, true)->Unit(benchmark::kMicrosecond);

void LuaRead(benchmark::State& state, const char* function, bool unit)
{
    if (LuaLoop(state, function, unit) != 100)
        state.SkipWithError("wrong hp");
}
BENCHMARK_CAPTURE(LuaRead, userdata, "read", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LuaRead, table, "read_table", false)->Unit(benchmark::kMicrosecond);

// {= 'hp' 7}: the assignment's set of the property, 1,000 times an
// iteration.
void ScriptWrite(benchmark::State& state, bool fixed)
{
    eScriptSide script("'hp'", fixed);
    xRix::eValue seven;
    xRix::Pack(7, &seven);
    {
        xBench::eAllocationCount count(state, kTurns);
        for (auto _ : state)
            for (int i = 0; i < kTurns; ++i)
                script.Code().SetValue(seven);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kTurns);
    if (script.Unit().hp != 7)
        state.SkipWithError("wrong hp");
}
BENCHMARK_CAPTURE(ScriptWrite, walked, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScriptWrite, indexed, true)->Unit(benchmark::kMicrosecond);

void LuaWrite(benchmark::State& state)
{
    if (LuaLoop(state, "write", true) != 7)
        state.SkipWithError("wrong hp");
}
BENCHMARK(LuaWrite)->Unit(benchmark::kMicrosecond);

void ScriptCall(benchmark::State& state)
{
    eScriptSide script("{'Heal' 1}");
    xRix::eValue argument;
    xRix::Pack(1, &argument);
    if (Int(ScriptLoop(state, script.Code(), &argument, &argument + 1)) != script.Unit().hp)
        state.SkipWithError("wrong result");
}
BENCHMARK(ScriptCall)->Unit(benchmark::kMicrosecond);

// A script function's loop of 1,000 reads of 'hp' of "this", beside Lua's
// read loop (LuaRead/userdata): the reads as the function's body runs them.
void ScriptReadLoop(benchmark::State& state, bool fixed)
{
    constexpr const char* kModule = "{read func {n int}}{{var v 0} {for i 1 n {= v 'hp'}} {return v}}";
    eCollection collection{&StaticBase(), false};
    eExecutor executor;
    eInstance instance{&collection, &executor, nullptr};
    xIo::eBufferStream stream(kModule, static_cast<unsigned long>(std::strlen(kModule) + 1));
    xIo::xSdl::eReader reader(&stream);
    auto module = std::make_unique<eModule>("bench");
    module->Load(reader, &collection);
    instance.Add(module.get());
    collection.ModuleAdd(std::move(module));
    std::unique_ptr<eAtom> call;
    {
        eChangeCollection current(&collection, nullptr);
        call.reset(LoadAtom("{read 1000}", nullptr));
    }
    const std::unique_ptr<eUnit> unit = fixed ? std::make_unique<eFixedUnit>() : std::make_unique<eUnit>();
    xRix::eValue result;
    {
        xBench::eAllocationCount count(state, kTurns);
        for (auto _ : state) {
            eStack* s = eStack::Create(&instance);
            s->This(unit.get());
            s->SetCode(call.get());
            instance.Execute(s, false, &result);
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kTurns);
    if (Int(result) != 100)
        state.SkipWithError("wrong hp");
}
BENCHMARK_CAPTURE(ScriptReadLoop, walked, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScriptReadLoop, indexed, true)->Unit(benchmark::kMicrosecond);

void LuaCall(benchmark::State& state)
{
    if (LuaLoop(state, "call", true) <= 100)
        state.SkipWithError("wrong result");
}
BENCHMARK(LuaCall)->Unit(benchmark::kMicrosecond);

}  // namespace
