// A building's ground and its breaking pieces.
//
// The build ground's land work (the core of BuildGround::Apply: the mesh
// flattened and blended, the heightmap laid under the triangles near the
// area) for a 100 x 100 area in the middle of land meshes of 256 x 256 and
// 512 x 512 vertices two units apart, over a heightmap of the standard
// node spacing. Beside it the floor: one pass over the same index list
// computing d1, d2 and t for every index without writing anything. The
// target is ours / floor at most 3, and the ratio falling as the mesh grows
// (the area's share is fixed).
//
// BreakPieces: health falling from 95 % to 10 % on a structure of 250
// breakable whole pieces at scattered distances from the blow, so that all
// 250 are gathered, ordered nearest first and broken in one pass. The pieces
// are made whole again between runs, outside the timing. Reported:
// "ns_per_piece".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_building_section.h"
#include "game/buildings/internal/buildings_ground_shaping.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game_spawned_entity.h"
#include "geometry/obb2.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_placer.h"
#include "scene/land/land_heightmap.h"
#include "scene/scene/scene.h"
#include "scene/view/view_big_mesh.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"

namespace {

constexpr float kSpacing = 2.0f;
// Turned, in the middle of the land.
xGeometry::eObb2 AreaOf(int side)
{
    const float middle = float(side - 1) * kSpacing * 0.5f;
    return {Vec2(middle, middle), Vec2(0.6f, 0.8f), Vec2(50, 50)};
}

struct Land {
    explicit Land(int side) : mesh(12)
    {
        const float width = float(side - 1) * kSpacing;
        mesh.GrowVertexBuffer(side * side, false);
        for (int j = 0; j < side; ++j)
            for (int i = 0; i < side; ++i) {
                const float x = float(i) * kSpacing, y = float(j) * kSpacing;
                mesh.Position(j * side + i, Vec3(x, -y, std::sin(x * 0.05f) + std::cos(y * 0.05f)));
            }
        for (uint32_t j = 0; j + 1 < uint32_t(side); ++j)
            for (uint32_t i = 0; i + 1 < uint32_t(side); ++i) {
                const uint32_t a = j * uint32_t(side) + i, b = a + 1, c = a + uint32_t(side), d = c + 1;
                for (uint32_t v : {a, b, d, a, d, c})
                    mesh.Indices().push_back(v);
            }
        const int nodes = int(width / xScene::xLand::standardCellSize) + 1;
        heightmap = new xScene::xLand::eHeightmap;
        heightmap->GrowMove({nodes, nodes}, {0, 0}, false);
    }
    ~Land() { ReleaseReference(heightmap); }

    xBigMesh::eBigMesh mesh;
    xScene::xLand::eHeightmap* heightmap;
};

void BM_BuildGround_Apply(benchmark::State& state)
{
    Land land(int(state.range(0)));
    const xGeometry::eObb2 area = AreaOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Game::ShapeGround(land.mesh, land.heightmap, area, 5.0f));
    state.counters["vertices"] = double(land.mesh.VertexCount());
}

void BM_BuildGround_Floor(benchmark::State& state)
{
    Land land(int(state.range(0)));
    const xGeometry::eObb2 area = AreaOf(int(state.range(0)));
    const float cx = area.center.x, cy = area.center.y, ax = area.axis.x, ay = area.axis.y;
    const float ex = area.extent.x, ey = area.extent.y;
    const float falloff = std::max(std::max(ex, ey) * 0.5f, 3.0f);
    const std::vector<uint32_t>& indices = land.mesh.Indices();
    const uint8_t* vertices = land.mesh.VertexData(0);
    const size_t stride = size_t(land.mesh.Stride());
    for (auto _ : state) {
        float sum = 0;
        for (const uint32_t index : indices) {
            float v[3];
            std::memcpy(v, vertices + size_t(index) * stride, sizeof v);
            const float dx = v[0] - cx, dy = -v[1] - cy;
            const float d1 = std::fabs(dx * ax + dy * ay) - ex;
            const float d2 = std::fabs(ay * dx - ax * dy) - ey;
            sum += std::max(d1, d2) / falloff;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["vertices"] = double(land.mesh.VertexCount());
}

constexpr int kBreakingPieces = 250;

struct BreakingHouse {
    BreakingHouse()
    {
        StartGameOnce();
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
    ~BreakingHouse()
    {
        scene.Destroy();
        // The prototype registry the stamps' look-ups made.
        GlobalDestroy("mod");
    }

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

BENCHMARK(BM_BuildGround_Apply)->Arg(256)->Arg(512)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildGround_Floor)->Arg(256)->Arg(512)->Unit(benchmark::kMicrosecond);
