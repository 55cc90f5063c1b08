// The kingdoms' explored maps and the entity lists that forget deleted
// entities.
// - Reveal: RevealDisc of radii 5 to 50 cells over a grid of discs that do
//   not meet, on a fresh map and on a fully explored one, beside OpenCV's
//   filled circle of the same radius on a 512 x 512 byte image, timed in the
//   same iteration. Targets: "fresh_ratio" (fresh / circle) at most 2,
//   "explored_ratio" (explored / fresh) at most 0.1.
// - StoreBits beside a plain bit-packing loop into a buffer of the same
//   size. Target: "ratio" at most 1.2.
// - Deletion: 10 % of 1,000 and of 20,000 units deleted, each unit sitting
//   in five smart vectors; "ns_per_deletion" and its growth between the two
//   sizes are reported (the lists are scanned, so it grows with the size).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "base/global_module.h"
#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/world/world_vh_fogmap.h"
#include "io/buffer_stream.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/scene/scene.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"

namespace {

using clock_type = std::chrono::steady_clock;

double Seconds(clock_type::duration d) { return std::chrono::duration<double>(d).count(); }

// The centres of discs of radius r (in cells, one cell a world unit) that
// neither meet nor leave the map.
std::vector<std::pair<int, int>> Centres(int r)
{
    std::vector<std::pair<int, int>> centres;
    for (int x = r + 1; x + r + 1 < Game::VhFogmap::kSide; x += 2 * r + 2)
        for (int y = r + 1; y + r + 1 < Game::VhFogmap::kSide; y += 2 * r + 2)
            centres.emplace_back(x, y);
    return centres;
}

void BM_GameWorld_RevealDisc(benchmark::State& state)
{
    const int r = int(state.range(0));
    const auto centres = Centres(r);
    auto fresh = std::make_unique<Game::VhFogmap>(0.0f, 0.0f, 512.0f, 512.0f);
    auto explored = std::make_unique<Game::VhFogmap>(0.0f, 0.0f, 512.0f, 512.0f);
    explored->RevealDisc(256.0f, 256.0f, 1000.0f);
    cv::Mat image(512, 512, CV_8UC1, cv::Scalar(0));
    clock_type::duration freshTime{}, exploredTime{}, circleTime{};
    for (auto _ : state) {
        fresh->Reset();
        image.setTo(cv::Scalar(0));
        auto t0 = clock_type::now();
        for (const auto& [x, y] : centres)
            fresh->RevealDisc(float(x), float(y), float(r));
        auto t1 = clock_type::now();
        for (const auto& [x, y] : centres)
            explored->RevealDisc(float(x), float(y), float(r));
        auto t2 = clock_type::now();
        for (const auto& [x, y] : centres)
            cv::circle(image, cv::Point(x, y), r, cv::Scalar(255), cv::FILLED);
        benchmark::ClobberMemory();
        auto t3 = clock_type::now();
        freshTime += t1 - t0;
        exploredTime += t2 - t1;
        circleTime += t3 - t2;
    }
    const double discs = double(state.iterations()) * double(centres.size());
    state.counters["fresh_ns"] = Seconds(freshTime) / discs * 1e9;
    state.counters["explored_ns"] = Seconds(exploredTime) / discs * 1e9;
    state.counters["circle_ns"] = Seconds(circleTime) / discs * 1e9;
    state.counters["fresh_ratio"] = Seconds(freshTime) / Seconds(circleTime);
    state.counters["explored_ratio"] = Seconds(exploredTime) / Seconds(freshTime);
}
BENCHMARK(BM_GameWorld_RevealDisc)->Arg(5)->Arg(10)->Arg(20)->Arg(50);

void BM_GameWorld_StoreBits(benchmark::State& state)
{
    auto map = std::make_unique<Game::VhFogmap>(0.0f, 0.0f, 512.0f, 512.0f);
    for (int i = 0; i < 40; ++i)
        map->RevealDisc(float(i * 13 % 512), float(i * 29 % 512), 20.0f);
    std::vector<uint8_t> cells(size_t(Game::VhFogmap::kSide) * Game::VhFogmap::kSide);
    for (int i = 0; i < Game::VhFogmap::kSide; ++i)
        for (int j = 0; j < Game::VhFogmap::kSide; ++j)
            cells[size_t(i * Game::VhFogmap::kSide + j)] = map->Cell(i, j);
    xIo::eMemoryStream stream(Game::VhFogmap::kStoredBytes, 4096);
    std::vector<uint8_t> plain(Game::VhFogmap::kStoredBytes);
    clock_type::duration ours{}, floor{};
    for (auto _ : state) {
        stream.Reset();
        auto t0 = clock_type::now();
        map->StoreBits(stream);
        auto t1 = clock_type::now();
        for (size_t k = 0; k < plain.size(); ++k) {
            uint8_t byte = 0;
            for (size_t b = 0; b < 8; ++b)
                byte = uint8_t(byte << 1 | cells[k * 8 + b]);
            plain[k] = byte;
        }
        benchmark::DoNotOptimize(plain.data());
        benchmark::ClobberMemory();
        auto t2 = clock_type::now();
        ours += t1 - t0;
        floor += t2 - t1;
    }
    state.counters["ns"] = Seconds(ours) / double(state.iterations()) * 1e9;
    state.counters["floor_ns"] = Seconds(floor) / double(state.iterations()) * 1e9;
    state.counters["ratio"] = Seconds(ours) / Seconds(floor);
}
BENCHMARK(BM_GameWorld_StoreBits);

void BM_GameWorld_SmartVectorDeletion(benchmark::State& state)
{
    StartGameOnce();
    const int units = int(state.range(0));
    const int deleted = units / 10;
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    xScene::eScene scene;
    scene.Create();
    clock_type::duration spent{};
    for (auto _ : state) {
        std::vector<xEntity::eEntity*> made;
        made.reserve(size_t(units));
        for (int i = 0; i < units; ++i) {
            auto* unit = new xEntity::eEntity;
            unit->MakeInstance(prototype, 0);
            scene.RegisterEntity(unit, true);
            unit->Spawn();
            made.push_back(unit);
        }
        std::vector<Utility::EntitySmartVector> lists(5);
        for (Utility::EntitySmartVector& list : lists)
            list.entities = made;
        // Every tenth unit, spread over the lists.
        const auto t0 = clock_type::now();
        for (int i = 0; i < deleted; ++i)
            xEntity::Delete(made[size_t(i * 10)], xEntity::DM_PLAIN);
        spent += clock_type::now() - t0;
        for (int i = 0; i < units; ++i)
            if (i % 10 != 0 || i / 10 >= deleted)
                xEntity::Delete(made[size_t(i)], xEntity::DM_PLAIN);
    }
    scene.Destroy();
    state.counters["ns_per_deletion"] = Seconds(spent) / double(state.iterations()) / double(deleted) * 1e9;
}
BENCHMARK(BM_GameWorld_SmartVectorDeletion)->Arg(1000)->Arg(20000)->Iterations(3);

}  // namespace
