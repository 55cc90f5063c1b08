// Throughput of the binary encoding: packed integers and strings written to
// and read from a memory stream.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "io/buffer_stream.h"
#include "io/stream.h"

namespace {

// Values spread over every length of the packed form.
std::vector<uint32_t> PackedValues()
{
    std::vector<uint32_t> values;
    uint32_t x = 12345;
    for (int i = 0; i < 4096; ++i) {
        x = x * 1664525u + 1013904223u;
        values.push_back(x >> (x % 29));
    }
    return values;
}

void BM_PackedWrite(benchmark::State& state)
{
    auto values = PackedValues();
    xIo::eMemoryStream out(1 << 16, 1 << 16);
    for (auto _ : state) {
        out.Clear();
        for (uint32_t v : values)
            out << xIo::dwordpacker(v);
        benchmark::DoNotOptimize(out.Size());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(values.size()));
}
BENCHMARK(BM_PackedWrite);

void BM_PackedRead(benchmark::State& state)
{
    auto values = PackedValues();
    xIo::eMemoryStream data(1 << 16, 1 << 16);
    for (uint32_t v : values)
        data << xIo::dwordpacker(v);
    for (auto _ : state) {
        data.Reset();
        uint32_t sum = 0, v = 0;
        for (size_t i = 0; i < values.size(); ++i) {
            data >> xIo::dwordunpacker(&v);
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(values.size()));
}
BENCHMARK(BM_PackedRead);

void BM_StringWrite(benchmark::State& state)
{
    string text(size_t(state.range(0)), 'a');
    xIo::eMemoryStream out(1 << 20, 1 << 20);
    for (auto _ : state) {
        out.Clear();
        for (int i = 0; i < 256; ++i)
            out << text;
        benchmark::DoNotOptimize(out.Size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 256 * state.range(0));
}
BENCHMARK(BM_StringWrite)->Arg(8)->Arg(300)->Arg(4000);

void BM_StringRead(benchmark::State& state)
{
    string text(size_t(state.range(0)), 'a');
    xIo::eMemoryStream data(1 << 20, 1 << 20);
    for (int i = 0; i < 256; ++i)
        data << text;
    for (auto _ : state) {
        data.Reset();
        size_t total = 0;
        for (int i = 0; i < 256; ++i)
            total += data.GetString().size();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 256 * state.range(0));
}
BENCHMARK(BM_StringRead)->Arg(8)->Arg(300)->Arg(4000);

}  // namespace
