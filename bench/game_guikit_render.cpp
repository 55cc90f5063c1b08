// The GUI's render binding on the recording device. One GUI frame of 500
// components, each drawing one textured quad of one of four textures under
// one of two clips (the first 250 under the upper half of the screen, the
// rest under the lower; under each clip the four textures' components one
// after the other, as a window's lists and buttons of one look draw), laid
// out apart on a grid: the GUI's render driver
// batches them by sprite and clip and its two render steps turn the
// batches into sprite-mesh primitives and draw them. Beside it the floor
// writes the same 500 quads' vertices straight into the sprite mesh, one
// primitive per texture and clip (the quads' groups known beforehand), and
// draws them in a plain sprite layer.
// "ratio" (ours / floor) stays at most 1.5, "primitives" (ours, a frame) at
// most a tenth of the quads, and "allocs/op" (heap allocations a frame of
// ours, after the first) 0.
// On the GL back end (offscreen, in software) the same frame of ours beside
// the same quads written one primitive each: the milliseconds of CPU time
// each takes to hand its frame to the device ("cpu_ms_ours",
// "cpu_ms_per_quad"; the GPU's work waited for outside them) and the draw
// calls each sends ("draws_ours", "draws_per_quad").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/game_demo_tee.h"
#include "bench/game_start.h"
#include "bench/render_gl_frame.h"
#include "game/guikit/binding/guikit_loom_render.h"
#include "game/guikit/binding/guikit_loom_texture.h"
#include "game/guikit/binding/guikit_render_cache.h"
#include "game/guikit/binding/guikit_render_cache_ops.h"
#include "game/guikit/guikit_drivers_registry.h"
#include "geometry/matrix34.h"
#include "heap_counting.h"
#include "render/context/context.h"
#include "render/context/layer.h"
#include "render/context/layer_space.h"
#include "render/context/operation_id.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_mesh.h"

namespace xRender {
namespace {

// The floor's plain screen-space layer.
eLayerDescription benchGuiFloor("bench.gui_floor", &eLayer::Make<eLayer2d, benchGuiFloor>, &eLayer2d::SetupDesc);

}  // namespace
}  // namespace xRender

namespace {

constexpr int kComponents = 500;
constexpr int kTextures = 4;
constexpr int kColumns = 25;
constexpr float kCellWidth = 40.0f, kCellHeight = 38.0f;

using Clock = std::chrono::steady_clock;

// Under each clip, the textures' runs one after the other.
size_t TextureOf(int component) { return size_t(component) * 2 * kTextures / kComponents % kTextures; }
size_t ClipOf(int component) { return size_t(component) * 2 / kComponents; }

struct RenderWorld {
    // On the recorder, or on the device in force (a GL one).
    explicit RenderWorld(bool recorder = true)
        : headless(recorder ? std::make_unique<xRender::eHeadlessDevice>() : nullptr), savedSize(xRender::screen.Size())
    {
        StartGameOnce();
        xRender::xSprite::MeshRelease();
        xRender::xSprite::MeshSetUp();
        xRender::screen.Size({1024, 768});
        context.Add(xRender::eOperationId("sprite.gui_cache"), xRender::OP_NONE);
        context.Add(xRender::eOperationId("sprite.gui_batching"), xRender::OP_NONE);
        context.Add(xRender::eLayerId(&xRender::benchGuiFloor), xRender::OP_NONE);
        xRender::eContext::Push(&context);
        render = std::make_unique<Game::GUI_LOOM_Render>();
        for (int t = 0; t < kTextures; ++t) {
            const std::vector<uint32_t> pixels(64 * 64, 0xFF000000u | uint32_t(0x304050 * (t + 1)));
            textures[size_t(t)] =
                std::make_unique<Game::GUI_LOOM_Texture>(64, 64, pixels.data(), "/bench_gui_" + std::to_string(t));
        }
        for (int i = 0; i < kComponents; ++i) {
            const float x = float(i % kColumns) * kCellWidth, y = float(i / kColumns) * kCellHeight;
            quads.push_back({{x, y}, {x + 36.0f, y}, {x, y + 34.0f}, {x + 36.0f, y + 34.0f}});
        }
        clips = {GUI::ClipRect{0, 0, 1024, 384}, GUI::ClipRect{0, 384, 1024, 384}};
    }
    ~RenderWorld()
    {
        render.reset();
        context.Clear();
        xRender::eContext::Pop();
        for (auto& texture : textures)
            texture.reset();
        Game::ClearGUISprites();
        xRender::ClearLayers();
        xRender::xSprite::MeshRelease();
        xRender::screen.Size(savedSize);
    }

