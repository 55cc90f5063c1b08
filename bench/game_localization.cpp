// The localizer's lookups beside a hash map of case-folded keys, in one run:
// a 200-character text with 5 keys and single keys, over 15,360 keys, with
// the heap allocations per lookup counted (the output's capacity is kept, so
// 0 is expected of both); and the packed file's load from a warm cache
// beside one read of the same 3,272,732 bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/heap_counting.h"
#include "game/localization/internal/localization_records.h"
#include "game/localization/localization_localizer_text.h"
#include "game/localization/localization_std_loc_file_system.h"

namespace {

constexpr int kKeys = 15360;
constexpr int kKeysPerText = 5;

// Names as varied as the designers'. The texts repeat (256 of them): 15,360
// keys with as many distinct texts would overflow some of the pool's
// 7-entry buckets.
std::string Mixed(int i)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08x", uint32_t(i) * 2654435761u);
    return text;
}
std::string Key(int i) { return "#unit_" + Mixed(i) + "_name"; }
std::string Value(int i) { return "Localized text " + Mixed(i % 256 + kKeys); }

// Both stores hold the same keys; the text names 5 of them.
struct Texts {
    Texts() : localizer(std::make_unique<Localization::LocalizerText>(&disk))
    {
        localizer->SetThrowOnError(true);
        localizer->Data().codePage = 1252;
        for (int i = 0; i < kKeys; ++i) {
            keys.push_back(Key(i));
            Localization::Internal::AppendRecord(localizer->Data(), keys.back(), Value(i), "", "Units");
            map.emplace(Folded(keys.back()), Value(i));
        }
        for (int k = 0; k < kKeysPerText; ++k)
            text += "The word of the day: " + Key(k * 3001 + 17) + ", and more. ";
        text.resize(200, '.');
    }
    static std::string Folded(const std::string& key)
    {
        std::string folded = key;
        for (char& c : folded)
            if (c >= 'a' && c <= 'z')
                c = char(c - 32);
        return folded;
    }

    xConsole::STDLocFileSystem disk;
    std::unique_ptr<Localization::LocalizerText> localizer;
    std::unordered_map<std::string, std::string> map;
    std::vector<std::string> keys;
    string text;
};

Texts& Shared()
{
    static Texts texts;
    return texts;
}

bool IsKeyChar(char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The peer's lookup: the key folded into a kept buffer, then the map.
void MapKey(const std::unordered_map<std::string, std::string>& map, const char* key, size_t length,
            std::string& folded, std::string& out)
{
    folded.assign(key, length);
    for (char& c : folded)
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    const auto found = map.find(folded);
    if (found != map.end())
        out += found->second;
}

void MapText(const std::unordered_map<std::string, std::string>& map, const std::string& text, std::string& folded,
             std::string& out)
{
    out.clear();
    for (size_t at = 0; at < text.size();) {
        if (text[at] != '#') {
            out += text[at++];
            continue;
        }
        size_t end = at + 1;
        while (end < text.size() && IsKeyChar(text[end]))
            ++end;
        MapKey(map, text.data() + at, end - at, folded, out);
        at = end;
    }
}

void BM_GameLocalization_LocalizeText(benchmark::State& state)
{
    Texts& texts = Shared();
    string out;
    out.reserve(1024);
    xBench::eAllocationCount allocations(state, 1);
    for (auto _ : state) {
        texts.localizer->LocalizeText(texts.text, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_GameLocalization_LocalizeText);

void BM_GameLocalization_MapText(benchmark::State& state)
{
    Texts& texts = Shared();
    std::string out;
    std::string folded;
    out.reserve(1024);
    folded.reserve(64);
    const std::string text = texts.text;
    xBench::eAllocationCount allocations(state, 1);
    for (auto _ : state) {
        MapText(texts.map, text, folded, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_GameLocalization_MapText);

void BM_GameLocalization_LocalizeKey(benchmark::State& state)
{
    Texts& texts = Shared();
    string out;
    out.reserve(64);
    xBench::eAllocationCount allocations(state, kKeys);
    for (auto _ : state)
        for (const std::string& key : texts.keys) {
            out.clear();
            texts.localizer->LocalizeKey(key.c_str(), uint32_t(key.size()), out);
            benchmark::DoNotOptimize(out.data());
        }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_GameLocalization_LocalizeKey)->Unit(benchmark::kMicrosecond);

void BM_GameLocalization_MapKey(benchmark::State& state)
{
    Texts& texts = Shared();
    std::string out;
    std::string folded;
    out.reserve(64);
    folded.reserve(64);
    xBench::eAllocationCount allocations(state, kKeys);
    for (auto _ : state)
        for (const std::string& key : texts.keys) {
            out.clear();
            MapKey(texts.map, key.data(), key.size(), folded, out);
            benchmark::DoNotOptimize(out.data());
        }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_GameLocalization_MapKey)->Unit(benchmark::kMicrosecond);

// The packed file of the 15,360 keys, written once into the temporary folder
// and removed at exit.
const std::string& PackedFile()
{
    static const struct File {
        File() : name("/tmp/varn_bench_locdata_" + std::to_string(getpid()) + ".md")
        {
            Shared().localizer->SaveMemoryData(name.c_str(), false);
        }
        ~File() { std::remove(name.c_str()); }
        std::string name;
    } file;
    return file.name;
}

void BM_GameLocalization_LoadMemoryData(benchmark::State& state)
{
    const std::string& name = PackedFile();
    Localization::LocalizerText localizer(&Shared().disk);
    localizer.SetThrowOnError(true);
    for (auto _ : state)
        localizer.LoadMemoryData(name.c_str());
}
BENCHMARK(BM_GameLocalization_LoadMemoryData)->Unit(benchmark::kMillisecond);

void BM_GameLocalization_ReadFile(benchmark::State& state)
{
    const std::string& name = PackedFile();
    std::vector<char> bytes(3272732);
    for (auto _ : state) {
        const int fd = open(name.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(read(fd, bytes.data(), bytes.size()));
        close(fd);
    }
}
BENCHMARK(BM_GameLocalization_ReadFile)->Unit(benchmark::kMillisecond);

}  // namespace
