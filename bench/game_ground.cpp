// A building's ground and its breaking pieces.
//
// BreakPieces: health falling from 95 % to 10 % on a structure of 250
// breakable whole pieces at scattered distances from the blow, so that all
// 250 are gathered, ordered nearest first and broken in one pass. The pieces
// are made whole again between runs, outside the timing. Reported:
// "ns_per_piece".
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_building_section.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game_spawned_entity.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_placer.h"
#include "scene/scene/scene.h"
#include "tests/support/start_modules.h"

namespace {

constexpr int kBreakingPieces = 250;

struct BreakingHouse {
    BreakingHouse()
    {
        static const bool started = (xTest::CreateStartModules(), Game::RegisterAll(), true);
        (void)started;
        scene.Create();
        house = SpawnedEntity(scene, {"building", "health", "structure", "placer"});
        Game::Extender<Game::Health>(house)->SetValue(Utility::ValueBounds<float>(95.0f, 0.0f, 100.0f), true);
        auto* placer = xEntity::Placer(house);
        for (int i = 0; i < kBreakingPieces; ++i) {
            xEntity::eEntity* piece = SpawnedEntity(scene, {"buildingpiece"});
            // Out of id order, some at equal distances.
            const Vec3 at(float((i * 37) % 101), float((i * 11) % 13), 0.0f);
            piece->SetPlacement(&at, nullptr);
            Game::Extender<Game::BuildingPiece>(piece)->breakable = true;
            xEntity::xLinkage::ePlace place(eTag(("place" + std::to_string(i)).c_str()));
            place.occupantId = piece->Id().Get();
            placer->Add(place);
            pieces.push_back(piece);
        }
        building = Game::Extender<Game::Building>(house);
        building->InitPieces();
    }
    ~BreakingHouse() { scene.Destroy(); }

    // Every piece whole and in the intact set again, the health at 95 %.
    void MakeWhole()
    {
        building->brokenPieces.Clear();
        for (xEntity::eEntity* piece : pieces) {
            Game::Extender<Game::BuildingPiece>(piece)->broken = false;
            building->intactPieces.Insert(piece);
        }
        building->lastupdatedhealthpercent = 95.0f;
    }

    xScene::eScene scene;
    xEntity::eEntity* house = nullptr;
    Game::Building* building = nullptr;
    std::vector<xEntity::eEntity*> pieces;
};

void BM_GameGround_BreakPieces(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    BreakingHouse town;
    const Vec3 impulse(0.0f, 0.0f, -300.0f);
    const Vec3 hit(50.0f, 6.0f, 0.0f);
    clock::duration ours{};
    for (auto _ : state) {
        state.PauseTiming();
        town.MakeWhole();
        state.ResumeTiming();
        const auto t0 = clock::now();
        town.building->BreakPieces(10.0f, impulse, hit);
        ours += clock::now() - t0;
        benchmark::ClobberMemory();
    }
    if (town.building->brokenPieces.size() != size_t(kBreakingPieces))
        state.SkipWithError("not every piece broke");
    state.counters["ns_per_piece"] =
        std::chrono::duration<double>(ours).count() / double(state.iterations()) / kBreakingPieces * 1e9;
}
BENCHMARK(BM_GameGround_BreakPieces)->Unit(benchmark::kMicrosecond);

}  // namespace
