// The buildings in the scene's quant and the observer's counts.
//
// Quant: one Quant of 2,000 buildings in game mode, each at half health
// (its brownie's mood sinks) with three guild members, complete, a state
// computed and unchanged each quant. Only the building takes the quant.
// Beside it runs the scene quant's hand-written floor (scene_quant_floor.h)
// at the same handler count, one per building, writing a float. "ratio"
// (ours / floor) at most 1.5; "allocs" (heap allocations per quant) 0.
//
// CountAtLevel: CountBuildingsAtLevel over 2,000 listed buildings of two
// kingdoms and three levels, beside a loop that reads the same extenders
// (building, nationality, upgrades) of the same list and tests the same
// fields: "ratio" at most 1.5. A plain array of the same records is
// reported as "array_ns_per_building".
//
// InitPieces and FadingPieces: the pieces' first sort and their fading
// quant, each beside its floor (below).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_building_section.h"
#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "loombase/quant.h"
#include "quant_beside_floor.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_placer.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene.h"
#include "scene_quant_floor.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"

namespace {

constexpr int kBuildings = 2000;
constexpr uint32_t kStepMs = 40;

const xEntity::eFactoryEntry nationality("bench_buildings_nationality",
                                         [] () -> xEntity::eExtender* { return new Game::EntityNationality; });

using FloorHandler = xSceneBench::eFloorHandler<sizeof(Game::Building)>;
struct FloorWrite : FloorHandler {
    void Quant() override { value += 0.04f; }
    float value = 0.0f;
};

struct BuildingFloor {
    BuildingFloor()
    {
        for (int i = 0; i < kBuildings; ++i)
            floor.Add({new FloorWrite});
    }
    void Quant() const { floor.Quant(); }

    xSceneBench::eQuantFloor<sizeof(Game::Building), sizeof(xEntity::eExtenders), sizeof(xEntity::eEntity)> floor;
};

struct Town {
    Town()
    {
        StartGameOnce();
        scene.Create();
        scene.GameMode(true);
        const Game::KingdomDescriptor kingdoms[] = {Game::KingdomDescriptor(eTag("north")),
                                                    Game::KingdomDescriptor(eTag("south"))};
        for (int i = 0; i < kBuildings; ++i) {
            xEntity::eEntity* building = Entity();
            for (const char* name : {"building", "health", "upgrades", "bench_buildings_nationality"})
                building->ExtenderCreate(name);
            Game::Extender<Game::Health>(building)->SetValue(Utility::ValueBounds<float>(50.0f, 0.0f, 100.0f), true);
            Game::Extender<Game::Upgrades>(building)->currentupgrade = i % 3;
            auto* nation = Game::Extender<Game::EntityNationality>(building);
            nation->SetKingdom(kingdoms[i % 2]);
            nation->SetFatherLand(nation->FatherLand());
            building->Spawn();
            Game::Extender<Game::Building>(building)->in_build = (i % 5) == 0;
            buildings.push_back(building);
        }
        // The members come after the buildings, as a map's units do.
        for (xEntity::eEntity* building : buildings)
            for (int m = 0; m < 3; ++m)
                Game::Extender<Game::Building>(building)->AddGuildEntity(Entity());
        eQuantImpl::delta = kStepMs * 0.001f;
    }
    ~Town()
    {
        scene.Destroy();
        // The prototype registry the stamps' look-ups made.
        GlobalDestroy("mod");
    }

    xEntity::eEntity* Entity()
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        return entity;
    }

    void Quant()
    {
        eQuantImpl::current += kStepMs;
        scene.Quant();
    }

    xScene::eScene scene;
    std::vector<xEntity::eEntity*> buildings;
};

void BM_GameBuildings_Quant(benchmark::State& state)
{
    Town town;
    town.Quant();
    town.Quant();
    const BuildingFloor floor;
    xBench::QuantBesideFloor(state, town, floor, kBuildings, "building");
}
BENCHMARK(BM_GameBuildings_Quant)->Unit(benchmark::kMicrosecond);

