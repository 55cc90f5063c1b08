// The fog of war under a running game. First one quant of 5,000 moving fog
// visors of three allied human kingdoms (radius 15) on a 512-unit map: each
// visor's entity moves a step and its announcement reaches the visor, which
// opens the three kingdoms' explored maps around it and moves its circle in
// the scene's fog when it has one. Beside it the floor: the map's disc
// reveal called for each visor and kingdom, and one circle moved, with no
// entity, no announcement and no kingdom look-up; and, for the reader, the
// same steps of entities without visors (the announcement's own share).
// Then UsingFog of 10,000 entities in one frame while 500 of them fade out,
// beside a floor reading each one's cell of the current kingdom's map.
// Reported: time per visor or entity and heap allocations per operation.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/game_kingdom_units.h"
#include "bench/game_start.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_fog_manager.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/diplomacy/diplomacy_fog_visor.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/world/world_player_manager.h"
#include "game/world/world_vh_fogmap.h"
#include "heap_counting.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_fog.h"
#include "scene/scene/scene_fog_area.h"

namespace {

constexpr float kMapSide = 512.0f;
constexpr int kKingdoms = 3;
constexpr int kVisors = 5000;
constexpr float kRadius = 15.0f;
constexpr int kJudged = 10000;
constexpr int kFading = 500;

// Positions drawn in [16, side - 16) on both axes, the same every run.
class eSpread {
public:
    Vec3 Next() { return Vec3(16.0f + Unit() * (kMapSide - 32.0f), 16.0f + Unit() * (kMapSide - 32.0f), 0.0f); }

private:
    float Unit()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return float(state_ >> 8) / 16777216.0f;
    }
    uint32_t state_ = 12345;
};

// Three human kingdoms, all allied, the first the current player's, on a
// 512-unit map with the fog on.
struct FogScene {
    FogScene()
    {
        StartGameOnce();
        scene.Create();
        auto* clippers = xScene::eClipperManager::Get();
        static_cast<xScene::eClipperItem*>(clippers->Item(0))->clipper.Rect(xScene::eClipper::BOUND_WORLD) =
            Vec4(0, 0, kMapSide, kMapSide);
        clippers->Update();
        for (int k = 0; k < kKingdoms; ++k) {
            kingdoms.emplace_back(eTag("kingdom" + std::to_string(k)), Game::KingdomDescriptor::kHumanPlayer);
            Game::Kingdoms::Get()->AddKingdom(kingdoms.back());
        }
        for (int a = 0; a < kKingdoms; ++a)
            for (int b = a + 1; b < kKingdoms; ++b)
                Game::Diplomacy::Get()->SetRelation(kingdoms[size_t(a)], kingdoms[size_t(b)], Game::Diplomacy::ally);
        Game::PlayerManager* players = Game::PlayerManager::Get();
        players->SetCurrentPlayer(players->CreatePlayer("player", kingdoms[0]));
        xScene::FogEnable(true);
    }
    ~FogScene() { scene.Destroy(); }

    // A unit of the kingdom at the point, with a fog visor when asked.
    xEntity::eEntity* Unit(int kingdom, const Vec3& at, bool visor)
    {
        xEntity::eEntity* unit = SpawnKingdomUnit(scene, kingdoms[size_t(kingdom)], at);
        if (visor) {
            // The class's radius: 15.
            static_cast<Game::FogVisor*>(unit->ExtenderCreate("fogvisor"))->Update();
        }
        return unit;
    }

    xScene::eScene scene;
    std::vector<Game::KingdomDescriptor> kingdoms;
};

// Each entity a step along x, back and forth, announced as a mover does.
void Step(const std::vector<xEntity::eEntity*>& units, float& step)
{
    step = -step;
    for (xEntity::eEntity* unit : units) {
        const Vec3 at = unit->Position() + Vec3(step, 0, 0);
        unit->SetPlacementMatrix(Matrix34(unit->Orientation(), at), nullptr);
    }
}

