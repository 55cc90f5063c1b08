#pragma once
// A benchmark whose run leaves the process changed for good runs in a child
// process of its own: the game's GUI is made once a process, and its
// windows outlive the screen they were drawn on, so that a benchmark run
// after a start-up of the game would draw them with textures that are
// gone. The child runs the body on its copy of the state, then hands back
// the time of each iteration and the counters; the parent reports them
// (the benchmark is registered with UseManualTime).
//
//     std::string Body(benchmark::State& state, std::vector<double>& seconds);   // "" or the error
//     void BM_Start(benchmark::State& state) { xBench::RunInChild(state, &Body); }
//     BENCHMARK(BM_Start)->UseManualTime()->Iterations(5);
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace xBench {

// The body: runs the state's loop, sets its counters and the seconds of
// each iteration; an error's text, or empty.
using eChildBody = std::string (*)(benchmark::State& state, std::vector<double>& seconds);

void RunInChild(benchmark::State& state, eChildBody body);

}  // namespace xBench
