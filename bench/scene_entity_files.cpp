// Entity blocks of a scene file: 10,000 instances of 20 prototypes read on
// top of their prototypes and written back as their differences, beside
// the structured-data tokenizer alone over the same bytes (the floor).
// "ratio" is the load over the tokenizer, timed in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "io/buffer_stream.h"
#include "io/sdl_parser.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw.h"
#include "scene/scene/scene_manager_flags.h"
#include "scene/scene/scene_state.h"

namespace {

// The text of the prototypes and of the entity blocks is generated in code, built on first use and
// kept in function statics that all the benchmarks share. LoadBlocks turns the text into
// instances, finding each prototype by the number inside the raw id, and StoreBlocks writes
// instances back against those same prototypes. The load benchmark times loading and tokenizing in
// turn in each iteration, the store benchmark loads once and then only writes, and the last one
// runs the tokenizer alone. Instances are locals of the benchmarks, so they are gone before the
// static prototypes are destroyed at exit.
constexpr int kPrototypes = 20;
constexpr int kInstances = 10000;

using xEntity::eEntity;

// The prototypes, read from text once.
struct ePrototypes {
    ePrototypes()
    {
        for (int i = 0; i < kPrototypes; ++i) {
            // Number 0 gives {entity {constrain zero} {flags "zclip_visibility"} {actor}}; number
            // 1 has "none" and no actor. Every third prototype is an actor, seven of the twenty.
            const std::string text = "{entity {constrain " + std::string(i % 2 ? "none" : "zero") +
                                     "} {flags \"zclip_visibility\"}" + (i % 3 ? "" : " {actor}") + "}";
            xIo::eBufferStream stream(text.data(), text.size());
            xIo::xSdl::eReader reader(&stream);
            eEntity* made = nullptr;
            xEntity::xRaw::Load(reader, &made, xEntity::xRaw::eId("proto" + std::to_string(i)));
            entities.emplace_back(made);
        }
    }
    // The registry the prototypes looked themselves up in goes with them.
    ~ePrototypes()
    {
        // Members are destroyed only after this body, so the explicit clear is what deletes the
        // entities before GlobalDestroy runs.
        entities.clear();
        GlobalDestroy("mod");
    }
    // Drops the five letters of "proto" and uses the rest as the index: "proto13" gives
    // entities[13]. The index is not range-checked, so the id must be one made by the constructor.
    const eEntity& Of(const string& id) const { return *entities[std::stoul(id.substr(5))]; }
    std::vector<std::unique_ptr<eEntity>> entities;
};

const ePrototypes& Prototypes()
{
    static const ePrototypes prototypes;
    return prototypes;
}

// The scene file's entity blocks, each under its prototype's raw id.
const std::string& Blocks()
{
    // Instance 723 uses prototype 723 % 20 = 3, gets player 723 % 8 = 3, stands at 223.25 1.5 1.75
    // and is turned by 723 % 360 - 180 = -177.
    static const std::string text = [] {
        std::string out;
        for (int i = 0; i < kInstances; ++i) {
            const int p = i % kPrototypes;
            out += "{\"proto" + std::to_string(p) + "\" " + std::to_string(i) + "\n";
            // The same test as in ePrototypes, so a player line goes only to instances of
            // prototypes with {actor}.
            if (p % 3 == 0)
                out += "\t{player " + std::to_string(i % 8) + "}\n";
            out += "\t{flags \"-storeable\"}\n\t{position " + std::to_string(i % 500) + ".25 " +
                   std::to_string(i / 500) + ".5 1.75}\n\t{xform zl " + std::to_string(i % 360 - 180) +
                   " scale 1.5}\n\t{skeleton\n\t}\n}\n";
        }
        return out;
    }();
    return text;
}

using eInstances = std::vector<std::unique_ptr<eEntity>>;

eInstances LoadBlocks(const std::string& text)
{
    eInstances instances;
    xIo::eBufferStream stream(text.data(), text.size());
    xIo::xSdl::eReader reader(&stream);
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        it.MarkHandled();
        // The block's name is the raw id of its prototype; what follows the name is left to Load
        // below.
        const eEntity& prototype = Prototypes().Of(it.Token().text);
        auto* instance = static_cast<eEntity*>(prototype.GetInstance(0));
        // The vector owns the instance before Load runs, so an exception thrown there does not
        // leak it.
        instances.emplace_back(instance);
        instance->Load(it.Reader());
    }
    return instances;
}

