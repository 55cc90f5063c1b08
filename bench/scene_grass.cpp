// The grass's per-frame preparation over a field of 512 x 512 cells (one
// tuft of 8 triangles in every cell, 676 clusters) under a camera that
// moves a little every frame, as it scrolls over a map: clusters chosen by
// frustum and distance, their cells sorted and the index buffers
// rewritten, the primitives submitted. "items_per_second" counts frames.
#include <benchmark/benchmark.h>

#include <cmath>

#include "scene_app_start.h"
#include "base/event.h"
#include "base/global_module.h"
#include "loombase/tag.h"
#include "render/bitmap/bitmap_groups.h"
#include "render/context/camera.h"
#include "render/device/render_device.h"
#include "render/context/render_queue.h"
#include "render/surface/surface.h"
#include "scene/land/land_grass.h"
#include "scene/land/land_grass_patterns.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"

namespace {

using xScene::xLand::xGrass::eManager;
using xScene::xLand::xGrass::ePattern;

// A single tuft model becomes the only grass pattern, a grass field is created over the whole
// square and every cell is filled, all before timing starts. Each timed frame then moves the
// camera a step along a circle, paints the grass and clears the render layers. The headless device
// is created first, and the scene's extenders are torn down before the bitmap group and the
// texture go.
constexpr int kSide = 512;
constexpr int kTriangles = 8;

ePattern::eModel Tuft()
{
    ePattern::eModel model;
    model.name = "bench/tuft";
    for (int t = 0; t < kTriangles; ++t) {
        // Steps of 0.785 radians, about 45 degrees, take the eight triangles once around the
        // upright axis. Each spans both sides of the axis, so triangles 0 and 4 share nearly the
        // same plane with their base corners swapped.
        const float a = float(t) * 0.785f;
        // Taken before the three vertices are added: triangle 2 starts at 6 and gets the indices
        // 6, 7 and 8.
        const uint16_t base = uint16_t(model.vertices.size());
        for (const Vec3& p : {Vec3(0.2f * std::cos(a), 0.2f * std::sin(a), 0),
                              Vec3(-0.2f * std::cos(a), -0.2f * std::sin(a), 0), Vec3(0, 0, 0.6f)}) {
            xScene::xLand::xGrass::eGrassVertex v{};
            v.position = p;
            v.color = 0xFFFFFFFF;
            model.vertices.push_back(v);
        }
        for (uint16_t i = 0; i < 3; ++i)
            model.indices.push_back(uint16_t(base + i));
    }
    model.triangles = kTriangles;
    // Written by hand to enclose the base radius of 0.2 and the tip at 0.6, so it has to change
    // with the vertices above.
    model.box = {Vec3(-0.2f, -0.2f, 0), Vec3(0.2f, 0.2f, 0.6f)};
    model.flattened = true;
    return model;
}

void Look(const Vec3& at)
{
    xRender::eCamera& camera = *xRender::cameraPerspective;
    // The settings are made with updating disabled, and one explicit Update follows once they are
    // all in place.
    camera.DisableUpdate(true);
    camera.FOV(0.9f);
    camera.ViewPortSize(Vec2(1024, 768));
    camera.Position(at);
    camera.Distance(40);
    camera.YawAngle(0.3f);
    camera.ViewAngle(0.9f);
    camera.DisableUpdate(false);
    camera.Update(nullptr);
}

void BM_GrassFrame(benchmark::State& state)
{
    xSceneBench::AppStart();
    xRender::eHeadlessDevice headless;
    xRender::eSurface* texture =
        new xRender::eSurface({64, 64}, {xRender::ST_MANAGED_TEXTURE, xRender::SF_ALPHA | xRender::SF_MIPMAPS});
    xRender::xBitmap::GroupAdd(eTag("grass"), texture, {}, {});
    {
        std::vector<ePattern>& list = xScene::xLand::xGrass::ePatterns::Get()->List();
        // Replaces whatever the list held, leaving exactly one pattern.
        list.assign(1, ePattern());
        list[0].name = "bench";
        list[0].models.push_back(Tuft());
        xScene::eExtenders extenders;
        eEventRouter router;
        xScene::SetCurrent(&extenders, &router);
        extenders.Init();
        eManager& grass = *eManager::Get();
        grass.Create({Vec2(0, 0), Vec2(float(kSide), float(kSide))}, 1);
        // The last argument varies from cell to cell within 0 to 255: x = 100, y = 50 gives 1350 &
        // 0xFF = 70.
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                grass.Cells().At(x, y).word = eManager::eCell::Make(0, 0, (x * 7 + y * 13) & 0xFF);
        grass.Update();
        float t = 0;
        for (auto _ : state) {
            t += 0.01f;
            // Moves about 1.5 units a frame on a circle of radius 150, a full turn in some 628
            // frames. Both coordinates stay between 106 and 406, inside the field.
            Look(Vec3(256 + 150 * std::cos(t), 256 + 150 * std::sin(t), 0));
            // The device's record is emptied in every frame, so it does not grow with the number
            // of iterations.
            headless.Device().ClearRecord();
            grass.Paint();
            xRender::ClearLayers();
        }
        state.SetItemsProcessed(state.iterations());
        extenders.Delete();
        xScene::SetCurrent(nullptr, nullptr);
    }
    xRender::xBitmap::GroupClear();
    // Drops the reference held since the new above, after the group that was given the texture has
    // been cleared.
    texture->Release();
    GlobalDestroy("mod");
}
BENCHMARK(BM_GrassFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