// The same test, on the same extenders, written out by hand.
unsigned CountByHand(const std::vector<xEntity::eEntity*>& list, const xEntity::xRaw::eId& raw,
                     const Game::KingdomDescriptor& kingdom, int level)
{
    unsigned count = 0;
    for (const xEntity::eEntity* entity : list) {
        const Game::Building* building = Game::Extender<Game::Building>(entity);
        const Game::EntityNationality* nation = Game::Extender<Game::EntityNationality>(entity);
        const Game::Upgrades* upgrades = Game::Extender<Game::Upgrades>(entity);
        if (!building || !nation || !(entity->RawId() == raw) || !(nation->FatherLand() == kingdom))
            continue;
        const int current = upgrades ? upgrades->currentupgrade : 0;
        if (current >= level && !(building->in_build && current <= level))
            ++count;
    }
    return count;
}

struct Record {
    int raw;
    int kingdom;
    int level;
    bool inBuild;
};

void BM_GameBuildings_CountAtLevel(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    Town town;
    Game::BuildingObserver* observer = Game::BuildingObserver::Get();
    const std::vector<xEntity::eEntity*>& listed = observer->Buildings();
    const xEntity::xRaw::eId raw = town.buildings.front()->RawId();
    const Game::KingdomDescriptor north(eTag("north"));
    std::vector<Record> records;
    for (const xEntity::eEntity* entity : listed)
        records.push_back({0, Game::Extender<Game::EntityNationality>(entity)->FatherLand() == north ? 0 : 1,
                           Game::Extender<Game::Upgrades>(entity)->currentupgrade, Game::Extender<Game::Building>(entity)->in_build});
    clock::duration ours{}, floor{}, array{};
    unsigned sum = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        sum += observer->CountBuildingsAtLevel(raw, north, 1, true);
        const auto t1 = clock::now();
        sum += CountByHand(listed, raw, north, 1);
        const auto t2 = clock::now();
        for (const Record& r : records)
            sum += r.raw == 0 && r.kingdom == 0 && r.level >= 1 && !(r.inBuild && r.level <= 1);
        const auto t3 = clock::now();
        ours += t1 - t0;
        floor += t2 - t1;
        array += t3 - t2;
    }
    benchmark::DoNotOptimize(sum);
    const double quants = double(state.iterations());
    auto per = [&](clock::duration d) { return std::chrono::duration<double>(d).count() / quants / kBuildings * 1e9; };
    state.counters["ns_per_building"] = per(ours);
    state.counters["floor_ns_per_building"] = per(floor);
    state.counters["array_ns_per_building"] = per(array);
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floor).count();
}
BENCHMARK(BM_GameBuildings_CountAtLevel)->Unit(benchmark::kMicrosecond);

// InitPieces: the first sort of a 250-piece structure (a fifth each of
// future, unbuilt, broken, whole and unbreakable pieces), beside a loop
// that looks up the same place ids and sorts the pieces into five
// id-sorted vectors: "ratio" (ours / floor) at most 3.
constexpr int kPieces = 250;

struct PiecedHouse {
    PiecedHouse()
    {
        StartGameOnce();
        scene.Create();
        house = Entity();
        for (const char* name : {"building", "health", "upgrades", "structure", "placer"})
            house->ExtenderCreate(name);
        Game::Extender<Game::Health>(house)->SetValue(Utility::ValueBounds<float>(100.0f, 0.0f, 100.0f), true);
        Game::Extender<Game::Upgrades>(house)->levelCount = 2;
        house->Spawn();
        auto* placer = xEntity::Placer(house);
        for (int i = 0; i < kPieces; ++i) {
            xEntity::eEntity* piece = Entity();
            piece->ExtenderCreate("buildingpiece");
            piece->Spawn();
            auto* extender = Game::Extender<Game::BuildingPiece>(piece);
            extender->level = i % 5 == 0 ? 1 : 0;
            extender->built = i % 5 != 1;
            extender->breakable = i % 5 == 2 || i % 5 == 3;
            extender->broken = i % 5 == 2;
            xEntity::xLinkage::ePlace place(eTag(("place" + std::to_string(i)).c_str()));
            place.occupantId = piece->Id().Get();
            placer->Add(place);
            pieces.push_back(piece);
        }
    }
    ~PiecedHouse()
    {
        scene.Destroy();
        // The prototype registry the stamps' look-ups made.
        GlobalDestroy("mod");
    }

    xEntity::eEntity* Entity()
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        return entity;
    }

    xScene::eScene scene;
    xEntity::eEntity* house = nullptr;
    std::vector<xEntity::eEntity*> pieces;
};

