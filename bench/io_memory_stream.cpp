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

// Appends the pieces to a fresh target until it holds the benchmark's size.
template <class Target, class Append>
void WritePieces(benchmark::State& state, Append append)
{
    const int64_t bytes = state.range(0);
    for (auto _ : state) {
        Target target;
        for (int64_t n = 0; n < bytes; n += kPieceLength)
            append(target);
        benchmark::DoNotOptimize(target);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void MemoryStreamWrite(benchmark::State& state)
{
    WritePieces<xIo::eMemoryStream>(state, [](xIo::eMemoryStream& s) { s.Write(kPiece, kPieceLength); });
}
BENCHMARK(MemoryStreamWrite)->RangeMultiplier(4)->Range(64 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

void StringAppend(benchmark::State& state)
{
    WritePieces<std::string>(state, [](std::string& s) { s.append(kPiece, kPieceLength); });
}
BENCHMARK(StringAppend)->RangeMultiplier(4)->Range(64 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
