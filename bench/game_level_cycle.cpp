// One level's cycle through the game's states: a small map of 40 entities
// loaded by the load state in its frame, the level state entered and given
// its first and second updates, and the unload state closing the scene on
// its frame. Beside it, the floor: the scene manager's bare load of the
// same map and its close. "ratio" (ours / floor) is the target, at most
// 1.1: the states may add little to the load itself.
//
// Before anything is measured, one cycle must end with the level loaded in
// game mode and then no scene: a broken path is never measured.
//
//     game_bench --benchmark_filter=LevelCycle
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/event_value.h"
#include "base/global_module.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_level.h"
#include "game/gamestates/gamestates_load_level.h"
#include "game/gamestates/gamestates_unload_level.h"
#include "io/folders.h"
#include "io/repository.h"
#include "quant_beside_floor.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"

namespace {

constexpr int kEntities = 40;

// The map's files in a folder of their own, mounted at "/".
class eMapFolder {
public:
    eMapFolder()
    {
        char pattern[] = "/tmp/game_level_cycle_XXXXXX";
        path_ = mkdtemp(pattern);
        std::filesystem::create_directories(path_ + "/Entity/Units");
        std::filesystem::create_directories(path_ + "/Map/Map1");
        std::filesystem::create_directories(path_ + "/Set");
        std::ofstream(path_ + "/Entity/Units/Peasant.def") << "{entity {constrain zero}}";
        std::ofstream(path_ + "/Set/Colliders.set") << "";
        std::ofstream map(path_ + "/Map/Map1/map");
        for (int i = 0; i < kEntities; ++i)
            map << "{entity \"peasant\" 0x" << std::hex << (i + 1) << std::dec << "\n\t{position " << i << " 5}\n}\n";
        std::ofstream(path_ + "/Map/Map1/mis.mi") << "";
        xIo::xRepository::Mount(xIo::eFileName(path_), "/", 0);
    }
    ~eMapFolder()
    {
        xScene::Close();
        GlobalDestroy("mod");
        xIo::xRepository::Clear();
        std::filesystem::remove_all(path_);
    }

private:
    std::string path_;
};

void Frame(GameStates::State& state)
{
    float seconds = 0.02f;
    eEventValue<float> data(&seconds);
    eEvent frame(GameStates::kEventGameFrame, &data);
    state.ReceiveEvent(frame);
}

// Load, the two updates, unload: the states' own work, without the tree.
struct OursCycle {
    __attribute__((noinline)) void Quant()
    {
        xScene::eLocation location("Map1:Mis");
        eEventValue<xScene::eLocation> data(&location);
        eEvent chosen(GameStates::evLoadSelectedMission, &data);
        load.Activate(chosen);
        Frame(load);
        load.Deactivate();
        eEvent done(GameStates::evDone);
        level.Activate(done);
        Frame(level);
        Frame(level);
        level.Deactivate();
        eEvent back(GameStates::evBackToMainMenu);
        unload.Activate(back);
        Frame(unload);
        unload.Deactivate();
    }
    GameStates::GameStateLoadLevel load{"."};
    GameStates::GameStateLevel level{"."};
    GameStates::GameStateUnloadLevel unload{"."};
};

struct FloorCycle {
    __attribute__((noinline)) void Quant()
    {
        xScene::eManager manager(xScene::eManager::M_LOAD);
        manager.Prepare(xScene::eLocation("Map1:Mis"));
        manager.Process();
        xScene::Close();
    }
};

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "game_level_cycle: %s\n", what);
    std::exit(1);
}

void BM_LevelCycle(benchmark::State& state)
{
    StartGameOnce();
    eMapFolder folder;
    OursCycle ours;
    FloorCycle floor;
    {
        xScene::eLocation location("Map1:Mis");
        eEventValue<xScene::eLocation> data(&location);
        eEvent chosen(GameStates::evLoadSelectedMission, &data);
        ours.load.Activate(chosen);
        Frame(ours.load);
        ours.load.Deactivate();
        if (xScene::eScene::the == nullptr || xScene::eScene::the->Entities().size() < size_t(kEntities))
            Fail("the map did not load");
        eEvent done(GameStates::evDone);
        ours.level.Activate(done);
        if (!xScene::eScene::the->GameMode())
            Fail("the level is not in game mode");
        ours.level.Deactivate();
        eEvent back(GameStates::evBackToMainMenu);
        ours.unload.Activate(back);
        Frame(ours.unload);
        ours.unload.Deactivate();
        if (xScene::eScene::the != nullptr)
            Fail("the scene stayed");
    }
    xBench::QuantBesideFloor(state, ours, floor, 1, "cycle");
}
BENCHMARK(BM_LevelCycle)->Unit(benchmark::kMillisecond);

}  // namespace
