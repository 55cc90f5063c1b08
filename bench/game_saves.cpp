// Saved games and profiles. A save of a scene of 5,000 units in game mode
// through the active profile's save manager (written beside the old save
// and put in its place, the record listed) beside the scene manager's store
// of the same scene alone into the same three files: "ratio" (ours / floor)
// at most 1.05. The save's description ("info.sav") and its picture
// request are measured apart. A full profile (4 campaigns of 28 levels and
// 28 lords, 30 crowns) stored into its file (written beside and renamed)
// and read back, beside writing the same bytes into a file and reading
// them back one at a time: at most 3 times the floor.
//
// Everything lies in a documents folder of the program's own, made for the
// run and removed at its end.
//
//     game_bench --benchmark_filter=GameSaves
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/event_value.h"
#include "bench/game_start.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_registry.h"
#include "game/saveload/saveload_manager.h"
#include "game/saveload/saveload_minimap_listener.h"
#include "game/user/user_campaign_statistics.h"
#include "game/user/user_profile.h"
#include "io/folders.h"
#include "io/sdl_writer.h"
#include "platform/file_system.h"
#include "render/bitmap/bitmap.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_manager_flags.h"
#include "scene/scene/scene_state.h"

namespace startup_stats {
void FillProfile(Game::CampaignStatistics& statistics);
}

namespace {

constexpr int kUnits = 5000;
constexpr const char* kSaveRoot = "@/bench_saves/";
constexpr const char* kProfilesRoot = "@/bench_profiles/";

// The program's own documents folder, set before anything asks for it.
struct Documents {
    Documents()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "varn_bench_docs_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        // Spelt as the engine spells it, so that no look-up searches the
        // temporary folder for the name's capitals.
        folder = pattern;
        for (char& c : folder)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        std::error_code error;
        std::filesystem::rename(pattern, folder, error);
        if (error)
            std::abort();
        setenv("XDG_DOCUMENTS_DIR", folder.c_str(), 1);
    }
    ~Documents()
    {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    std::string folder;
};

Documents& OwnDocuments()
{
    static Documents documents;
    return documents;
}

// A scene of units in game mode, each placed apart.
struct SaveWorld {
    SaveWorld()
    {
        OwnDocuments();
        StartGameOnce();
        scene.Create();
        scene.Location(xScene::eLocation("bench:mis"));
        static xEntity::eEntity& prototype = *new xEntity::eEntity;
        for (int i = 0; i < kUnits; ++i) {
            auto* unit = new xEntity::eEntity;
            unit->MakeInstance(&prototype, 0);
            scene.RegisterEntity(unit, true);
            const Vec3 at(float(i % 100) * 2.0f, float(i / 100) * 2.0f, 0.0f);
            unit->SetPlacement(&at, nullptr);
            unit->Spawn();
        }
        scene.GameMode(true);
        saves.Init(kSaveRoot);
    }
    ~SaveWorld() { scene.Destroy(); }

