// Throughput of the binary encoding: packed integers and strings written to
// and read from a memory stream; packing and unpacking a 1 MB memory stream
// beside zlib's one-shot calls on the same bytes.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "io/buffer_stream.h"
#include "io/packed_stream.h"
#include "io/stream.h"

namespace {

// Values spread over every length of the packed form.
std::vector<uint32_t> PackedValues()
{
    std::vector<uint32_t> values;
    // The fixed start value gives the write and the read benchmark the same 4096 numbers.
    uint32_t x = 12345;
    for (int i = 0; i < 4096; ++i) {
        x = x * 1664525u + 1013904223u;
        // The shift is 0 to 28, always below the 32 bits of x, and leaves numbers from full width
        // down to a few bits. The first x is 87628868, which is 3 modulo 29, so the first value is
        // 87628868 >> 3 = 10953608.
        values.push_back(x >> (x % 29));
    }
    return values;
}

void BM_PackedWrite(benchmark::State& state)
{
    auto values = PackedValues();
    xIo::eMemoryStream out(1 << 16, 1 << 16);
    for (auto _ : state) {
        // Without this each iteration would append to the last one's output, and the growth of the
        // buffer would be timed as well.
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
        // The stream is filled once before the loop; going back to its start lets each iteration
        // read the same bytes again.
        data.Reset();
        uint32_t sum = 0, v = 0;
        for (size_t i = 0; i < values.size(); ++i) {
            data >> xIo::dwordunpacker(&v);
            // The sum may wrap, which is defined for unsigned numbers; it only makes each decoded
            // value count.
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
    // The largest case writes 256 * 4000 = 1024000 characters, which leaves 24576 of the 1048576
    // bytes for whatever is stored beside the text.
    xIo::eMemoryStream out(1 << 20, 1 << 20);
    for (auto _ : state) {
        out.Clear();
        for (int i = 0; i < 256; ++i)
            out << text;
        benchmark::DoNotOptimize(out.Size());
    }
    // Counts only the characters of the strings, not the bytes that encode their lengths.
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
        // Adding up the sizes uses each string that was read, so no read can be left out.
        for (int i = 0; i < 256; ++i)
            total += data.GetString().size();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 256 * state.range(0));
}
BENCHMARK(BM_StringRead)->Arg(8)->Arg(300)->Arg(4000);


constexpr int megabyte = 1 << 20;

// Text-like data that compresses about as well as the engine's files.
const std::string& Data()
{
    static const std::string data = [] {
        static const char* words[] = {"castle ", "guild ", "hero ", "gold ", "quest ", "tower ", "= 12;\n", "{\n"};
        std::string s;
        uint32_t x = 1;
        while (s.size() < size_t(megabyte)) {
            // The word is picked from the upper bits because the low bits of such a generator
            // repeat after short periods. The first x is 1103527590; shifted by 16 it is 16838,
            // which is 6 modulo 8, so the text begins with "= 12;".
            x = x * 1103515245u + 12345u;
            s += words[(x >> 16) % 8];
        }
        // The last word may run past the end, so the text is cut to exactly one megabyte, the
        // length the callers pass on.
        s.resize(size_t(megabyte));
        return s;
    }();
    return data;
}

void Fill(xIo::eMemoryStreamPacked& s)
{
    s.Clear();
    s.Write(Data().data(), megabyte);
}

void BM_Pack(benchmark::State& state)
{
    xIo::eMemoryStreamPacked s;
    for (auto _ : state) {
        state.PauseTiming();
        // Pack works on the stream's own content, so the plain text has to be put back before each
        // round, with the clock stopped.
        Fill(s);
        state.ResumeTiming();
        s.Pack(xIo::eCompressDefault);
        benchmark::DoNotOptimize(s.Size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * megabyte);
}
BENCHMARK(BM_Pack)->Unit(benchmark::kMillisecond);

void BM_Compress2(benchmark::State& state)
{
    // compressBound gives the worst-case length, so the output fits even if the data does not
    // shrink.
    std::vector<Bytef> out(compressBound(megabyte));
    for (auto _ : state) {
        // compress2 reads n as the room available and overwrites it with the length produced, so
        // it is set afresh in each round.
        uLongf n = uLongf(out.size());
        compress2(out.data(), &n, reinterpret_cast<const Bytef*>(Data().data()), megabyte, Z_DEFAULT_COMPRESSION);
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * megabyte);
}
BENCHMARK(BM_Compress2)->Unit(benchmark::kMillisecond);

void BM_Unpack(benchmark::State& state)
{
    xIo::eMemoryStreamPacked packed;
    Fill(packed);
    packed.Pack(xIo::eCompressDefault);
    // Keeps a copy of the packed bytes, since Unpack changes the stream it is called on and each
    // round needs them again.
    std::string bytes(reinterpret_cast<const char*>(packed.Buffer()), size_t(packed.Size()));
    xIo::eMemoryStreamPacked s;
    for (auto _ : state) {
        state.PauseTiming();
        s.Clear();
        s.Write(bytes.data(), int(bytes.size()));
        state.ResumeTiming();
        s.Unpack();
        benchmark::DoNotOptimize(s.Size());
    }
    // The rate counts unpacked bytes, as in BM_Uncompress, so the two can be compared directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * megabyte);
}
BENCHMARK(BM_Unpack)->Unit(benchmark::kMillisecond);

void BM_Uncompress(benchmark::State& state)
{
    std::vector<Bytef> packed(compressBound(megabyte));
    uLongf packedLength = uLongf(packed.size());
    compress2(packed.data(), &packedLength, reinterpret_cast<const Bytef*>(Data().data()), megabyte,
              Z_DEFAULT_COMPRESSION);
    // The packed text is exactly one megabyte long when unpacked, so this buffer is just large
    // enough.
    std::vector<Bytef> out(static_cast<size_t>(megabyte));
    for (auto _ : state) {
        uLongf n = uLongf(out.size());
        uncompress(out.data(), &n, packed.data(), packedLength);
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * megabyte);
}
BENCHMARK(BM_Uncompress)->Unit(benchmark::kMillisecond);

}  // namespace
