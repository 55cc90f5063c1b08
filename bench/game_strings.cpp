// The game's string tools beside their peers, in one run: formatting of
// typical messages beside snprintf into a std::string, the table hash beside
// a hand-written byte-table loop (zlib's crc32 reported beside them), and
// base64 of 64 KiB both ways beside OpenSSL's block coder.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/stdlib/stdlib_encoding_converter.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace {

// Messages as the game writes them: a report, a position, a plain name.
void FormatMessages(benchmark::State& state)
{
    // One iteration formats all three messages, so the reported time is for the set, here and in
    // SnprintfMessages.
    for (auto _ : state) {
        benchmark::DoNotOptimize(StrUtils::Format("Cannot find '%s' extender. Check '.def' file for errors", "Health"));
        benchmark::DoNotOptimize(StrUtils::Format("%s(%d) : unit %d at (%.2f, %.2f)", "units.xml", 120, 17, 3.5, -2.25));
        benchmark::DoNotOptimize(StrUtils::Format("{%08X %08X %08X %08X}", 1u, 2u, 3u, 0xDEADBEEFu));
    }
}
BENCHMARK(FormatMessages);

// Formats into a stack buffer first and goes to a second pass only when the text did not fit.
template <class... Args>
std::string Snprintf(const char* format, Args... args)
{
    char text[256];
    const int n = std::snprintf(text, sizeof text, format, args...);
    // snprintf returns the full length without the terminator, even when it cuts the text: 255
    // characters still fit the buffer, 256 take the long path.
    if (n < static_cast<int>(sizeof text))
        return std::string(text, static_cast<size_t>(n));
    std::string long_(static_cast<size_t>(n), '\0');
    // The size passed counts the terminator, which lands on the string's own closing null; without
    // the + 1 the last character would be lost.
    std::snprintf(long_.data(), long_.size() + 1, format, args...);
    return long_;
}

void SnprintfMessages(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(Snprintf("Cannot find '%s' extender. Check '.def' file for errors", "Health"));
        benchmark::DoNotOptimize(Snprintf("%s(%d) : unit %d at (%.2f, %.2f)", "units.xml", 120, 17, 3.5, -2.25));
        benchmark::DoNotOptimize(Snprintf("{%08X %08X %08X %08X}", 1u, 2u, 3u, 0xDEADBEEFu));
    }
}
BENCHMARK(SnprintfMessages);

// Builds a repeatable text of the given length. Since 7 and 26 share no factor, the steps a, h, o,
// v, c run through all 26 letters before repeating.
std::string HashText(int64_t length)
{
    std::string text(static_cast<size_t>(length), ' ');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>('a' + (i * 7) % 26);
    return text;
}

void StringHash(benchmark::State& state)
{
    const std::string text = HashText(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(StrUtils::StringHash(text.data(), static_cast<int>(text.size())));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(StringHash)->Arg(16)->Arg(4096);

// Table of 256 entries, each made by eight shift steps, low bit first. Entry 0 stays 0; 128 shifts
// down to 1 in seven steps, and the eighth turns it into 0xEDB88320.
struct Table {
    uint32_t entries[256];
    Table()
    {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t value = i;
            for (int bit = 0; bit < 8; ++bit)
                value = value & 1 ? (value >> 1) ^ 0xEDB88320u : value >> 1;
            entries[i] = value;
        }
    }
};

// Hashes one byte per step through the table. The table is built on the first run and outside the
// timed loop, so its cost is not measured.
void ByteTableLoop(benchmark::State& state)
{
    static const Table table;
    const std::string text = HashText(state.range(0));
    for (auto _ : state) {
        // The hash starts at 0, so the first byte 'a' (97) gives entries[97]. Table values are
        // added, not xored, and nothing is inverted, so the results differ from zlib's crc32.
        uint32_t hash = 0;
        for (unsigned char byte : text)
            hash = (hash >> 8) + table.entries[(byte ^ hash) & 0xFF];
        benchmark::DoNotOptimize(hash);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ByteTableLoop)->Arg(16)->Arg(4096);

// Runs over the same texts and lengths as the two hashes above, so the bytes per second compare
// directly.
void ZlibCrc32(benchmark::State& state)
{
    const std::string text = HashText(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ZlibCrc32)->Arg(16)->Arg(4096);

// 65536 is 3 * 21845 + 1, so the encoded text ends in a padded group and has 21846 * 4 = 87384
// characters.
constexpr int base64Bytes = 64 * 1024;

// A fixed seed gives the same bytes to every coder and every run. The unsigned product wraps at 32
// bits, and the top byte is taken because the low bits of such a generator repeat quickly.
std::vector<uint8_t> Payload()
{
    std::vector<uint8_t> bytes(base64Bytes);
    uint32_t seed = 12345;
    for (uint8_t& b : bytes) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(seed >> 24);
    }
    return bytes;
}

void Base64Encode(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = Payload();
    StdLib::Encoding::Converter converter;
    string text;
    for (auto _ : state) {
        converter.Base64Encode(bytes, text);
        benchmark::DoNotOptimize(text.data());
    }
    // Throughput counts the raw bytes, not the longer base64 text, in all four coder benchmarks,
    // so both directions share one scale.
    state.SetBytesProcessed(state.iterations() * base64Bytes);
}
BENCHMARK(Base64Encode);

void OpenSslEncode(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = Payload();
    std::string text;
    for (auto _ : state) {
        // Sized per call as ours is: the text is the result.
        text.resize(static_cast<size_t>((base64Bytes + 2) / 3 * 4));
        // EVP_EncodeBlock also writes a null after the text, which falls on the string's own
        // terminator; the returned length leaves it out.
        const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), base64Bytes);
        text.resize(static_cast<size_t>(n));
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * base64Bytes);
}
BENCHMARK(OpenSslEncode);

void Base64Decode(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = Payload();
    StdLib::Encoding::Converter converter;
    string text;
    // Encoded once before the loop, so only decoding is timed.
    converter.Base64Encode(bytes, text);
    std::vector<uint8_t> out;
    for (auto _ : state) {
        converter.Base64Decode(text.data(), static_cast<int>(text.size()), out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * base64Bytes);
}
BENCHMARK(Base64Decode);

void OpenSslDecode(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = Payload();
    std::string text(static_cast<size_t>((base64Bytes + 2) / 3 * 4), '\0');
    text.resize(static_cast<size_t>(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), base64Bytes)));
    std::vector<uint8_t> out;
    for (auto _ : state) {
        // Room for whole groups: 87384 / 4 * 3 = 65538, two bytes more than the payload.
        // EVP_DecodeBlock writes the padding out as zero bytes and counts them in its result, so
        // the buffer must not be cut to 65536.
        out.resize(text.size() / 4 * 3);
        const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                      static_cast<int>(text.size()));
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * base64Bytes);
}
BENCHMARK(OpenSslDecode);

} // namespace
