// The structured-data reader and writer beside a JSON library doing the same
// job on the same content: about 20 MB of settings and entity blocks, read
// into values by a loader, and written from values.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

// Heap use, counted in this program's allocation functions, which the
// libraries' allocations go through too, and in the peer's allocator.
namespace xHeap {

// Compares the structured-data reader and writer with RapidJSON in time and heap use. MakeWorld
// generates one set of values, WriteSdl and WriteJson turn it into two texts, and Sdl() and Json()
// keep those for the whole run. The loaders feed what they read into an eChecksum, which keeps the
// work alive and lets the tree comparison check that both sides saw the same strings. Compare
// times two callables in turn, while PeakHeap uses the counters kept by the allocation functions.
// Generating the texts has to happen before a measurement starts.
std::atomic<size_t> now{0};
// The highest value of now since PeakHeap last lowered it. It moves up in Take and is never
// changed by Give.
std::atomic<size_t> peak{0};

void* Take(size_t n)
{
    // malloc may answer a request for zero bytes with null, while operator new must return a real
    // block, so at least one byte is requested.
    void* block = std::malloc(n ? n : 1);
    if (!block)
        throw std::bad_alloc();
    // Counts the size malloc really set aside, which Give can ask for again without a stored
    // header. If 20 requested bytes become a block of 24, both sides count 24.
    const size_t in = now += malloc_usable_size(block);
    // Raises the peak without a lock. A failed exchange reloads seen, so if in is 500 and another
    // thread has just stored 600, the loop ends and the higher value stays.
    for (size_t seen = peak; in > seen && !peak.compare_exchange_weak(seen, in);)
        ;
    return block;
}

void Give(void* block)
{
    if (block) {
        // The size must be read before the block is freed; afterwards the pointer may no longer be
        // used.
        now -= malloc_usable_size(block);
        std::free(block);
    }
}

// The peer's allocator, counted the same way.
struct eCounting {
    // Tells RapidJSON that blocks from this allocator have to be given back through Free.
    static const bool kNeedFree = true;
    void* Malloc(size_t n) { return n ? Take(n) : nullptr; }
    // The old size passed in is ignored, since the block itself can be asked. A size of zero frees
    // the block and returns null.
    void* Realloc(void* block, size_t, size_t n)
    {
        if (n == 0) {
            Give(block);
            return nullptr;
        }
        // The new block is taken before the old one is given back, so both count for a moment.
        // Growing from 256 to 512 bytes raises the count by at least 768 at its height.
        void* moved = Take(n);
        if (block) {
            // Copies no more than the smaller of the two sizes, which covers shrinking as well as
            // growing.
            std::memcpy(moved, block, std::min(n, malloc_usable_size(block)));
            Give(block);
        }
        return moved;
    }
    static void Free(void* block) { Give(block); }
};

}  // namespace xHeap

