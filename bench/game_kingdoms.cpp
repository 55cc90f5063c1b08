// The kingdoms under a running game. First EntitiesHaveRelation on
// 1,000,000 pairs drawn from 2,000 units of 16 kingdoms, their relations
// spread over neutral, enemy and ally; beside it the floor: both units'
// nationality extenders read (found as the diplomacy finds them, their
// fatherland flag tested) and the pair's relation taken from a 16 x 16 byte
// table by kingdom indices known beforehand. Then one kingdom's 2,000 units
// repainted on 7000182 (its colour set, every nationality hearing of it and
// painting its "nati_" bone) beside a loop that sets the same bones'
// colours. Reported: time per pair or unit and heap allocations per
// operation.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "bench/game_kingdom_units.h"
#include "bench/game_start.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "heap_counting.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"

namespace {

constexpr int kKingdoms = 16;
constexpr int kUnits = 2000;
constexpr int kPairs = 1000000;

// The same draws every run.
class eDraws {
public:
    uint32_t Next(uint32_t n)
    {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) % n;
    }

private:
    uint32_t state_ = 2024;
};

// A unit of the kingdom with one marked bone, which takes its colour.
xBone::eBone* MarkedUnit(xScene::eScene& scene, const Game::KingdomDescriptor& kingdom, int i,
                         std::vector<xEntity::eEntity*>& units)
{
    xEntity::eEntity* unit = SpawnKingdomUnit(scene, kingdom, Vec3(float(i % 50), float(i / 50), 0));
    unit->CreateSkeleton();
    auto* bone = new xBone::eBone;
    bone->Name(eTag("nati_cloak"));
    bone->LinkTo(unit->RootBone());
    units.push_back(unit);
    return bone;
}

// 2,000 units of 16 kingdoms (unit i of kingdom i mod 16) with a marked
// bone each; every pair of kingdoms neutral, enemy or ally by draw.
struct KingdomsScene {
    KingdomsScene()
    {
        StartGameOnce();
        scene.Create();
        kingdoms = CreateKingdoms(kKingdoms);
        eDraws draws;
        for (int a = 0; a < kKingdoms; ++a) {
            table[size_t(a * kKingdoms + a)] = Game::Diplomacy::same;
            for (int b = a + 1; b < kKingdoms; ++b) {
                const auto relation = Game::Diplomacy::WarRelation(draws.Next(3));
                Game::Diplomacy::Get()->SetRelation(kingdoms[size_t(a)], kingdoms[size_t(b)], relation);
                table[size_t(a * kKingdoms + b)] = table[size_t(b * kKingdoms + a)] = uint8_t(relation);
            }
        }
        for (int i = 0; i < kUnits; ++i) {
            MarkedUnit(scene, kingdoms[size_t(i % kKingdoms)], i, units);
            kingdomOf.push_back(uint8_t(i % kKingdoms));
        }
        for (int p = 0; p < kPairs; ++p) {
            pairs.push_back(uint16_t(draws.Next(kUnits)));
            pairs.push_back(uint16_t(draws.Next(kUnits)));
        }
    }
    ~KingdomsScene() { scene.Destroy(); }

    xScene::eScene scene;
    std::vector<Game::KingdomDescriptor> kingdoms;
    std::array<uint8_t, kKingdoms * kKingdoms> table{};
    std::vector<xEntity::eEntity*> units;
    std::vector<uint8_t> kingdomOf;
    std::vector<uint16_t> pairs;
};

void PerOperation(benchmark::State& state, double operations, const char* name)
{
    state.counters[name] = benchmark::Counter(operations, benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
}

void BM_GameKingdoms_EntitiesHaveRelation(benchmark::State& state)
{
    KingdomsScene world;
    xBench::eAllocationCount allocations(state, kPairs);
    for (auto _ : state) {
        int enemies = 0;
        for (size_t p = 0; p < world.pairs.size(); p += 2)
            enemies += Game::Diplomacy::EntitiesHaveRelation(world.units[world.pairs[p]],
                                                            world.units[world.pairs[p + 1]], Game::Diplomacy::enemy);
        benchmark::DoNotOptimize(enemies);
    }
    PerOperation(state, kPairs, "ns_per_pair");
}
BENCHMARK(BM_GameKingdoms_EntitiesHaveRelation)->Unit(benchmark::kMillisecond);

void BM_GameKingdoms_EntitiesHaveRelationFloor(benchmark::State& state)
{
    KingdomsScene world;
    xBench::eAllocationCount allocations(state, kPairs);
    for (auto _ : state) {
        int enemies = 0;
        for (size_t p = 0; p < world.pairs.size(); p += 2) {
            const uint16_t a = world.pairs[p];
            const uint16_t b = world.pairs[p + 1];
            const auto* first = Game::Extender<Game::EntityNationality>(world.units[a]);
            const auto* second = Game::Extender<Game::EntityNationality>(world.units[b]);
            if (!first || !second || !first->IsHaveFatherLand() || !second->IsHaveFatherLand())
                continue;
            enemies += world.table[size_t(world.kingdomOf[a] * kKingdoms + world.kingdomOf[b])] ==
                       Game::Diplomacy::enemy;
        }
        benchmark::DoNotOptimize(enemies);
    }
    PerOperation(state, kPairs, "ns_per_pair");
}
BENCHMARK(BM_GameKingdoms_EntitiesHaveRelationFloor)->Unit(benchmark::kMillisecond);

// The first kingdom's units alone: 2,000 of them.
struct OneKingdom {
    OneKingdom()
    {
        StartGameOnce();
        scene.Create();
        kingdom = CreateKingdoms(1).front();
        for (int i = 0; i < kUnits; ++i)
            bones.push_back(MarkedUnit(scene, kingdom, i, units));
    }
    ~OneKingdom() { scene.Destroy(); }

    xScene::eScene scene;
    Game::KingdomDescriptor kingdom;
    std::vector<xEntity::eEntity*> units;
    std::vector<xBone::eBone*> bones;
};

// Two colours in turn, so that every view changes each time.
constexpr uint32_t kColours[2] = {0xFF2040C0u, 0xFFC04020u};

void BM_GameKingdoms_ColourRepaint(benchmark::State& state)
{
    OneKingdom world;
    Game::Kingdom* kingdom = Game::Kingdoms::Get()->FindKingdom(world.kingdom);
    int turn = 0;
    kingdom->SetColor(kColours[1]);
    xBench::eAllocationCount allocations(state, kUnits);
    for (auto _ : state)
        kingdom->SetColor(kColours[turn ^= 1]);
    PerOperation(state, kUnits, "ns_per_unit");
}
BENCHMARK(BM_GameKingdoms_ColourRepaint)->Unit(benchmark::kMicrosecond);

void BM_GameKingdoms_ColourRepaintFloor(benchmark::State& state)
{
    OneKingdom world;
    const eRGBAColor colours[2] = {eRGBAColor(0x20, 0x40, 0xC0, 0xFF), eRGBAColor(0xC0, 0x40, 0x20, 0xFF)};
    int turn = 0;
    xBench::eAllocationCount allocations(state, kUnits);
    for (auto _ : state) {
        turn ^= 1;
        for (xBone::eBone* bone : world.bones)
            bone->Color(colours[turn]);
    }
    PerOperation(state, kUnits, "ns_per_unit");
}
BENCHMARK(BM_GameKingdoms_ColourRepaintFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
