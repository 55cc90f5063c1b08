// One recompute of the safety field: K kingdoms (neighbours allied, the
// rest enemies, every third pair neutral), grids of G × G cells over a
// 512-unit map, E emitters of radius R spread over the map, each update
// zeroing the grids and letting every emitter write its square through the
// emission event. Beside it the hand-written floor: one flat float array
// per kingdom, cleared, the same squares added with the same weights.
// "ratio" (ours / floor) is the target, at most 1.3; "allocs" (heap
// allocations per update) stays 0.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "base/global_module.h"
#include "game/ai/ai_safety_emitter.h"
#include "game/ai/ai_safety_field.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_extender.h"
#include "heap_counting.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_clippers.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"

namespace {

// Length of the map's sides. The map is centred on the origin, so positions run from -256 to 256,
// and the clipper, the random positions and the floor's cell arithmetic all take their extent from
// here. Both sides of the measurement are built from one list of Source, so they face the same
// work.
constexpr float kMapSide = 512.0f;

struct Source {
    float x, y, radius, power;
    // Index from 0 to K - 1, which picks the descriptor in World and the row of weights in Floor.
    int kingdom;
};

// The relation of kingdoms a and b as a weight: +1 for one kingdom and for
// neighbours, 0 for every third pair, else -1.
float WeightOf(int a, int b)
{
    // The neighbour test comes first: 1 and 2 are allies although their sum divides by 3, while 0
    // and 3 are neutral and 0 and 2 enemies. With two kingdoms every weight is therefore +1.
    if (a == b || a - b == 1 || b - a == 1)
        return 1.0f;
    return (a + b) % 3 == 0 ? 0.0f : -1.0f;
}

std::vector<Source> Sources(int kingdoms, int emitters, float radius)
{
    std::vector<Source> sources;
    // A fixed seed gives each run of a case the same emitters.
    uint32_t state = 12345;
    const auto next = [&] {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^24 give a value from 0 up to but not including 1, which a
        // float holds exactly.
        return float(state >> 8) / 16777216.0f;
    };
    // The braces fix the order of the draws: x, y, then power, which lies from 1 up to 4. Kingdoms
    // are dealt out in turn.
    for (int i = 0; i < emitters; ++i)
        sources.push_back({(next() - 0.5f) * kMapSide, (next() - 0.5f) * kMapSide, radius, 1.0f + next() * 3.0f,
                           i % kingdoms});
    return sources;
}

// All storage is made in the constructor; Update only clears and adds, so it allocates nothing.
class Floor {
public:
    Floor(int kingdoms, int side, std::vector<Source> sources)
        : kingdoms_(kingdoms), side_(side), sources_(std::move(sources)),
          grids_(size_t(kingdoms), std::vector<float>(size_t(side) * size_t(side)))
    {
        for (int a = 0; a < kingdoms; ++a)
            for (int b = 0; b < kingdoms; ++b)
                weights_.push_back(WeightOf(a, b));
    }

