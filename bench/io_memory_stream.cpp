// Writing a large text into a memory stream made with its default capacity
// and step, in short pieces as a writer does, beside a std::string appended
// to in the same pieces. The time per byte stays flat when the buffer
// grows in amortised constant time.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "io/buffer_stream.h"

namespace {

constexpr char kPiece[] = "{entity \"unit_12\" {pos 1.5 -2.25 3}}\r\n";
constexpr int kPieceLength = sizeof kPiece - 1;

void MemoryStreamWrite(benchmark::State& state)
{
    const int64_t bytes = state.range(0);
    for (auto _ : state) {
        xIo::eMemoryStream stream;
        for (int64_t n = 0; n < bytes; n += kPieceLength)
            stream.Write(kPiece, kPieceLength);
        benchmark::DoNotOptimize(stream.Buffer());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(MemoryStreamWrite)->RangeMultiplier(4)->Range(64 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

void StringAppend(benchmark::State& state)
{
    const int64_t bytes = state.range(0);
    for (auto _ : state) {
        std::string text;
        for (int64_t n = 0; n < bytes; n += kPieceLength)
            text.append(kPiece, kPieceLength);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(StringAppend)->RangeMultiplier(4)->Range(64 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
