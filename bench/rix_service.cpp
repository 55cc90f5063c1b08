// Properties got, set and called by path through the services, beside the
// same work done on the member directly, on servers of 10, 100 and 1000
// properties. The addressed property is the last one declared, so that a
// request walks every declaration before it.
#include <benchmark/benchmark.h>

#include <vector>

#include "rix/serve_param.h"
#include "rix/server.h"
#include "rix/service.h"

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

}  // namespace

BENCHMARK(Get)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(DirectGet)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(Set)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(DirectSet)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(Call)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(DirectCall)->Arg(10)->Arg(100)->Arg(1000);