    void Update()
    {
        for (auto& grid : grids_)
            std::fill(grid.begin(), grid.end(), 0.0f);
        const float spacing = kMapSide / float(side_);
        const float inverse = 1.0f / spacing;
        for (const Source& s : sources_) {
            // From here on lengths are in cells. With 32 cells a side a cell is 16 units, so a
            // radius of 10 becomes 0.625 and an emitter at x = 0 has cx = 16.
            const float r = s.radius * inverse;
            const float cx = (kMapSide * 0.5f + s.x) * inverse;
            const float cy = (kMapSide * 0.5f + s.y) * inverse;
            // Both ends are inclusive: cx = 16 and r = 0.625 give cells 15 to 16. The clamp cuts
            // off squares that reach over the map's edge, which would otherwise index outside the
            // grid.
            const int x0 = std::clamp(int(cx - r), 0, side_ - 1), x1 = std::clamp(int(cx + r), 0, side_ - 1);
            const int y0 = std::clamp(int(cy - r), 0, side_ - 1), y1 = std::clamp(int(cy + r), 0, side_ - 1);
            for (int k = 0; k < kingdoms_; ++k) {
                // Row of the emitter's kingdom, column of the kingdom whose grid is written.
                const float w = weights_[size_t(s.kingdom * kingdoms_ + k)];
                // A neutral kingdom's grid would only have zeros added, so its square is skipped.
                if (w == 0.0f)
                    continue;
                float* cells = grids_[size_t(k)].data();
                for (int x = x0; x <= x1; ++x)
                    for (int y = y0; y <= y1; ++y)
                        cells[x * side_ + y] += w * s.power;
            }
        }
        benchmark::DoNotOptimize(grids_.front().data());
    }

private:
    int kingdoms_;
    int side_;
    std::vector<Source> sources_;
    std::vector<float> weights_;
    std::vector<std::vector<float>> grids_;
};

// The nationality extender under a name of this program's own.
xEntity::eExtender* MakeNationality() { return new Game::EntityNationality; }

struct World {
    World(int kingdoms, int side, const std::vector<Source>& sources)
    {
        StartGameOnce();
        // Static, because a World is made for each case while the name needs entering once. It
        // must come before the ExtenderCreate call that asks for this name.
        static const xEntity::eFactoryEntry nationalityEntry("bench_nationality", &MakeNationality);
        scene.Create();
        xScene::eClipperManager* clippers = xScene::eClipperManager::Get();
        static_cast<xScene::eClipperItem*>(clippers->Items().front())->clipper.Init(Vec2(kMapSide, kMapSide));
        clippers->Update();
        // The field is reached through Get and not owned, so each World loads its own resolution
        // into it.
        field = Game::SafetyField::Get();
        const std::string block = "{widthresolution " + std::to_string(side) + "}{heightresolution " +
                                  std::to_string(side) + "}";
        xIo::eBufferStream stream(block.data(), block.size());
        xIo::xSdl::eReader reader(&stream);
        field->Load(reader);
        for (int k = 0; k < kingdoms; ++k)
            descriptors.emplace_back(eTag("kingdom" + std::to_string(k)));
        for (const auto& d : descriptors)
            Game::Kingdoms::Get()->AddKingdom(d);
        for (int a = 0; a < kingdoms; ++a)
            for (int b = a + 1; b < kingdoms; ++b) {
                // The same weights as the floor's, turned into relations by their sign; each pair
                // is set once, with a < b.
                const float w = WeightOf(a, b);
                Game::Diplomacy::Get()->SetRelation(descriptors[size_t(a)], descriptors[size_t(b)],
                                                    w > 0 ? Game::Diplomacy::ally
                                                    : w < 0 ? Game::Diplomacy::enemy
                                                            : Game::Diplomacy::neutral);
            }
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        // Kingdom, power, radius and placement are all given before Spawn.
        for (const Source& s : sources) {
            auto* entity = new xEntity::eEntity;
            entity->MakeInstance(prototype, 0);
            scene.RegisterEntity(entity, true);
            entity->ExtenderCreate("safety_emitter");
            auto* nationality = static_cast<Game::EntityNationality*>(entity->ExtenderCreate("bench_nationality"));
            nationality->SetKingdom(descriptors[size_t(s.kingdom)]);
            const std::string emitter =
                "{power " + std::to_string(s.power) + "}{radius " + std::to_string(s.radius) + "}";
            xIo::eBufferStream text(emitter.data(), emitter.size());
            xIo::xSdl::eReader emitterReader(&text);
            Game::Extender<Game::SafetyEmitter>(entity)->Load(emitterReader);
            entity->InitPlacement(Vec3(s.x, s.y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
            entity->Spawn();
        }
        // Every call updates.
        Game::SafetyField::updatePeriod = 0.001f;
    }
    ~World() { scene.Destroy(); }

    void Update()
    {
        // The clock has to move between calls, and 40 is far beyond updatePeriod, so each Quant
        // recomputes the field.
        eQuantImpl::current += 40;
        field->Quant();
    }

    xScene::eScene scene;
    Game::SafetyField* field = nullptr;
    std::vector<Game::KingdomDescriptor> descriptors;
};

void BM_GameAiSafety_Recompute(benchmark::State& state)
{
    const int kingdoms = int(state.range(0));
    const int side = int(state.range(1));
    const int emitters = int(state.range(2));
    const float radius = float(state.range(3));
    const std::vector<Source> sources = Sources(kingdoms, emitters, radius);
    World world(kingdoms, side, sources);
    Floor floor(kingdoms, side, sources);
    // Untimed updates first, so that work done only at the start enters neither the times nor the
    // allocation count.
    world.Update();
    world.Update();
    floor.Update();
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, floorTime{};
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = xBench::Allocations();
        const auto t0 = clock::now();
        world.Update();
        // t1 ends our time and starts the floor's. The library's own time covers both, hence the
        // separate sums.
        const auto t1 = clock::now();
        allocations += xBench::Allocations() - before;
        floor.Update();
        benchmark::ClobberMemory();
        floorTime += clock::now() - t1;
        ours += t1 - t0;
    }
    const double updates = double(state.iterations());
    state.counters["allocs"] = double(allocations) / updates;
    state.counters["us_ours"] = std::chrono::duration<double>(ours).count() / updates * 1e6;
    state.counters["us_floor"] = std::chrono::duration<double>(floorTime).count() / updates * 1e6;
    // Total over total, so single noisy iterations weigh little.
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();
}

void Cases(benchmark::internal::Benchmark* bench)
{
    // The names follow the order in which the benchmark reads its ranges; Args below must keep it.
    // The loops give 2 x 2 x 2 x 2 = 16 cases.
    bench->ArgNames({"K", "G", "E", "R"});
    for (int kingdoms : {2, 8})
        for (int side : {32, 256})
            for (int emitters : {100, 2000})
                for (int radius : {10, 50})
                    bench->Args({kingdoms, side, emitters, radius});
}

BENCHMARK(BM_GameAiSafety_Recompute)->Apply(Cases)->Unit(benchmark::kMicrosecond);

}  // namespace
