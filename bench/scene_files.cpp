// Scene files: a generated map of 1,000, 10,000 and 50,000 entities of ten
// prototypes read into a scene and written back, split into its parts:
// the tokenizer alone over the map's bytes (parsing), the place read into
// a new scene (instancing the entities against their prototypes), the
// scene's Init (spawning), the map stored, and the scene of the spawned
// entities torn down. Beside them, 2,000 to 16,000 entities of a prototype
// with coupling bones, each the trailer of the one before ("linktrailer"),
// read and spawned against as many of them unlinked. Last, riders that take
// a horse's skeleton, volumes and zones ("skeletonsrc") as they are read,
// beside the same riders unmounted, and spawned riders switched to the
// horse and back.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "scene_app_start.h"
#include "base/global_module.h"
#include "scene_app_start.h"
#include "io/buffer_stream.h"
#include "io/folders.h"
#include "io/repository.h"
#include "io/sdl_parser.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager_flags.h"
#include "scene/scene/scene_state.h"

namespace {

constexpr int kPrototypes = 10;
// The prototype with the bones a trailer link couples: "link1" in front,
// "link2" behind.
constexpr const char* kCoupled = "Coupled";
// A prototype with a skeleton, a volume and a zone area, and the one whose
// skeleton, two volumes and zones it takes ("skeletonsrc").
constexpr const char* kRider = "Rider";
constexpr const char* kHorse = "Horse";

// The prototypes' descriptions in a folder of their own, mounted at "/".
class ePrototypeFolder {
public:
    ePrototypeFolder()
    {
        char pattern[] = "/tmp/scene_files_bench_XXXXXX";
        path_ = mkdtemp(pattern);
        for (int i = 0; i < kPrototypes; ++i) {
            std::filesystem::create_directories(path_ + "/Entity/Units");
            std::ofstream(path_ + "/Entity/Units/Unit" + std::to_string(i) + ".def")
                << "{entity {constrain " << (i % 2 ? "none" : "zero") << "}" << (i % 3 ? "" : " {actor}") << "}";
        }
        std::ofstream(path_ + "/Entity/Units/" + kRider + ".def")
            << "{entity {constrain zero} {skeleton {bone \"saddle\" {position 0 0 1}}}}\n"
               "{volumes {\"Body\" {bone \"saddle\"} {box 1 1 2}}}\n"
               "{zones {area \"reach\" {circle2 {radius 2}}}}";
        std::ofstream(path_ + "/Entity/Units/" + kHorse + ".def")
            << "{entity {constrain zero} {skeleton {bone \"back\" {position 0 0 1}} {bone \"neck\" {position 1 0 "
               "2}}}}\n"
               "{volumes {\"Back\" {bone \"back\"} {box 2 1 1}} {\"Neck\" {bone \"neck\"} {box 1 1 1}}}\n"
               "{zones {area \"pasture\" {circle2 {radius 3}}} {obstacle {circle2 {radius 1}}}}";
        std::ofstream(path_ + "/Entity/Units/" + kCoupled + ".def")
            << "{entity {constrain none}\n{skeleton {bone \"link1\" {position 2 0 0}} {bone \"link2\" {position -2 0 "
               "0}}}}";
        xIo::ResourcePath(xIo::eFileName(path_ + "/res/"));
        xIo::xRepository::Mount(xIo::eFileName(path_), "/", 0);
    }
    ~ePrototypeFolder()
    {
        GlobalDestroy("mod");
        xIo::xRepository::Clear();
        std::filesystem::remove_all(path_);
    }

private:
    std::string path_;
};

// The program's start (the geometry's tables, which the scene's storages
// need), the prototypes, and a heap that keeps what it got: without it the
// paused teardown of each iteration hands the scene's memory back and the
// next load faults every page in again, a cost of the machine's paging
// (large on a virtual machine) that would hide how the code itself grows.
void Prototypes()
{
    xSceneBench::AppStart();
    static const ePrototypeFolder folder;
    static const bool kept = mallopt(M_TRIM_THRESHOLD, INT_MAX) && mallopt(M_MMAP_THRESHOLD, 1 << 30);
    benchmark::DoNotOptimize(kept);
}

std::string Map(int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += "{entity \"Unit" + std::to_string(i % kPrototypes) + "\" " + std::to_string(i + 1) +
               "\n\t{position " + std::to_string(i % 500) + ".25 " + std::to_string(i / 500) +
               ".5}\n\t{xform zl " + std::to_string(i % 360 - 180) + "}\n}\n";
    return out;
}

// count entities of the coupled prototype in a row, each (but the first)
// hung behind the one before when chained.
std::string CoupledMap(int count, bool chained)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += std::string("{entity \"") + kCoupled + "\" " + std::to_string(i + 1) + " {position " +
               std::to_string(i % 500) + ".25 " + std::to_string(i / 500) + ".5}}\n";
    if (chained)
        for (int i = 1; i < count; ++i)
            out += "{linktrailer " + std::to_string(i + 1) + " " + std::to_string(i) + "}\n";
    return out;
}

// count riders in a row, taking the horse's skeleton when mounted.
std::string RiderMap(int count, bool mounted)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += std::string("{entity \"") + kRider + "\" " + std::to_string(i + 1) + " {position " +
               std::to_string(i % 500) + ".25 " + std::to_string(i / 500) + ".5}" +
               (mounted ? std::string(" {skeletonsrc \"") + kHorse + "\"}" : std::string()) + "}\n";
    return out;
}