// The floor's sort: the occupants looked up by id and pushed into five
// vectors by the same fields, each sorted by id.
void SortByHand(const xEntity::xLinkage::ePlacer& placer, std::vector<xEntity::eEntity*> (&sets)[5])
{
    for (auto& set : sets)
        set.clear();
    for (const xEntity::xLinkage::ePlace& place : placer.Places()) {
        xEntity::eEntity* entity = xEntity::Find(xEntity::eEntityId(place.occupantId));
        const Game::BuildingPiece* piece = Game::Extender<Game::BuildingPiece>(entity);
        if (!piece)
            continue;
        if (piece->level > 0) {
            sets[4].push_back(entity);
            continue;
        }
        sets[2].push_back(entity);
        if (!piece->built)
            sets[3].push_back(entity);
        else if (piece->breakable)
            sets[piece->broken ? 0 : 1].push_back(entity);
    }
    for (auto& set : sets)
        std::sort(set.begin(), set.end(), [](const xEntity::eEntity* a, const xEntity::eEntity* b) { return a->Id() < b->Id(); });
}

void BM_GameBuildings_InitPieces(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    PiecedHouse town;
    Game::Building* building = Game::Extender<Game::Building>(town.house);
    const xEntity::xLinkage::ePlacer& placer = *xEntity::Placer(town.house);
    std::vector<xEntity::eEntity*> sets[5];
    building->InitPieces();
    SortByHand(placer, sets);
    clock::duration ours{}, floor{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        building->InitPieces();
        const auto t1 = clock::now();
        SortByHand(placer, sets);
        benchmark::ClobberMemory();
        ours += t1 - t0;
        floor += clock::now() - t1;
    }
    benchmark::DoNotOptimize(sets);
    const double runs = double(state.iterations());
    state.counters["ns_per_piece"] = std::chrono::duration<double>(ours).count() / runs / kPieces * 1e9;
    state.counters["floor_ns_per_piece"] = std::chrono::duration<double>(floor).count() / runs / kPieces * 1e9;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floor).count();
}
BENCHMARK(BM_GameBuildings_InitPieces)->Unit(benchmark::kMicrosecond);

// FadingPieces: one Quant of 2,000 pieces fading in (so slowly that none
// finishes during the run), beside the scene quant's floor at the same
// handler count, one per piece, writing a float: "ratio" at most 1.5,
// "allocs" 0.
constexpr int kFading = 2000;

struct FadingTown {
    FadingTown()
    {
        StartGameOnce();
        scene.Create();
        scene.GameMode(true);
        house = Entity();
        for (const char* name : {"building", "health"})
            house->ExtenderCreate(name);
        Game::Extender<Game::Health>(house)->SetValue(Utility::ValueBounds<float>(100.0f, 0.0f, 100.0f), true);
        house->Spawn();
        for (int i = 0; i < kFading; ++i) {
            xEntity::eEntity* piece = Entity();
            piece->ExtenderCreate("buildingpiece");
            piece->Spawn();
            auto* extender = Game::Extender<Game::BuildingPiece>(piece);
            extender->Attach(house, "wall");
            extender->Appear();
        }
        // A tenth of a millisecond a quant: 38,000 quants to fade in, more
        // than a run of the default length takes, so that every timed quant
        // fades all of them.
        eQuantImpl::delta = 0.0001f;
        Quant();
        Quant();
    }
    ~FadingTown()
    {
        scene.Destroy();
        // The prototype registry the stamps' look-ups made.
        GlobalDestroy("mod");
    }

    xEntity::eEntity* Entity()
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        return entity;
    }
    void Quant()
    {
        eQuantImpl::current += 1;
        scene.Quant();
    }

    xScene::eScene scene;
    xEntity::eEntity* house = nullptr;
};

struct PieceFloor {
    using Handler = xSceneBench::eFloorHandler<sizeof(Game::BuildingPiece)>;
    struct Fade : Handler {
        void Quant() override { value += 0.00025f; }
        float value = 0.05f;
    };
    PieceFloor()
    {
        for (int i = 0; i < kFading; ++i)
            floor.Add({new Fade});
    }
    void Quant() const { floor.Quant(); }

    xSceneBench::eQuantFloor<sizeof(Game::BuildingPiece), sizeof(xEntity::eExtenders), sizeof(xEntity::eEntity)> floor;
};

void BM_GameBuildings_FadingPieces(benchmark::State& state)
{
    FadingTown town;
    const PieceFloor floor;
    xBench::QuantBesideFloor(state, town, floor, kFading, "piece");
}
BENCHMARK(BM_GameBuildings_FadingPieces)->Unit(benchmark::kMicrosecond);

}  // namespace