    xScene::eScene scene;
    Game::SaveLoad::SaveLoadManager saves;
};

void BM_GameSaves_Save(benchmark::State& state)
{
    // Each benchmark's own world, gone with it: a scene left behind would
    // go on taking the quants of the benchmarks after it.
    SaveWorld world;
    if (!world.saves.Save("Bench", 2)) {
        state.SkipWithError("the save failed");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(world.saves.Save("Bench", 2));
    state.counters["saves"] = double(world.saves.Count());
}
BENCHMARK(BM_GameSaves_Save)->Unit(benchmark::kMillisecond);

// The floor: the scene manager's store of the same scene into the same files.
void BM_GameSaves_StoreFloor(benchmark::State& state)
{
    SaveWorld world;
    const std::string folder = std::string(kSaveRoot) + "singles/floor/";
    xPlatform::MakeFolder(xPlatform::ResolvePath(std::string(xIo::ProfilePath()) + "bench_saves/singles/floor"));
    for (auto _ : state) {
        const uint32_t flags = xScene::state.storeFlags;
        xScene::eManager manager(xScene::eManager::M_STORE);
        manager.MapFile(xIo::eResourceName(folder + "map.sav"));
        manager.MissionFile(xIo::eResourceName(folder + "mission.sav"));
        manager.StateFile(xIo::eResourceName(folder + "state.sav"));
        manager.Folder(world.scene.Location().Path());
        xScene::state.storeFlags = xScene::eStoreFlags::Definition().GetFlags(8).Bits();
        benchmark::DoNotOptimize(manager.Process());
        xScene::state.storeFlags = flags;
    }
}
BENCHMARK(BM_GameSaves_StoreFloor)->Unit(benchmark::kMillisecond);

// The save's description alone, into its file.
void BM_GameSaves_Info(benchmark::State& state)
{
    SaveWorld world;
    Game::SaveLoad::SaveLoadInfo info(nullptr);
    info.name = "Bench";
    info.origin = xScene::eLocation("bench:mis");
    info.CaptureNow();
    const xIo::eResourceName file(std::string(kSaveRoot) + "singles/info.sav");
    for (auto _ : state) {
        xIo::xSdl::eWriter writer(file);
        info.Store(writer);
    }
}
BENCHMARK(BM_GameSaves_Info)->Unit(benchmark::kMicrosecond);

// The picture request alone: the cached picture dropped and the request sent.
void BM_GameSaves_PictureRequest(benchmark::State& state)
{
    SaveWorld world;
    for (auto _ : state) {
        string picture = std::string(kSaveRoot) + "singles/save0/sshot.dds";
        xRender::xBitmap::RemoveBitmapFromCache(picture);
        eEventValue<const string> data(&picture);
        eEvent(Game::SaveLoad::SceneSaveMiniMapListener::kScreenshotRequest, &data).Send();
    }
}
BENCHMARK(BM_GameSaves_PictureRequest)->Unit(benchmark::kMicrosecond);

// A full profile in slot 0.
struct FullProfile {
    FullProfile()
    {
        OwnDocuments();
        StartGameWithGlobalsOnce();
        Game::RegisterItems();
        Game::CampaignStatistics& statistics = Game::Application::Instance().Statistics();
        statistics.Clear();
        startup_stats::FillProfile(statistics);
        profile.Index(0);
        profile.nick = "anna";
        profile.email = "anna@example.org";
        profile.Store(kProfilesRoot);
        file = xPlatform::ResolvePath(std::string(xIo::ProfilePath()) + "bench_profiles/0/0.profile");
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    Profile profile;
    std::string file;
    std::string bytes;
};

FullProfile& TheProfile()
{
    static FullProfile& profile = *new FullProfile;
    return profile;
}

void BM_GameSaves_ProfileStoreLoad(benchmark::State& state)
{
    FullProfile& full = TheProfile();
    for (auto _ : state) {
        full.profile.Store(kProfilesRoot);
        full.profile.Load(kProfilesRoot);
        benchmark::DoNotOptimize(Game::Application::Instance().Statistics().Count());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(full.bytes.size()));
    state.counters["bytes"] = double(full.bytes.size());
}
BENCHMARK(BM_GameSaves_ProfileStoreLoad)->Unit(benchmark::kMillisecond);

// The floor: the same bytes written into a file and read back, one at a time.
void BM_GameSaves_ProfileBytesFloor(benchmark::State& state)
{
    FullProfile& full = TheProfile();
    const std::string file = full.file + ".floor";
    for (auto _ : state) {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        for (char c : full.bytes)
            std::fputc(c, out);
        std::fclose(out);
        std::FILE* in = std::fopen(file.c_str(), "rb");
        uint32_t sum = 0;
        for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in))
            sum += uint32_t(c);
        std::fclose(in);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(full.bytes.size()));
}
BENCHMARK(BM_GameSaves_ProfileBytesFloor)->Unit(benchmark::kMillisecond);

}  // namespace