// Catches the allocations that go through new, such as those of the standard containers. Direct
// calls to malloc pass it by, which is why the peer needs eCounting.
void* operator new(size_t n)
{
    return xHeap::Take(n);
}
void* operator new[](size_t n)
{
    return xHeap::Take(n);
}
// The standard library's temporary buffers (stable_sort) take the nothrow
// forms; they must come from the same pair as the deletes below.
void* operator new(size_t n, const std::nothrow_t&) noexcept
{
    // Take reports failure by throwing, and an exception leaving a noexcept function would end the
    // program, so it becomes a null result here.
    try {
        return xHeap::Take(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept
{
    try {
        return xHeap::Take(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
// Must match the forms of new above: the count goes down by the same usable size that Take added.
void operator delete(void* block) noexcept
{
    xHeap::Give(block);
}
void operator delete[](void* block) noexcept
{
    xHeap::Give(block);
}
// The size given by the compiler is not needed, because Give asks malloc for the real one.
void operator delete(void* block, size_t) noexcept
{
    xHeap::Give(block);
}
void operator delete[](void* block, size_t) noexcept
{
    xHeap::Give(block);
}

namespace {

// Two seconds of runs steady the comparisons; a smoke run of the program
// (VARN_BENCH_SMOKE set, as bench/smoke.cmake does) only needs them run.
double SteadyMinTime() { return std::getenv("VARN_BENCH_SMOKE") ? 1e-6 : 2.0; }

using namespace xIo::xSdl;

struct eItem {
    string name;
    int count;
};

struct eEntity {
    string name;
    float pos[3];
    int hp;
    float speed;
    std::vector<string> tags;
    std::vector<eItem> inventory;
};

struct eSettings {
    int width, height;
    int fullscreen;
    float volume;
    string player;
};

// The two lists are written interleaved: settings[k] stands in front of entities[50 * k].
struct eWorld {
    std::vector<eSettings> settings;
    std::vector<eEntity> entities;
};

// The sum of everything a loader reads, so that no reading is left out.
struct eChecksum {
    double sum = 0;
    size_t texts = 0;
    void Add(double v) { sum += v; }
    // Adds the length and the first character, so the text itself has to be read: "guard" adds 5 +
    // 103 = 108. The pointer must lead to at least one readable character; an empty string has its
    // terminator there and adds nothing.
    void Add(const char* text, size_t length) { texts += length + static_cast<size_t>(text[0]); }
};

// Builds the same world on each run, as the seed is fixed. The target is compared with an estimate
// of the text size, so the real texts are only roughly that long.
eWorld MakeWorld(size_t targetBytes)
{
    static const char* const tagNames[] = {"guard", "melee", "human", "archer", "ranged", "elf", "mounted"};
    static const char* const itemNames[] = {"sword", "shield", "bow", "arrows", "potion", "torch"};
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    eWorld world;
    size_t bytes = 0;
    while (bytes < targetBytes) {
        // True for entity 0, 50, 100 and so on. Each pass adds exactly one entity, so no settings
        // block is made twice for the same count.
        if (world.entities.size() % 50 == 0) {
            // The items of a braced list are evaluated from left to right, so the order of the
            // draws is fixed. The first draw is 87628868, which is 68 modulo 1280 and gives a
            // width of 1348.
            eSettings s{1280 + int(next() % 1280), 720 + int(next() % 720), int(next() % 2),
                        float(next() % 1000) / 1000.0f, "Player" + std::to_string(next() % 100)};
            world.settings.push_back(s);
            bytes += 110;
        }
        eEntity e;
        e.name = "unit_" + std::to_string(world.entities.size());
        // Gives multiples of 1/64 from -1562.5 to just below 1562.5, which a float holds exactly.
        for (float& p : e.pos)
            p = float(int(next() % 200000) - 100000) / 64.0f;
        e.hp = int(next() % 500);
        e.speed = float(next() % 1000) / 100.0f;
        // The loop includes zero, so a draw of 0 still gives one tag and a draw of 3 gives four.
        for (int i = int(next() % 4); i >= 0; --i)
            e.tags.push_back(tagNames[next() % 7]);
        // Gives one to three items in the same way; the name is drawn before the count.
        for (int i = int(next() % 3); i >= 0; --i)
            e.inventory.push_back({itemNames[next() % 6], int(next() % 20)});
        // Estimates the text this entity will take. With two tags and one item it counts 150 + 14
        // + 20 = 184 bytes.
        bytes += 150 + e.tags.size() * 7 + e.inventory.size() * 20;
        world.entities.push_back(std::move(e));
    }
    return world;
}

const eWorld& World()
{
    // Built once, so both formats are written from the very same values.
    static const eWorld world = MakeWorld(20u << 20);
    return world;
}

// Writing

void WriteSdl(eWriter& w, const eWorld& world)
{
    size_t s = 0;
    for (size_t i = 0; i < world.entities.size(); ++i) {
        // Puts the settings back at the places where MakeWorld made them; the second test keeps
        // the index within the list.
        if (i % 50 == 0 && s < world.settings.size()) {
            const eSettings& set = world.settings[s++];
            // The block object ends with this if, so the settings are finished before the entity
            // begins.
            eWriter::eBlock block(w, "settings");
            w << endl;
            w["resolution"] << set.width << set.height;
            w["fullscreen"] << set.fullscreen;
            w["volume"] << set.volume;
            w["player"] << set.player;
        }
        const eEntity& e = world.entities[i];
        eWriter::eBlock block(w, "entity");
        w << e.name << endl;
        w["pos"] << e.pos[0] << e.pos[1] << e.pos[2];
        w["hp"] << e.hp;
        w["speed"] << e.speed;
        {
            // The braces around this block end it before the inventory starts. Without them the
            // inventory would open while the tags block is still alive.
            eWriter::eBlock tags(w, "tags");
            // Tags go out through ident and not as plain strings, which pairs with GetIdent in
            // ReadSdl.
            for (const string& tag : e.tags)
                w << ident(tag.c_str());
        }
        // Declared after the entity's block, so it is destroyed first and the inner block ends
        // before the outer one.
        eWriter::eBlock inventory(w, "inventory");
        for (const eItem& item : e.inventory)
            w["item"] << item.name << item.count;
    }
}

// Writes one array in which a settings block is an object with a single member, and an entity is a
// flat object whose "entity" member holds the name. ReadJsonDom depends on this shape.
template <class W>
void WriteJson(W& w, const eWorld& world)
{
    w.StartArray();
    size_t s = 0;
    for (size_t i = 0; i < world.entities.size(); ++i) {
        if (i % 50 == 0 && s < world.settings.size()) {
            const eSettings& set = world.settings[s++];
            w.StartObject();
            w.Key("settings");
            w.StartObject();
            w.Key("resolution");
            w.StartArray();
            w.Int(set.width);
            w.Int(set.height);
            w.EndArray();
            w.Key("fullscreen");
            w.Int(set.fullscreen);
            w.Key("volume");
            // The float is widened to double, so its text shows the digits of the double: 0.1f
            // comes out as 0.10000000149011612. Narrowing it again when reading gives the same
            // float back.
            w.Double(set.volume);
            w.Key("player");
            w.String(set.player.c_str(), static_cast<rapidjson::SizeType>(set.player.size()));
            w.EndObject();
            w.EndObject();
        }
        const eEntity& e = world.entities[i];
        w.StartObject();
        w.Key("entity");
        w.String(e.name.c_str(), static_cast<rapidjson::SizeType>(e.name.size()));
        w.Key("pos");
        w.StartArray();
        for (float p : e.pos)
            w.Double(p);
        w.EndArray();
        w.Key("hp");
        w.Int(e.hp);
        w.Key("speed");
        w.Double(e.speed);
        w.Key("tags");
        w.StartArray();
        for (const string& tag : e.tags)
            w.String(tag.c_str(), static_cast<rapidjson::SizeType>(tag.size()));
        w.EndArray();
        w.Key("inventory");
        w.StartArray();
        for (const eItem& item : e.inventory) {
            w.StartObject();
            w.Key("item");
            w.String(item.name.c_str(), static_cast<rapidjson::SizeType>(item.name.size()));
            w.Key("count");
            w.Int(item.count);
            w.EndObject();
        }
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();
}

string SdlText()
{
    // The capacity of 32 MB lies well above the text's target of about 20 MB.
    xIo::eMemoryStream stream(32 << 20, 32 << 20);
    {
        // The writer lives in a scope of its own, so it is gone before the stream's buffer and
        // size are read below.
        eWriter w(&stream);
        WriteSdl(w, World());
    }
    return string(reinterpret_cast<const char*>(stream.Buffer()), static_cast<size_t>(stream.Size()));
}

string JsonText()
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    WriteJson(w, World());
    return string(buffer.GetString(), buffer.GetSize());
}

const string& Sdl()
{
    // Made on the first call and kept, so later calls cost only a check. Callers make that first
    // call before their timing starts.
    static const string text = SdlText();
    return text;
}

const string& Json()
{
    static const string text = JsonText();
    return text;
}

// Reading: a loader that knows the keys, as the engine's loaders do.

void ReadSdl(const string& text, eChecksum& sum)
{
    xIo::eBufferStream stream(text.data(), text.size());
    eReader r(&stream);
    // The nested loops below work on this same reader, so each one has to use up its block before
    // the loop around it steps on.
    for (auto it = r.begin(); it != r.end(); ++it) {
        if (it.IsKey("settings")) {
            for (auto in = r.begin(); in != r.end(); ++in) {
                if (in.IsKey("resolution")) {
                    // Values carry no names of their own and come in the order WriteSdl put them:
                    // width, then height.
                    sum.Add(r.GetInt());
                    sum.Add(r.GetInt());
                } else if (in.IsKey("fullscreen")) {
                    // Adds 0 or 1. ReadJsonDom gets the same by comparing its integer with zero.
                    sum.Add(r.GetBool());
                } else if (in.IsKey("volume")) {
                    sum.Add(r.GetFloat());
                } else if (in.IsKey("player")) {
                    const string& player = r.GetString();
                    sum.Add(player.c_str(), player.size());
                }
            }
        } else if (it.IsKey("entity")) {
            // The name stands between the key and the block's entries, so it must be read before
            // the inner loop starts.
            const string& name = r.GetString();
            sum.Add(name.c_str(), name.size());
            for (auto in = r.begin(); in != r.end(); ++in) {
                if (in.IsKey("pos")) {
                    for (int i = 0; i < 3; ++i)
                        sum.Add(r.GetFloat());
                } else if (in.IsKey("hp")) {
                    sum.Add(r.GetInt());
                } else if (in.IsKey("speed")) {
                    sum.Add(r.GetFloat());
                } else if (in.IsKey("tags")) {
                    // The tags are bare words without keys, so they are read one by one until the
                    // block ends instead of being matched by key.
                    while (!r.End()) {
                        const string& tag = r.GetIdent(true);
                        sum.Add(tag.c_str(), tag.size());
                    }
                } else if (in.IsKey("inventory")) {
                    for (auto item = r.begin(); item != r.end(); ++item) {
                        if (item.IsKey("item")) {
                            const string& itemName = r.GetString();
                            sum.Add(itemName.c_str(), itemName.size());
                            sum.Add(r.GetInt());
                        }
                    }
                }
            }
        }
    }
}

void ReadJsonDom(const string& text, eChecksum& sum)
{
    // Parses the whole text into a tree first and walks it afterwards, so the time covers both
    // steps.
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    for (const auto& object : doc.GetArray()) {
        // Tells the two kinds of object apart. The search compares member names one after another,
        // so an entity costs six failed comparisons before the loop below begins.
        auto settings = object.FindMember("settings");
        if (settings != object.MemberEnd()) {
            for (const auto& m : settings->value.GetObject()) {
                const char* key = m.name.GetString();
                if (std::strcmp(key, "resolution") == 0) {
                    sum.Add(m.value[0].GetInt());
                    sum.Add(m.value[1].GetInt());
                } else if (std::strcmp(key, "fullscreen") == 0) {
                    sum.Add(m.value.GetInt() != 0);
                } else if (std::strcmp(key, "volume") == 0) {
                    sum.Add(m.value.GetFloat());
                } else if (std::strcmp(key, "player") == 0) {
                    sum.Add(m.value.GetString(), m.value.GetStringLength());
                }
            }
            // A settings object has no other members, so the entity loop is skipped.
            continue;
        }
        for (const auto& m : object.GetObject()) {
            const char* key = m.name.GetString();
            if (std::strcmp(key, "entity") == 0) {
                sum.Add(m.value.GetString(), m.value.GetStringLength());
            } else if (std::strcmp(key, "pos") == 0) {
                for (const auto& p : m.value.GetArray())
                    sum.Add(p.GetFloat());
            } else if (std::strcmp(key, "hp") == 0) {
                sum.Add(m.value.GetInt());
            } else if (std::strcmp(key, "speed") == 0) {
                sum.Add(m.value.GetFloat());
            } else if (std::strcmp(key, "tags") == 0) {
                for (const auto& t : m.value.GetArray())
                    sum.Add(t.GetString(), t.GetStringLength());
            } else if (std::strcmp(key, "inventory") == 0) {
                for (const auto& item : m.value.GetArray()) {
                    // Looks members up by name, which requires both to be present; WriteJson
                    // always writes them as a pair.
                    sum.Add(item["item"].GetString(), item["item"].GetStringLength());
                    sum.Add(item["count"].GetInt());
                }
            }
        }
    }
}

// The event reader with a handler that takes every value.
struct eSaxSum : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, eSaxSum> {
    // Not set by default, so it has to point to a checksum before Parse is called.
    eChecksum* sum;
    bool Int(int v) { sum->Add(v); return true; }
    // RapidJSON reports integers that are not negative here and negative ones through Int.
    // Returning false from a handler would stop the parse.
    bool Uint(unsigned v) { sum->Add(v); return true; }
    // Narrowed to float so that the sum takes the same values as ReadJsonDom gets from GetFloat.
    bool Double(double v) { sum->Add(static_cast<float>(v)); return true; }
    bool String(const char* text, rapidjson::SizeType length, bool) { sum->Add(text, length); return true; }
    // The base class passes keys on to String unless this is overridden, and the key names would
    // then count as content in texts.
    bool Key(const char*, rapidjson::SizeType, bool) { return true; }
    // Takes the events not handled above, such as the start and end of objects and arrays, and
    // lets the parse go on.
    bool Default() { return true; }
};

// The allocator serves the parser's own working stack. The timed runs keep the default and the
// heap benchmark passes xHeap::eCounting.
template <class Allocator = rapidjson::CrtAllocator>
void ReadJsonSax(const string& text, eChecksum& sum)
{
    rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, Allocator> reader;
    // This stream finds the end of the text by its terminating zero, which c_str() supplies.
    rapidjson::StringStream stream(text.c_str());
    eSaxSum handler;
    handler.sum = &sum;
    reader.Parse(stream, handler);
}

// Runs each reader once per iteration and reports both speeds and their
// ratio (above 1: ours is faster).
template <class Ours, class Peer>
void Compare(benchmark::State& state, size_t oursBytes, size_t peerBytes, Ours ours, Peer peer)
{
    using clock = std::chrono::steady_clock;
    // Both totals run over all iterations, and the middle time stamp ends one side and starts the
    // other.
    double oursSeconds = 0;
    double peerSeconds = 0;
    for (auto _ : state) {
        auto t0 = clock::now();
        ours();
        auto t1 = clock::now();
        peer();
        auto t2 = clock::now();
        oursSeconds += std::chrono::duration<double>(t1 - t0).count();
        peerSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    // Megabytes are decimal here: 20,000,000 bytes read 10 times in 0.5 s give 400 MB/s.
    const double oursMBps = static_cast<double>(oursBytes) * n / oursSeconds / 1e6;
    const double peerMBps = static_cast<double>(peerBytes) * n / peerSeconds / 1e6;
    state.counters["ours_MB/s"] = oursMBps;
    state.counters["peer_MB/s"] = peerMBps;
    // Both handle the same content; the ratio compares the time for it.
    state.counters["ratio"] = peerSeconds / oursSeconds;
}

void ReadSdlVsJsonDom(benchmark::State& state)
{
    eChecksum a, b;
    // The sizes are arguments, so both texts exist before Compare starts timing and the calls
    // inside the lambdas only fetch them.
    Compare(state, Sdl().size(), Json().size(), [&] { ReadSdl(Sdl(), a); }, [&] { ReadJsonDom(Json(), b); });
    state.counters["sdl_bytes"] = static_cast<double>(Sdl().size());
    state.counters["json_bytes"] = static_cast<double>(Json().size());
    benchmark::DoNotOptimize(a.sum + b.sum);
    // Both checksums add up over the same number of rounds, so the text totals must match exactly.
    // The numeric sums are only kept alive and not compared.
    if (a.texts != b.texts)
        state.SkipWithError("the readers read different content");
}
// The minimum time is worked out when the benchmark is registered, before main runs, so the
// environment variable must be set before the program starts.
BENCHMARK(ReadSdlVsJsonDom)->Unit(benchmark::kMillisecond)->MinTime(SteadyMinTime());

void ReadSdlVsJsonEvents(benchmark::State& state)
{
    eChecksum a, b;
    Compare(state, Sdl().size(), Json().size(), [&] { ReadSdl(Sdl(), a); }, [&] { ReadJsonSax(Json(), b); });
    benchmark::DoNotOptimize(a.sum + b.sum);
}
BENCHMARK(ReadSdlVsJsonEvents)->Unit(benchmark::kMillisecond)->MinTime(SteadyMinTime());

// The heap each reader takes at its peak beyond what was taken before, the
// text being read held by the caller.
template <class F>
double PeakHeap(F&& read)
{
    const size_t before = xHeap::now;
    // Lowers the mark to the present level, so what comes next is the peak of read alone. The mark
    // cannot fall below that level again, so the difference is never negative. Allocations by
    // other threads would count too.
    xHeap::peak = before;
    read();
    return static_cast<double>(xHeap::peak - before);
}

void ReadSdlVsJsonEventsHeap(benchmark::State& state)
{
    eChecksum a, b;
    // Builds both texts now, so that the memory for generating them does not show up in a peak.
    Sdl();
    Json();
    for (auto _ : state) {
        state.counters["ours_peak_bytes"] = PeakHeap([&] { ReadSdl(Sdl(), a); });
        // The parser's default allocator calls malloc directly and would go uncounted, hence the
        // counting one.
        state.counters["peer_peak_bytes"] = PeakHeap([&] { ReadJsonSax<xHeap::eCounting>(Json(), b); });
    }
    state.counters["sdl_bytes"] = static_cast<double>(Sdl().size());
    benchmark::DoNotOptimize(a.sum + b.sum);
}
// One round is enough, as each round overwrites the two peak counters.
BENCHMARK(ReadSdlVsJsonEventsHeap)->Unit(benchmark::kMillisecond)->Iterations(1);

// Each reader alone, once: for counting instructions with a profiler.
void ReadSdlOnce(benchmark::State& state)
{
    eChecksum a;
    // Fetched before the loop, so generating the text stays outside the measured part.
    const string& text = Sdl();
    for (auto _ : state)
        ReadSdl(text, a);
    benchmark::DoNotOptimize(a.sum);
}
BENCHMARK(ReadSdlOnce)->Unit(benchmark::kMillisecond)->Iterations(1);

void ReadJsonEventsOnce(benchmark::State& state)
{
    eChecksum b;
    const string& text = Json();
    for (auto _ : state)
        ReadJsonSax(text, b);
    benchmark::DoNotOptimize(b.sum);
}
BENCHMARK(ReadJsonEventsOnce)->Unit(benchmark::kMillisecond)->Iterations(1);

void WriteSdlVsJson(benchmark::State& state)
{
    // The target is a block made once, as the peer's output stays in its
    // own buffer: a zero-filled stream made on every round would time the
    // target rather than the writer.
    std::vector<char> target(32 << 20);
    Compare(
        state, Sdl().size(), Json().size(),
        [&target] {
            // A new stream over the same block in each round, so writing starts at its beginning
            // again. The writer is declared later and therefore ends before the stream does.
            xIo::eBufferStream stream(target.data(), target.size());
            stream.Open();
            eWriter w(&stream);
            WriteSdl(w, World());
        },
        [] {
            // Starts empty in each round, so the growth of the peer's buffer is part of its time.
            rapidjson::StringBuffer buffer;
            rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
            WriteJson(w, World());
            benchmark::DoNotOptimize(buffer.GetString());
        });
}
BENCHMARK(WriteSdlVsJson)->Unit(benchmark::kMillisecond)->MinTime(SteadyMinTime());

}  // namespace

namespace {

// The layers of reading alone: the tokenizer, and the reader's token stream.
void SdlTokenize(benchmark::State& state)
{
    for (auto _ : state) {
        xIo::eBufferStream stream(Sdl().data(), Sdl().size());
        // Drives the tokenizer directly, without an eReader, so the time leaves out the work of
        // the reader.
        eParser parser(string(), stream, nullptr);
        size_t n = 0;
        while (parser.Get())
            ++n;
        benchmark::DoNotOptimize(n);
        // The text does not change, so each round stores the same count.
        state.counters["tokens"] = static_cast<double>(n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Sdl().size()));
}
BENCHMARK(SdlTokenize)->Unit(benchmark::kMillisecond);

void SdlReaderTokens(benchmark::State& state)
{
    for (auto _ : state) {
        xIo::eBufferStream stream(Sdl().data(), Sdl().size());
        eReader r(&stream);
        size_t n = 0;
        // Asks for tokens until the end marker comes; the marker itself is not counted. The time
        // above that of SdlTokenize shows what the reader's token stream costs.
        while (r.GetToken(lexEos).kind != lexEos)
            ++n;
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Sdl().size()));
}
BENCHMARK(SdlReaderTokens)->Unit(benchmark::kMillisecond);

}  // namespace