// Builds a new stream on every call, so its allocation is part of what the store benchmark
// measures.
size_t StoreBlocks(const eInstances& instances)
{
    xIo::eMemoryStream stream(1 << 20, 1 << 20);
    {
        // The inner scope ends the writer before the size is read, so whatever it still writes on
        // destruction is counted.
        xIo::xSdl::eWriter writer(&stream);
        for (const auto& instance : instances) {
            writer << xIo::xSdl::begb << instance->RawId().Text() << xIo::xSdl::hex << instance->Id().Get()
                   << xIo::xSdl::endl;
            // Looks the prototype up by the instance's own raw id, the way LoadBlocks did, so the
            // comparison is with the entity it was made from.
            instance->Store(writer, &Prototypes().Of(instance->RawId().Text()));
            writer << xIo::xSdl::endb << xIo::xSdl::endl;
        }
    }
    return static_cast<size_t>(stream.Size());
}

size_t Tokenize(const std::string& text)
{
    xIo::eBufferStream stream(text.data(), text.size());
    xIo::xSdl::eParser parser(string(), stream, nullptr);
    size_t n = 0;
    while (parser.Get())
        ++n;
    return n;
}

// The store writes positions, as a map store does.
struct eStoreFlags {
    eStoreFlags() : saved(xScene::state.storeFlags)
    {
        // saved was initialized before this body, so it holds the old flags and the destructor can
        // put them back.
        xScene::state.storeFlags = xScene::eStoreFlags::Definition().GetFlags(1).Bits();
    }
    ~eStoreFlags() { xScene::state.storeFlags = saved; }
    uint32_t saved;
};

void EntityBlocksLoad(benchmark::State& state)
{
    // Both statics are built here, ahead of the loop, or the first iteration would pay for them.
    Prototypes();
    const std::string& text = Blocks();
    double ours = 0, floor = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        eInstances instances = LoadBlocks(text);
        const auto middle = std::chrono::steady_clock::now();
        // Runs inside the benchmark's own timing too, so the reported time is load plus tokenizer;
        // only the ratio separates them.
        benchmark::DoNotOptimize(Tokenize(text));
        const auto end = std::chrono::steady_clock::now();
        ours += std::chrono::duration<double>(middle - start).count();
        floor += std::chrono::duration<double>(end - middle).count();
        state.PauseTiming();
        // Deleting the instances falls outside both the paused timer and the two clock spans.
        instances.clear();
        state.ResumeTiming();
    }
    // 0.3 s of loading over 0.1 s of tokenizing gives 3; a floor too short for the clock gives 0
    // instead of a division by zero.
    state.counters["ratio"] = floor > 0 ? ours / floor : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(EntityBlocksLoad)->Unit(benchmark::kMillisecond);

void EntityBlocksStore(benchmark::State& state)
{
    // Declared before the instances and alive through the loop, so every store sees the changed
    // flags.
    const eStoreFlags flags;
    const eInstances instances = LoadBlocks(Blocks());
    size_t bytes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(bytes = StoreBlocks(instances));
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(EntityBlocksStore)->Unit(benchmark::kMillisecond);

void EntityBlocksTokenizer(benchmark::State& state)
{
    const std::string& text = Blocks();
    for (auto _ : state)
        benchmark::DoNotOptimize(Tokenize(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(EntityBlocksTokenizer)->Unit(benchmark::kMillisecond);

}  // namespace