void MovingUnits(benchmark::State& state, bool visors)
{
    FogScene world;
    eSpread spread;
    std::vector<xEntity::eEntity*> units;
    for (int i = 0; i < kVisors; ++i)
        units.push_back(world.Unit(i % kKingdoms, spread.Next(), visors));
    float step = 0.5f;
    Step(units, step);
    xBench::eAllocationCount allocations(state, kVisors);
    for (auto _ : state)
        Step(units, step);
    state.counters["ns_per_visor"] =
        benchmark::Counter(double(kVisors), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_GameFog_MovingVisors(benchmark::State& state) { MovingUnits(state, true); }
BENCHMARK(BM_GameFog_MovingVisors)->Unit(benchmark::kMillisecond);

void BM_GameFog_MovingUnitsWithoutVisors(benchmark::State& state) { MovingUnits(state, false); }
BENCHMARK(BM_GameFog_MovingUnitsWithoutVisors)->Unit(benchmark::kMillisecond);

// The reveals alone: the same discs into the three maps, a circle moved
// with each.
void BM_GameFog_MovingVisorsFloor(benchmark::State& state)
{
    FogScene world;
    eSpread spread;
    std::vector<Vec3> at;
    for (int i = 0; i < kVisors; ++i)
        at.push_back(spread.Next());
    std::vector<Game::VhFogmap*> maps;
    for (const Game::KingdomDescriptor& kingdom : world.kingdoms)
        maps.push_back(&Game::Kingdoms::Get()->FindKingdom(kingdom)->Fogmap());
    xScene::xFog::eAreaCircle circle(at[0], kRadius);
    float step = 0.5f;
    xBench::eAllocationCount allocations(state, kVisors);
    for (auto _ : state) {
        step = -step;
        for (Vec3& p : at) {
            p.x += step;
            for (Game::VhFogmap* map : maps)
                map->RevealDisc(p.x, p.y, kRadius);
            circle.Center(p);
            benchmark::DoNotOptimize(circle.Center());
        }
    }
    state.counters["ns_per_visor"] =
        benchmark::Counter(double(kVisors), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GameFog_MovingVisorsFloor)->Unit(benchmark::kMillisecond);

// 10,000 units of the second kingdom: a quarter in the current kingdom's
// explored ground, the rest in its fog, 500 of these seen before and now
// fading out.
struct JudgedWorld {
    JudgedWorld()
    {
        map = &Game::Kingdoms::Get()->FindKingdom(world.kingdoms[0])->Fogmap();
        map->RevealDisc(128, 128, 100);
        eSpread spread;
        for (int i = 0; i < kJudged; ++i) {
            Vec3 at = spread.Next();
            if (i % 4 == 0)
                at = Vec3(128 + (at.x - 256) / 4, 128 + (at.y - 256) / 4, 0);
            units.push_back(world.Unit(1, at, false));
        }
        fog = Game::FogOfWar::Find();
        for (xEntity::eEntity* unit : units)
            fog->UsingFog(unit);
        // Seen in the open, then gone into the fog: each fades out.
        for (int i = 0; i < kFading; ++i) {
            xEntity::eEntity* unit = units[size_t(i) * 4];
            const Vec3 far(400 + float(i % 50), 400 + float(i / 50), 0);
            unit->SetPlacementMatrix(Matrix34(unit->Orientation(), far), nullptr);
            fog->UsingFog(unit);
        }
    }
    FogScene world;
    Game::VhFogmap* map = nullptr;
    std::vector<xEntity::eEntity*> units;
    Game::FogOfWar* fog = nullptr;
};

void BM_GameFog_UsingFog(benchmark::State& state)
{
    JudgedWorld judged;
    state.counters["fades"] = double(Game::FogManager::Get()->Active());
    xBench::eAllocationCount allocations(state, kJudged);
    for (auto _ : state) {
        int fogged = 0;
        for (const xEntity::eEntity* unit : judged.units)
            fogged += judged.fog->UsingFog(unit) ? 1 : 0;
        benchmark::DoNotOptimize(fogged);
    }
    state.counters["ns_per_entity"] =
        benchmark::Counter(double(kJudged), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GameFog_UsingFog)->Unit(benchmark::kMicrosecond);

void BM_GameFog_UsingFogFloor(benchmark::State& state)
{
    JudgedWorld judged;
    xBench::eAllocationCount allocations(state, kJudged);
    for (auto _ : state) {
        int fogged = 0;
        for (const xEntity::eEntity* unit : judged.units)
            fogged += judged.map->IsExplored(unit->Position().x, unit->Position().y) ? 0 : 1;
        benchmark::DoNotOptimize(fogged);
    }
    state.counters["ns_per_entity"] =
        benchmark::Counter(double(kJudged), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GameFog_UsingFogFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
