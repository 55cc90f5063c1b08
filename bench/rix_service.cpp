// Properties got, set and called by path through the services, beside the
// same work done on the member directly and through a std::unordered_map of
// the same names (the look-up plus the value copy into or out of a box), on
// servers of 10 to 10,000 properties. The addressed property is the last one
// declared, so that a request walks every declaration before it; a class
// with a fixed set (FixedGet, FixedSet) reaches it through its index.
//
// Times vary with the machine's load; instruction counts do not:
//     valgrind --tool=callgrind --toggle-collect='xRix::xService::Get*'
//         bin/rix_bench --benchmark_filter='^Get/1000$'
// (one command line) counts the instructions of every get.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "rix/serve_param.h"
#include "rix/server.h"
#include "rix/service.h"
#include "rix/value_pack.h"

namespace {

class eWide : public xRix::eServer {
public:
    explicit eWide(int count) : values(size_t(count), 1)
    {
        for (int i = 0; i < count; ++i)
            names.push_back("p" + std::to_string(i));
    }

    void RIX_Handle() override
    {
        for (size_t i = 0; i < values.size(); ++i)
            xRix::Param(names[i].c_str(), values[i]);
        xRix::eContext call(nullptr, true);
        switch (xRix::FunctionEx("Inc", &typeid(int), call)) {
        case xRix::eFunctionArgs:
        case xRix::eFunctionCall: {
            int step = 1;
            xRix::Param("step", step);
            if (call.PopForCall()) {
                values.back() += step;
                auto* request = static_cast<xRix::xRequest::eCall*>(xRix::eContext::current->request);
                xRix::Pack(values.back(), request->result);
            }
            break;
        }
        default:
            break;
        }
    }

    strings names;
    std::vector<int> values;
};

void Get(benchmark::State& state)
{
    eWide server(int(state.range(0)));
    const xRix::eName path(server.names.back());
    xRix::eValue value;
    for (auto _ : state) {
        xRix::xService::Get(&server, path, &value, &typeid(int));
        benchmark::DoNotOptimize(value);
    }
}

void Set(benchmark::State& state)
{
    eWide server(int(state.range(0)));
    const xRix::eName path(server.names.back());
    xRix::eValue value;
    xRix::Pack(7, &value);
    for (auto _ : state) {
        xRix::xService::Set(&server, path, value, &typeid(int));
        benchmark::DoNotOptimize(server.values.back());
    }
}

void Call(benchmark::State& state)
{
    eWide server(int(state.range(0)));
    const xRix::eName path("Inc");
    xRix::eArgs args(1);
    xRix::Pack(2, &args[0].value);
    xRix::eValue result;
    for (auto _ : state) {
        xRix::xService::Call(&server, path, &result, &args, &typeid(int));
        benchmark::DoNotOptimize(result);
    }
}

// The names p0, p1, ... of the first count properties.
const strings& Names(int count)
{
    static strings names;
    while (int(names.size()) < count)
        names.push_back("p" + std::to_string(names.size()));
    return names;
}

// N int properties inside the object, the same for every object: a fixed
// set.
template <int N>
class eFixed : public xRix::eServer {
public:
    eFixed() : names(Names(N)) { values.fill(1); }
    xRix::eDeclares RIX_Declares() const override { return xRix::eDeclares::eFixed; }
    void RIX_Handle() override
    {
        for (size_t i = 0; i < values.size(); ++i)
            xRix::Param(names[i].c_str(), values[i]);
    }
    const strings& names;
    std::array<int, N> values;
};

template <int N>
void FixedGet(benchmark::State& state)
{
    auto server = std::make_unique<eFixed<N>>();
    const xRix::eName path(server->names[N - 1]);
    xRix::eValue value;
    for (auto _ : state) {
        xRix::xService::Get(server.get(), path, &value, &typeid(int));
        benchmark::DoNotOptimize(value);
    }
}

template <int N>
void FixedSet(benchmark::State& state)
{
    auto server = std::make_unique<eFixed<N>>();
    const xRix::eName path(server->names[N - 1]);
    xRix::eValue value;
    xRix::Pack(7, &value);
    for (auto _ : state) {
        xRix::xService::Set(server.get(), path, value, &typeid(int));
        benchmark::DoNotOptimize(server->values.back());
    }
}

// The same three on the member itself.
void DirectGet(benchmark::State& state)
{
    eWide server(int(state.range(0)));
    for (auto _ : state) {
        int value = server.values.back();
        benchmark::DoNotOptimize(value);
    }
}

void DirectSet(benchmark::State& state)
{
    eWide server(int(state.range(0)));
    int value = 7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        server.values.back() = value;
        benchmark::ClobberMemory();
    }
}

void DirectCall(benchmark::State& state)
{
    eWide server(int(state.range(0)));
    int step = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(step);
        server.values.back() += step;
        benchmark::DoNotOptimize(server.values.back());
    }
}

// The same names in a hash map, the value copied through a box as a request
// copies it.
std::unordered_map<std::string, int> Map(const eWide& server)
{
    std::unordered_map<std::string, int> map;
    for (size_t i = 0; i < server.names.size(); ++i)
        map.emplace(server.names[i], server.values[i]);
    return map;
}

void MapGet(benchmark::State& state)
{
    eWide server(int(state.range(0)));
    std::unordered_map<std::string, int> map = Map(server);
    const std::string name = server.names.back();
    xRix::eValue value;
    for (auto _ : state) {
        benchmark::DoNotOptimize(name.data());
        xRix::Pack(map.find(name)->second, &value);
        benchmark::DoNotOptimize(value);
    }
}

void MapSet(benchmark::State& state)
{
    eWide server(int(state.range(0)));
    std::unordered_map<std::string, int> map = Map(server);
    const std::string name = server.names.back();
    xRix::eValue value;
    xRix::Pack(7, &value);
    for (auto _ : state) {
        benchmark::DoNotOptimize(name.data());
        xRix::Unpack(&map.find(name)->second, value);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(Get)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK_TEMPLATE(FixedGet, 10);
BENCHMARK_TEMPLATE(FixedGet, 100);
BENCHMARK_TEMPLATE(FixedGet, 1000);
BENCHMARK_TEMPLATE(FixedGet, 10000);
BENCHMARK(MapGet)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(DirectGet)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(Set)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK_TEMPLATE(FixedSet, 10);
BENCHMARK_TEMPLATE(FixedSet, 100);
BENCHMARK_TEMPLATE(FixedSet, 1000);
BENCHMARK_TEMPLATE(FixedSet, 10000);
BENCHMARK(MapSet)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(DirectSet)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(Call)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(DirectCall)->Arg(10)->Arg(100)->Arg(1000);
