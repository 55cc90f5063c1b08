// Tag interning of 100,000 names beside GLib's g_intern_string of the same
// names lower-cased (GLib is linked into this benchmark only). Both tables
// are filled once before timing, so every timed call finds its name. Ours
// takes the names as written and lower-cases each one itself; GLib gets them
// lower-cased already. The Ratio benchmark times both in one loop; "ratio"
// above 1 means ours is slower.
//
// FromString of a long list text, with pieces that add, remove and repeat
// names and empty ones, at growing sizes: the time per piece stays flat
// when the edits take linear time.
#include <benchmark/benchmark.h>
#include <glib.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "base/string.h"
#include "loombase/tag.h"
#include "loombase/tag_list.h"

namespace {

constexpr int NameCount = 100000;

struct eNames {
    strings written;
    strings lowered;
};

const eNames& Names()
{
    static const eNames names = [] {
        eNames n;
        const char* kinds[] = {"Unit", "squad", "SIGNAL", "Anim_Walk", "sound_Group", "flag"};
        for (int i = 0; i < NameCount; ++i) {
            char text[64];
            std::snprintf(text, sizeof text, "%s_%d_Of_Group_%d", kinds[i % 6], i, i % 97);
            n.written.push_back(text);
            string lower(text);
            for (char& c : lower)
                c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
            n.lowered.push_back(lower);
        }
        // Held for the whole run, so that no entry is new or unused.
        static std::vector<eTag> held(n.written.begin(), n.written.end());
        for (const string& name : n.lowered)
            g_intern_string(name.c_str());
        return n;
    }();
    return names;
}

void InternOurs()
{
    for (const string& name : Names().written) {
        const eTag tag(name);
        benchmark::DoNotOptimize(tag.c_str());
    }
}

void InternGlib()
{
    for (const string& name : Names().lowered)
        benchmark::DoNotOptimize(g_intern_string(name.c_str()));
}

void BM_Tag_Intern(benchmark::State& state)
{
    Names();
    for (auto _ : state)
        InternOurs();
    state.SetItemsProcessed(int64_t(state.iterations()) * NameCount);
}
BENCHMARK(BM_Tag_Intern)->Unit(benchmark::kMillisecond);

void BM_Tag_GlibIntern(benchmark::State& state)
{
    Names();
    for (auto _ : state)
        InternGlib();
    state.SetItemsProcessed(int64_t(state.iterations()) * NameCount);
}
BENCHMARK(BM_Tag_GlibIntern)->Unit(benchmark::kMillisecond);

void BM_Tag_Ratio(benchmark::State& state)
{
    Names();
    using clock = std::chrono::steady_clock;
    clock::duration ourTime{}, peerTime{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        InternOurs();
        const auto t1 = clock::now();
        InternGlib();
        peerTime += clock::now() - t1;
        ourTime += t1 - t0;
    }
    const double names = double(state.iterations()) * NameCount;
    const double ourSeconds = std::chrono::duration<double>(ourTime).count();
    const double peerSeconds = std::chrono::duration<double>(peerTime).count();
    state.counters["ours_ns_per_name"] = ourSeconds / names * 1e9;
    state.counters["glib_ns_per_name"] = peerSeconds / names * 1e9;
    state.counters["ratio"] = ourSeconds / peerSeconds;
}
BENCHMARK(BM_Tag_Ratio)->Unit(benchmark::kMillisecond);

// Pieces of a list text: mostly new names, every eighth one removes a name
// added a little earlier, every sixteenth repeats one, some are empty.
string ListText(int pieces)
{
    string text;
    for (int i = 0; i < pieces; ++i) {
        char piece[48];
        if (i % 8 == 7)
            std::snprintf(piece, sizeof piece, "-Flag_%d,", i - 5);
        else if (i % 16 == 3)
            std::snprintf(piece, sizeof piece, "flag_%d,", i / 2);
        else if (i % 32 == 13)
            piece[0] = ',', piece[1] = 0;
        else
            std::snprintf(piece, sizeof piece, "flag_%d,", i);
        text += piece;
    }
    return text;
}

void BM_TagList_FromString(benchmark::State& state)
{
    const int pieces = int(state.range(0));
    const string text = ListText(pieces);
    std::vector<eTag> list;
    // Every name interned before timing, so that the edits are measured.
    FromString(&list, text.c_str(), ',');
    for (auto _ : state) {
        FromString(&list, text.c_str(), ',');
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * pieces);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_TagList_FromString)->RangeMultiplier(4)->Range(10000, 160000)->Unit(benchmark::kMillisecond);

}  // namespace
