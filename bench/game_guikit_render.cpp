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
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/game_start.h"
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
    RenderWorld() : savedSize(xRender::screen.Size())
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

    xRender::eHeadlessDevice device;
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
    world.device.Device().ClearRecord();
    world.Frame();
    const size_t primitives = world.device.Device().Record().primitives.size();
    FloorFrame(world, groups, plain);
    Clock::duration ours{}, floor{};
    uint64_t allocations = 0;
    for (auto _ : state) {
        world.device.Device().ClearRecord();
        const uint64_t before = xBench::Allocations();
        const auto t0 = Clock::now();
        world.Frame();
        const auto t1 = Clock::now();
        allocations += xBench::Allocations() - before;
        world.device.Device().ClearRecord();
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

}  // namespace
