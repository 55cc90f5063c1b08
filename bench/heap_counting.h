#pragma once
// Heap blocks handed out so far in this benchmark program, the bytes it
// holds and the most it held at once (heap_counting.cpp replaces the global
// allocation functions with counting ones), and the allocations per
// operation as a benchmark counter.
#include <cstddef>
#include <cstdint>

#include <benchmark/benchmark.h>

namespace xBench {

uint64_t Allocations();
int64_t BytesHeld();
// The most bytes held at once since the last ResetPeak (or the start).
int64_t PeakHeld();
void ResetPeak();
// The same counting for a peer that takes allocation hooks of its own.
void* CountedMalloc(size_t size);
void* CountedRealloc(void* block, size_t size);
void CountedFree(void* block);
char* CountedStrdup(const char* text);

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