// A scene made current, read from the map text, destroyed at the end.
class eLoaded {
public:
    explicit eLoaded(const std::string& text)
    {
        scene_.Create();
        xScene::state.loader = xScene::MT_MAP;
        xIo::eBufferStream stream(text.data(), text.size());
        xIo::xSdl::eReader reader(&stream);
        scene_.LoadPlace(reader, xScene::ESP_Map);
        xScene::state.loader = xScene::MT_GAME;
    }
    ~eLoaded() { scene_.Destroy(); }
    eLoaded(const eLoaded&) = delete;
    eLoaded& operator=(const eLoaded&) = delete;
    xScene::eScene& Scene() { return scene_; }

private:
    xScene::eScene scene_;
};

// Items per second, and the size for the fit of cost against size that
// shows whether it grows linearly (the "_BigO" and "_RMS" lines).
void Linear(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

void SceneFilesParse(benchmark::State& state)
{
    const std::string text = Map(int(state.range(0)));
    for (auto _ : state) {
        xIo::eBufferStream stream(text.data(), text.size());
        xIo::xSdl::eParser parser(string(), stream, nullptr);
        size_t tokens = 0;
        while (parser.Get())
            ++tokens;
        benchmark::DoNotOptimize(tokens);
    }
    Linear(state);
}

void SceneFilesInstance(benchmark::State& state)
{
    Prototypes();
    const std::string text = Map(int(state.range(0)));
    for (auto _ : state) {
        auto loaded = std::make_unique<eLoaded>(text);
        // The destruction is not measured.
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
    Linear(state);
}

void SceneFilesInit(benchmark::State& state)
{
    Prototypes();
    const std::string text = Map(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        {
            eLoaded loaded(text);
            state.ResumeTiming();
            loaded.Scene().Init();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    Linear(state);
}

void SceneFilesTeardown(benchmark::State& state)
{
    Prototypes();
    const std::string text = Map(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto loaded = std::make_unique<eLoaded>(text);
        loaded->Scene().Init();
        state.ResumeTiming();
        loaded.reset();
    }
    Linear(state);
}

void SceneFilesStore(benchmark::State& state)
{
    Prototypes();
    eLoaded loaded(Map(int(state.range(0))));
    loaded.Scene().Init();
    const uint32_t saved = xScene::state.storeFlags;
    xScene::state.storeFlags = xScene::eStoreFlags::Definition().GetFlags(1).Bits();
    int64_t bytes = 0;
    // One stream for every iteration, emptied between them, so that only
    // its first iteration pays for its growth.
    xIo::eMemoryStream stream(1 << 20, 1 << 20);
    for (auto _ : state) {
        state.PauseTiming();
        stream.Reset();
        stream.Trunc();
        state.ResumeTiming();
        {
            xIo::xSdl::eWriter writer(&stream);
            loaded.Scene().StorePlace(writer, xScene::ESP_Map);
            loaded.Scene().StoreEnd();
        }
        bytes = stream.Size();
    }
    xScene::state.storeFlags = saved;
    state.counters["bytes"] = double(bytes);
    Linear(state);
}

// The coupled map read and spawned: chained (second argument 1) or not.
void SceneFilesChained(benchmark::State& state)
{
    // The coupled entities have bones, whose boxes need the geometry's tables.
    xSceneBench::AppStart();
    Prototypes();
    const std::string text = CoupledMap(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        auto loaded = std::make_unique<eLoaded>(text);
        loaded->Scene().Init();
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The riders' map read into a scene: mounted (second argument 1), each
// rider takes the horse's skeleton, volumes and zones as it is read.
void SceneFilesSkeletonSource(benchmark::State& state)
{
    xSceneBench::AppStart();
    Prototypes();
    const std::string text = RiderMap(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        auto loaded = std::make_unique<eLoaded>(text);
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Spawned riders of a ready scene switched to the horse's skeleton and back
// again: two switches per rider and iteration.
void SceneFilesSkeletonSwitch(benchmark::State& state)
{
    xSceneBench::AppStart();
    Prototypes();
    eLoaded loaded(RiderMap(int(state.range(0)), false));
    loaded.Scene().Init();
    // Raw ids are the files' base names lower-cased.
    const xEntity::xRaw::eId rider("rider"), horse("horse");
    const xScene::eScene::eEntities entities = loaded.Scene().Entities();
    for (auto _ : state)
        for (const xEntity::xRaw::eId* id : {&horse, &rider})
            for (xEntity::eEntity* entity : entities)
                xEntity::SetSkeleton(entity, *id, false);
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

BENCHMARK(SceneFilesParse)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(SceneFilesInstance)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(SceneFilesInit)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
// The teardown also at 4,000 and 16,000, the counts its instructions per
// entity are compared at.
BENCHMARK(SceneFilesTeardown)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(10000)
    ->Arg(16000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(SceneFilesStore)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(SceneFilesSkeletonSource)
    ->ArgsProduct({{10000}, {0, 1}})
    ->ArgNames({"entities", "mounted"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SceneFilesSkeletonSwitch)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneFilesChained)
    ->ArgsProduct({{2000, 4000, 8000, 16000}, {0, 1}})
    ->ArgNames({"entities", "chained"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
