#pragma once
// Quants a world beside its hand-written floor, both timed in the same
// iteration, and sets the counters: time per item (entity, unit, building,
// as named) of each, their ratio (ours / floor) and the heap allocations
// per quant. A world or floor with a Prepare() has it called before each
// of its timed quants, untimed and its allocations not counted.
//
//     xBench::QuantBesideFloor(state, world, floor, 1000, "unit");
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "heap_counting.h"

namespace xBench {

template <class World, class Floor>
void QuantBesideFloor(benchmark::State& state, World& world, Floor& floor, int items, const std::string& item)
{
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, floorTime{};
    uint64_t start = Allocations();
    // A world or floor with a Prepare() has it called before each of its
    // timed quants, untimed, its allocations not counted.
    auto prepare = [&start](auto& quanted) {
        if constexpr (requires { quanted.Prepare(); }) {
            const uint64_t before = Allocations();
            quanted.Prepare();
            start += Allocations() - before;
        }
    };
    for (auto _ : state) {
        prepare(world);
        const auto t0 = clock::now();
        world.Quant();
        const auto t1 = clock::now();
        prepare(floor);
        const auto t2 = clock::now();
        floor.Quant();
        benchmark::ClobberMemory();
        floorTime += clock::now() - t2;
        ours += t1 - t0;
    }
    const double quants = double(state.iterations());
    state.counters["allocs"] = double(Allocations() - start) / quants;
    state.counters["ns_per_" + item] = std::chrono::duration<double>(ours).count() / quants / items * 1e9;
    state.counters["floor_ns_per_" + item] = std::chrono::duration<double>(floorTime).count() / quants / items * 1e9;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();
}

}  // namespace xBench
