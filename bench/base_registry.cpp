// Registry look-ups of a child by name and the filling of one node, from 10
// to 100,000 children, beside a hash map of the same names in one run.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "base/registry.h"

namespace {

// Gives distinct names, Child_0 up to Child_(count - 1), so a node or map filled from them ends
// with one entry per name.
std::vector<string> Names(int count)
{
    std::vector<string> names;
    names.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        names.push_back(string("Child_") + std::to_string(i).c_str());
    return names;
}

void RegistryChild_Ours(benchmark::State& state)
{
    const std::vector<string> names = Names(int(state.range(0)));
    eRegistry::eNode node("parent");
    for (const string& name : names)
        node.CreateChild(name, false);
    // Look-ups walk the names in the order they were inserted, and each one is present, so misses
    // are not measured.
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(node.GetChild(names[next]));
        // Wraps by comparison, which keeps a division out of the timed loop: with 10 names, 9 is
        // followed by 0. The list must not be empty; the smallest range is 10.
        next = next + 1 == names.size() ? 0 : next + 1;
    }
}

void RegistryChild_HashMap(benchmark::State& state)
{
    const std::vector<string> names = Names(int(state.range(0)));
    std::unordered_map<std::string, int> map;
    for (const string& name : names)
        map.emplace(name, int(map.size()));
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.find(names[next]));
        next = next + 1 == names.size() ? 0 : next + 1;
    }
}

// What writing through accessors does: each child is created unless one of
// that name exists.
void RegistryFill_Ours(benchmark::State& state)
{
    const std::vector<string> names = Names(int(state.range(0)));
    for (auto _ : state) {
        // Built anew in each iteration, so every fill starts from an empty node, and destroying
        // the node with its children is part of the time.
        eRegistry::eNode node("parent");
        for (const string& name : names)
            node.CreateChild(name, true);
        benchmark::DoNotOptimize(node.children.size());
    }
    state.SetComplexityN(state.range(0));
}

void RegistryFill_HashMap(benchmark::State& state)
{
    const std::vector<string> names = Names(int(state.range(0)));
    for (auto _ : state) {
        std::unordered_map<std::string, int> map;
        // The size is read before the insertion, so the values run 0, 1, 2 and so on.
        for (const string& name : names)
            map.try_emplace(name, int(map.size()));
        benchmark::DoNotOptimize(map.size());
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(RegistryChild_Ours)->RangeMultiplier(10)->Range(10, 100000);
BENCHMARK(RegistryChild_HashMap)->RangeMultiplier(10)->Range(10, 100000);
// Complexity() fits a growth curve over the sizes 10, 100, 1,000, 10,000 and 100,000, using the N
// each run reports through SetComplexityN.
BENCHMARK(RegistryFill_Ours)->RangeMultiplier(10)->Range(10, 100000)->Complexity();
BENCHMARK(RegistryFill_HashMap)->RangeMultiplier(10)->Range(10, 100000)->Complexity();