    // The GUI's frame: the components drawn through the driver, then the
    // context's steps: the cache's batches into primitives, drawn.
    void Frame()
    {
        const GUI::Quad uv{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        const GUI::Color white{0xFF, 0xFF, 0xFF, 0xFF};
        for (int i = 0; i < kComponents; ++i) {
            render->SetClipRect(clips[ClipOf(i)]);
            render->DrawTexturedQuad(textures[TextureOf(i)].get(), white, uv, quads[size_t(i)], false);
        }
        context.Render();
        context.Clear();
        xRender::xSprite::MeshFrameEnd();
    }

    xRender::eHeadlessDevice& Recorder() { return *headless; }

    std::unique_ptr<xRender::eHeadlessDevice> headless;
    xRender::eContext context;
    std::unique_ptr<Game::GUI_LOOM_Render> render;
    std::array<std::unique_ptr<Game::GUI_LOOM_Texture>, kTextures> textures;
    std::vector<GUI::Quad> quads;
    std::array<GUI::ClipRect, 2> clips;
    ePoint2Generic<int> savedSize;
};

// The floor's groups: each texture and clip's quads in draw order.
struct FloorGroup {
    xRender::xSprite::eSprite* sprite = nullptr;
    std::vector<const GUI::Quad*> quads;
};

// Every quad a group of its own, in draw order.
std::vector<FloorGroup> QuadGroups(const RenderWorld& world)
{
    std::vector<FloorGroup> groups(static_cast<size_t>(kComponents));
    for (int i = 0; i < kComponents; ++i) {
        groups[size_t(i)].sprite = world.textures[TextureOf(i)]->Sprite();
        groups[size_t(i)].quads.push_back(&world.quads[size_t(i)]);
    }
    return groups;
}

std::vector<FloorGroup> FloorGroups(const RenderWorld& world)
{
    std::vector<FloorGroup> groups(size_t(2 * kTextures));
    for (int i = 0; i < kComponents; ++i) {
        FloorGroup& group = groups[ClipOf(i) * kTextures + TextureOf(i)];
        group.sprite = world.textures[TextureOf(i)]->Sprite();
        group.quads.push_back(&world.quads[size_t(i)]);
    }
    return groups;
}

void Put(const GUI::QuadPoint& p, float s, float t, xRender::xSprite::eVertex& v)
{
    v.position = Vec3(p.x - 0.5f, p.y - 0.5f, 0.0f);
    v.normal = Vec3(0.0f, 0.0f, 1.0f);
    v.color = eRGBAColor(0xFF, 0xFF, 0xFF, 0xFF);
    v.s = s;
    v.t = t;
}

// The quads' vertices written straight into the sprite mesh (top-left,
// bottom-left, top-right, bottom-right), a primitive for each group.
void FloorFrame(RenderWorld& world, const std::vector<FloorGroup>& groups, const xRender::eLayerId& layer)
{
    for (const FloorGroup& group : groups) {
        xRender::xSprite::eVertex* out = xRender::xSprite::MeshAlloc(int(group.quads.size()));
        if (!out)
            continue;
        for (const GUI::Quad* q : group.quads) {
            Put(q->p0, 0.0f, 0.0f, *out++);
            Put(q->p2, 0.0f, 1.0f, *out++);
            Put(q->p1, 1.0f, 0.0f, *out++);
            Put(q->p3, 1.0f, 1.0f, *out++);
        }
        std::unique_ptr<xRender::ePrimitive> primitive(new xRender::ePrimitive);
        group.sprite->PrepareOperation(*primitive, layer, Matrix34::ID);
        xRender::xSprite::MeshEnd(primitive.release(), -1, true);
    }
    world.context.Render();
    world.context.Clear();
    xRender::xSprite::MeshFrameEnd();
}

void BM_GameGuikit_RenderFrame(benchmark::State& state)
{
    RenderWorld world;
    const std::vector<FloorGroup> groups = FloorGroups(world);
    const xRender::eLayerId plain(&xRender::benchGuiFloor);
    // Counted on the first frame of ours: the primitives it hands the layer.
    world.Recorder().Device().ClearRecord();
    world.Frame();
    const size_t primitives = world.Recorder().Device().Record().primitives.size();
    FloorFrame(world, groups, plain);
    Clock::duration ours{}, floor{};
    uint64_t allocations = 0;
    for (auto _ : state) {
        world.Recorder().Device().ClearRecord();
        const uint64_t before = xBench::Allocations();
        const auto t0 = Clock::now();
        world.Frame();
        const auto t1 = Clock::now();
        allocations += xBench::Allocations() - before;
        world.Recorder().Device().ClearRecord();
        const auto t2 = Clock::now();
        FloorFrame(world, groups, plain);
        floor += Clock::now() - t2;
        ours += t1 - t0;
    }
    const double frames = double(state.iterations());
    state.counters["primitives"] = double(primitives);
    state.counters["allocs/op"] = double(allocations) / frames;
    state.counters["us_ours"] = std::chrono::duration<double>(ours).count() / frames * 1e6;
    state.counters["us_floor"] = std::chrono::duration<double>(floor).count() / frames * 1e6;
    state.counters["ratio"] = double(ours.count()) / double(std::max<Clock::rep>(1, floor.count()));
}
BENCHMARK(BM_GameGuikit_RenderFrame)->Unit(benchmark::kMicrosecond);

void BM_GameGuikit_RenderFrameGl(benchmark::State& state)
{
    xBench::AddTeeBackEnd();
    xBench::eGlFrame gl;
    if (!gl.Open(1024, 768, "tee")) {
        state.SkipWithError("no GL context");
        return;
    }
    auto& tee = dynamic_cast<xBench::eDeviceTee&>(gl.Device());
    RenderWorld world(false);
    const std::vector<FloorGroup> groups = QuadGroups(world);
    const xRender::eLayerId plain(&xRender::benchGuiFloor);
    // The draws of one frame each, counted on the first.
    tee.Record(true);
    world.Frame();
    tee.Record(false);
    const size_t oursDraws = tee.Calls().Draws();
    tee.Record(true);
    FloorFrame(world, groups, plain);
    tee.Record(false);
    const size_t perQuadDraws = tee.Calls().Draws();
    tee.Record(true);
    tee.Record(false);  // the recorded calls let go
    gl.Finish();
    Clock::duration ours{}, perQuad{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        world.Frame();
        ours += Clock::now() - t0;
        gl.Finish();
        const auto t1 = Clock::now();
        FloorFrame(world, groups, plain);
        perQuad += Clock::now() - t1;
        gl.Finish();
    }
    const double frames = double(state.iterations());
    state.counters["cpu_ms_ours"] = std::chrono::duration<double>(ours).count() / frames * 1e3;
    state.counters["cpu_ms_per_quad"] = std::chrono::duration<double>(perQuad).count() / frames * 1e3;
    state.counters["draws_ours"] = double(oursDraws);
    state.counters["draws_per_quad"] = double(perQuadDraws);
    state.counters["ratio"] = double(ours.count()) / double(std::max<Clock::rep>(1, perQuad.count()));
}
BENCHMARK(BM_GameGuikit_RenderFrameGl)->Unit(benchmark::kMillisecond);

}  // namespace
