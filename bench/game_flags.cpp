// The reward flags under a running game. First a new day of 200 order
// flags with four protect orders each (four kingdoms, three heroes of each
// near every flag): each order's heroes looked up around the flag and paid
// their daily share. Beside it the floor: the same hero look-ups and
// shares for the same orders, without the orders' bookkeeping. Then one
// frame of the flag painter over 999 registered flag views on the
// recording device, beside a loop writing the same quads into the same
// batch. Reported: time per flag or view and heap allocations per
// operation.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bench/game_kingdom_units.h"
#include "bench/game_start.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_flag.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_flag_layers.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/diplomacy/diplomacy_flag_view_painter.h"
#include "game/diplomacy/diplomacy_prize.h"
#include "game/diplomacy/internal/diplomacy_flag_view_render.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "heap_counting.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/operation_id.h"
#include "render/device/render_device.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_mesh.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"

namespace {

constexpr int kFlags = 200;
constexpr int kOrders = 4;
constexpr int kHeroesPerOrder = 3;
constexpr int kViews = 999;

void PerOperation(benchmark::State& state, double operations, const char* name)
{
    state.counters[name] = benchmark::Counter(operations, benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
}

// 200 flagged entities of the kingdom "target", four protect orders on
// each from kingdoms at peace with it, and near each flag three living
// heroes of every ordering kingdom. The orders last and pay for ever.
struct DayScene {
    DayScene()
    {
        StartGameOnce();
        scene.Create();
        kingdoms = CreateKingdoms(kOrders + 1);
        for (int f = 0; f < kFlags; ++f) {
            const Vec3 at(float(f % 20) * 40.0f, float(f / 20) * 40.0f, 0.0f);
            xEntity::eEntity* target = SpawnKingdomUnit(scene, kingdoms[0], at);
            auto* holder = static_cast<Game::Flags::OrderFlagHolder*>(target->ExtenderCreate("orderflag"));
            for (int k = 1; k <= kOrders; ++k) {
                const Game::KingdomDescriptor& kingdom = kingdoms[size_t(k)];
                holder->flag.orders.push_back(std::make_unique<Game::Flags::Order>(
                    Game::Flags::OrderInfo(1e9f, uint16_t(target->Id()), kingdom, 1000000000)));
                holder->flag.protectOrders.push_back(holder->flag.orders.back().get());
                for (int h = 0; h < kHeroesPerOrder; ++h)
                    Hero(kingdom, at + Vec3(float(h) + 1.0f, float(k), 0.0f));
            }
            holders.push_back(holder);
        }
    }
    ~DayScene() { scene.Destroy(); }

    void Hero(const Game::KingdomDescriptor& kingdom, const Vec3& at)
    {
        xEntity::eEntity* hero = SpawnKingdomUnit(scene, kingdom, at);
        hero->ExtenderCreate("ideath.unitdeath");
        hero->ExtenderCreate("entityclasses");
        Game::Extender<Game::EntityClasses>(hero)->Add(eTag("hero"));
    }

    xScene::eScene scene;
    std::vector<Game::KingdomDescriptor> kingdoms;
    std::vector<Game::Flags::OrderFlagHolder*> holders;
};

void BM_GameFlags_NewDay(benchmark::State& state)
{
    DayScene day;
    const xBench::eAllocationCount allocations(state, kFlags);
    int32_t count = 0;
    for (auto _ : state)
        for (Game::Flags::OrderFlagHolder* holder : day.holders)
            holder->OnNewDay(++count);
    PerOperation(state, kFlags, "ns_per_flag");
}
BENCHMARK(BM_GameFlags_NewDay)->Unit(benchmark::kMillisecond);

void BM_GameFlags_NewDayFloor(benchmark::State& state)
{
    DayScene day;
    const xBench::eAllocationCount allocations(state, kFlags);
    for (auto _ : state)
        for (Game::Flags::OrderFlagHolder* holder : day.holders)
            for (const Game::Flags::Order* order : holder->flag.protectOrders) {
                (void)order;
                const std::vector<xEntity::eEntity*> heroes =
                    Game::FindRewardedHeroes(holder->Owner(), Game::Diplomacy::neutral);
                Game::ShareReward(heroes, 1.0f);
            }
    PerOperation(state, kFlags, "ns_per_flag");
}
BENCHMARK(BM_GameFlags_NewDayFloor)->Unit(benchmark::kMillisecond);

// 999 flag views of three kingdoms' entries on the recording device, the
// camera looking down on them, the batching and both flag layers in the
// context.
struct PaintScene {
    PaintScene()
    {
        StartGameOnce();
        scene.Create();
        kingdoms = CreateKingdoms(3);
        xRender::eCamera& camera = *xRender::cameraPerspective;
        camera.ViewPortSize(Vec2(1024, 768));
        xRender::cameraParallel->ViewPortSize(Vec2(1024, 768));
        camera.SetView(Vec3(0, -60, 80), Vec3(0, 0, 0), 0, false);
        context.Add(xRender::eOperationId("sprite.batching"), xRender::OP_NONE);
        context.Add(xRender::eOperationId("sprite.mesh"), xRender::OP_NONE);
        context.Add(Game::Flags::FlagLayerFirst(), xRender::OP_NONE);
        context.Add(Game::Flags::FlagLayerSecond(), xRender::OP_NONE);
        auto* atlas = new xRender::xSprite::eSprite;
        atlas->Create({512, 8}, xRender::xSprite::eFormat{{xRender::ST_MANAGED_TEXTURE, xRender::SF_ALPHA}, 0});
        Game::Flags::Internal::InstallBatch(atlas);
        Game::Flags::VhFlagViewPainter::ClearRegistered();
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        for (int v = 0; v < kViews; ++v) {
            auto* entity = new xEntity::eEntity;
            entity->MakeInstance(prototype, 0);
            scene.RegisterEntity(entity, true);
            entity->ExtenderCreate("flagview");
            entity->InitPlacement(Vec3(float(v % 40) - 20.0f, float(v / 40) - 12.0f, 0.0f), Vec3(1, 0, 0),
                                  xEntity::eEntity::eIP_Position);
            entity->Spawn();
            Game::Flags::FlagView::Get(entity)->AddFlag(kingdoms[size_t(v % 3)], v % 4);
        }
    }
    ~PaintScene()
    {
        context.Clear();
        xRender::xSprite::MeshRelease();
        scene.Destroy();
    }
    // The frame's end: the pool's meshes free again, the queued primitives
    // gone.
    void EndFrame()
    {
        context.Operation(xRender::eOperationId("sprite.mesh"))->Process();
        context.Clear();
    }

    xRender::eHeadlessDevice device;
    xScene::eScene scene;
    xRender::eContext context;
    std::vector<Game::KingdomDescriptor> kingdoms;
};

void BM_GameFlags_Paint(benchmark::State& state)
{
    PaintScene paint;
    Game::Flags::VhFlagViewPainter* painter = Game::Flags::VhFlagViewPainter::Get();
    paint.context.Push();
    painter->Paint();
    paint.EndFrame();
    const xBench::eAllocationCount allocations(state, kViews);
    for (auto _ : state) {
        painter->Paint();
        paint.EndFrame();
    }
    xRender::eContext::Pop();
    PerOperation(state, kViews, "ns_per_view");
}
BENCHMARK(BM_GameFlags_Paint)->Unit(benchmark::kMicrosecond);

void BM_GameFlags_PaintFloor(benchmark::State& state)
{
    PaintScene paint;
    // The records one frame of the painter writes: one flag each.
    std::vector<Game::Flags::Internal::PaintRecord> records;
    for (const uint16_t id : Game::Flags::VhFlagViewPainter::Registered()) {
        const xEntity::eEntity* entity = paint.scene.FindEntity(xEntity::eEntityId(id));
        Game::Flags::Internal::PaintRecord record{};
        record.anchor = record.host = entity->Position();
        record.offset = Vec2(0.0f, 0.0f);
        record.alpha = 1.0f;
        record.slots.fill(Game::Flags::Internal::PaintRecord::kEmpty);
        // The frame the painter shows: the entry's kind and colour group.
        const Game::Flags::FlagEntry& entry = Game::Flags::FlagView::Get(entity)->Entries()[0];
        const Game::Kingdom* owner = Game::Kingdoms::Get()->FindKingdom(entry.kingdom);
        record.slots[0] = uint8_t(entry.kind * 6 + Game::Flags::VhFlagViewPainter::ColourGroup(owner->Color()));
        records.push_back(record);
    }
    Game::Flags::Internal::FlagViewRender& batch = *Game::Flags::VhFlagViewPainter::Batch();
    paint.context.Push();
    const xBench::eAllocationCount allocations(state, kViews);
    for (auto _ : state) {
        size_t next = 0;
        while (next < records.size()) {
            int room = batch.Start(int(records.size() - next));
            if (room == 0)
                break;
            for (; room > 0 && next < records.size(); --room, ++next)
                batch.Add(&records[next]);
            batch.End();
        }
        paint.EndFrame();
    }
    xRender::eContext::Pop();
    PerOperation(state, kViews, "ns_per_view");
}
BENCHMARK(BM_GameFlags_PaintFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
