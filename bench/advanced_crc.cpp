// Checksum throughput over the same 64 MB beside zlib's crc32 (linked into
// this benchmark only). Our checksum is zlib's without the final inversion,
// so each side's result is checked against the other once. The Ratio
// benchmark times both in one loop; "ratio" above 1 means ours is slower.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "advanced/crc.h"

namespace {

constexpr size_t BufferSize = size_t(64) << 20;

const std::vector<uint8_t>& Data()
{
    static const std::vector<uint8_t> data = [] {
        std::vector<uint8_t> bytes(BufferSize);
        uint32_t x = 2463534242u;
        for (uint8_t& b : bytes) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            b = uint8_t(x);
        }
        return bytes;
    }();
    return data;
}

uint32_t Ours()
{
    eCRC crc;
    crc.Calculate(bin{Data().data(), Data().size()});
    return crc.Value();
}

uint32_t Peer()
{
    // zlib takes at most 4 GB per call; 64 MB fits.
    return uint32_t(crc32(0L, Data().data(), uInt(Data().size())));
}

void CheckAgreement()
{
    if (Ours() != (Peer() ^ 0xFFFFFFFFu)) {
        std::fprintf(stderr, "checksums disagree\n");
        std::abort();
    }
}

void BM_Crc_Ours(benchmark::State& state)
{
    CheckAgreement();
    for (auto _ : state)
        benchmark::DoNotOptimize(Ours());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(BufferSize));
}
BENCHMARK(BM_Crc_Ours)->Unit(benchmark::kMillisecond);

void BM_Crc_Zlib(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Peer());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(BufferSize));
}
BENCHMARK(BM_Crc_Zlib)->Unit(benchmark::kMillisecond);

void BM_Crc_Ratio(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    clock::duration ourTime{}, peerTime{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        benchmark::DoNotOptimize(Ours());
        const auto t1 = clock::now();
        benchmark::DoNotOptimize(Peer());
        peerTime += clock::now() - t1;
        ourTime += t1 - t0;
    }
    const double bytes = double(state.iterations()) * double(BufferSize);
    const double ourSeconds = std::chrono::duration<double>(ourTime).count();
    const double peerSeconds = std::chrono::duration<double>(peerTime).count();
    state.counters["ours_MBps"] = bytes / ourSeconds / 1e6;
    state.counters["zlib_MBps"] = bytes / peerSeconds / 1e6;
    state.counters["ratio"] = ourSeconds / peerSeconds;
}
BENCHMARK(BM_Crc_Ratio)->Unit(benchmark::kMillisecond);

}  // namespace
