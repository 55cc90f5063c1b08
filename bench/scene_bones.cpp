// A skeleton block read into a fresh skeleton, its bones written as "bonex"
// items: each item names the bone the item before it added and hangs one new
// bone below it, so that every item looks a bone up by name in a growing
// tree. The chains run 999 bones below the root (a tree may be 1,000 deep)
// and then start again at the root: 1,000 to 16,000 bones. "_BigO" and
// "_RMS" tell whether the cost grows with the bones or faster.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "scene/bone/bone_skeleton.h"

namespace {

// The bones of one chain below the root.
constexpr int kRun = 999;

// The "bonex" items of bones bones, one a line.
std::string Chains(int bones)
{
    std::string out;
    for (int i = 0; i < bones; ++i) {
        const std::string parent = i % kRun == 0 ? "root" : "b" + std::to_string(i - 1);
        out += "{bonex \"" + parent + "\" {bone \"b" + std::to_string(i) + "\" {position 0 0 1}}}\n";
    }
    return out;
}

void SkeletonBonex(benchmark::State& state)
{
    const std::string text = Chains(int(state.range(0)));
    for (auto _ : state) {
        auto skeleton = std::make_unique<eSkeleton>();
        {
            xIo::eBufferStream stream(text.data(), text.size());
            xIo::xSdl::eReader reader(&stream);
            skeleton->Load(reader);
        }
        benchmark::DoNotOptimize(skeleton->Childs().size());
        // The destruction is not measured.
        state.PauseTiming();
        skeleton.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

BENCHMARK(SkeletonBonex)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
