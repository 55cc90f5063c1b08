#pragma once
// Heap blocks handed out so far in this benchmark program (script_allocations.cpp
// replaces the global allocation functions with counting ones), and their
// count per operation as a benchmark counter.
#include <cstdint>

#include <benchmark/benchmark.h>

namespace xBench {

uint64_t Allocations();

// Reports the allocations per operation over the measured loop.
class eAllocationCount {
public:
    eAllocationCount(benchmark::State& state, int64_t operationsPerIteration)
        : state_(state), operations_(operationsPerIteration), start_(xBench::Allocations())
    {
    }
    ~eAllocationCount()
    {
        const double operations = double(state_.iterations()) * double(operations_);
        if (operations > 0)
            state_.counters["allocs/op"] = double(xBench::Allocations() - start_) / operations;
    }
    eAllocationCount(const eAllocationCount&) = delete;
    eAllocationCount& operator=(const eAllocationCount&) = delete;

private:
    benchmark::State& state_;
    int64_t operations_;
    uint64_t start_;
};

}  // namespace xBench
