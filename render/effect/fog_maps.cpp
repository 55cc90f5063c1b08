// The fog map on the device: its maps and shaders, the scene's sampling,
// the revealing copies, the restore after a reset and the moves between
// the accumulative map and the map kept in memory.
#include <algorithm>
#include <cmath>
#include <vector>

#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/effect/fog.h"
#include "render/effect/internal/effect_passes.h"
#include "render/effect/internal/fog_maps.h"
#include "render/effect/internal/fog_system_copy.h"
#include "render/effect/post_process.h"
#include "render/internal/render_settings.h"
#include "render/internal/shader_constants.h"
#include "render/material/shader.h"
#include "render/surface/surface.h"

namespace xRender::xFog {

using xInternal::maps;
using namespace xRender::xInternal;

using xRender::xInternal::xEffectPasses::Drop;

namespace {

constexpr uint32_t kFogStage = 10;
constexpr uint32_t kLocalLighting = 0x8;
constexpr eSurfaceFormat kSystemFormat{ST_SYSTEM_TEXTURE, 66};

// A system surface of the size holding the map, each texel in all four
// channels; null when it cannot be had.
eSurface* SystemSurfaceOf(const eFogmap& map, ePoint2Generic<int> size)
{
    // The caller owns the returned surface and must release it.
    auto* surface = new eSurface(size, kSystemFormat);
    auto* bits = static_cast<uint8_t*>(surface->LockedBits());
    if (bits == nullptr) {
        surface->Release();
        return nullptr;
    }
    // Bilinear between texel centres, clamped at the edges.
    const float sx = float(map.width) / float(size.x), sy = float(map.height) / float(size.y);
    // Coordinates outside the map repeat its edge texel, so the filter below may ask for
    // neighbours at -1 or one past the end.
    const auto at = [&map](int x, int y) {
        x = std::clamp(x, 0, map.width - 1);
        y = std::clamp(y, 0, map.height - 1);
        return float(map.texels[size_t(y) * size_t(map.width) + size_t(x)]);
    };
    for (int y = 0; y < size.y; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(bits + size_t(y) * size_t(surface->Pitch()));
        // Maps the pixel's centre to texel space. From 256 rows to 512, row 0 gives 0.25 - 0.5 =
        // -0.25, hence y0 -1 and ty 0.75, and both rows clamp to row 0. It takes floor to do this,
        // since a plain cast would round -0.25 up to 0 and make the weight negative.
        const float fy = (float(y) + 0.5f) * sy - 0.5f;
        const int y0 = int(std::floor(fy));
        const float ty = fy - float(y0);
        for (int x = 0; x < size.x; ++x) {
            const float fx = (float(x) + 0.5f) * sx - 0.5f;
            const int x0 = int(std::floor(fx));
            const float tx = fx - float(x0);
            const float top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
            const float bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
            // Adding 0.5 before the truncation rounds to the nearest value: 127.6 becomes 128.
            const uint32_t v = uint32_t(std::clamp(top * (1 - ty) + bottom * ty + 0.5f, 0.0f, 255.0f));
            // The multiplication repeats the byte in all four channels: 0x80 becomes 0x80808080.
            row[x] = v * 0x01010101u;
        }
    }
    return surface;
}

}  // namespace

bool ForceUsingFogmap() { return forceUsingFogmap.Value(); }

eSurface* VideoMemoryFogmap() { return useAccumulativeFogmap.Value() ? maps.merged : maps.instant; }

const Matrix44& WorldToFogmap() { return maps.worldToFogmap; }

int ReadBacks() { return maps.readBacks; }

void RenderBegin()
{
    eSurface* map = VideoMemoryFogmap();
    // Without a map the stage is explicitly emptied, so no texture from earlier drawing remains
    // bound there.
    dev->SetTexture(kFogStage, map != nullptr ? map->Texture() : nullptr);
    dev->SetSamplerState(kFogStage, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    dev->SetSamplerState(kFogStage, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    dev->SetSamplerState(kFogStage, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
    dev->SetSamplerState(kFogStage, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    dev->SetSamplerState(kFogStage, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    // This is the matrix last stored by eLayerFogmap::RenderBefore, so it follows the world
    // rectangle as of that call.
    TransposedRows(96, maps.worldToFogmap, 4);
    const float fog[4] = {fogAmount.Value(), fogBrightness.Value(), 0, 0};
    dev->SetPixelShaderConstant(12, fog, 1);
}

void RenderEnd() { dev->SetTexture(kFogStage, nullptr); }

void AddPrimitive(const ePrimitive* primitive)
{
    if (primitive == nullptr || !Enabled() || primitive->layer.Description() == nullptr ||
        !(primitive->layer == eOperationId("fogofwar")))
        return;
    // The flag is cleared on a copy, so the caller's primitive keeps its local lights for its own
    // drawing.
    auto* copy = new ePrimitive(*primitive);
    copy->flags &= ~kLocalLighting;
    copy->Insert();
}

void ForceRestoreFogmapFromSystemMemory()
{
    eSurface* copy = SystemMemoryFogmap();
    if (copy == nullptr)
        return;
    const float half = fogHalfBrightness.Value();
    // Undoes the dimming of explored ground: at a half brightness of 0.5 the factor is 2, so 100
    // becomes 200 and 180 is clamped to 255. A setting near zero would divide by zero, so the
    // pixels then keep their values.
    const float factor = std::fabs(half) < 1e-5f ? 1.0f : 1.0f / half;
    // The scaling is done in the system copy itself. If its bits cannot be locked, the pixels are
    // copied over unscaled.
    if (auto* bits = static_cast<uint8_t*>(copy->LockedBits())) {
        const size_t width = size_t(copy->Size().x) * 4;
        for (int y = 0; y < copy->Size().y; ++y) {
            uint8_t* row = bits + size_t(y) * size_t(copy->Pitch());
            for (size_t i = 0; i < width; ++i)
                row[i] = uint8_t(std::clamp(float(row[i]) * factor, 0.0f, 255.0f));
        }
    }
    if (maps.accumulative != nullptr)
        copy->CopyTo(maps.accumulative, eRect{0, 0, copy->Size().x, copy->Size().y}, {0, 0});
    // The restored exploration would otherwise be wiped by a clear still pending from the map's
    // creation.
    maps.clearPending = false;
}

void CreateResources()
{
    const int side = fogmapSize.Value();
    const ePoint2Generic<int> size{side, side};
    Drop(maps.instant);
    maps.instant = xPostProcess::CreateTargetTexture(size, D3DFMT_A8R8G8B8);
    if (useAccumulativeFogmap.Value() && maps.accumulative == nullptr) {
        maps.accumulative = xPostProcess::CreateTargetTexture(size, D3DFMT_A8R8G8B8);
        // A new render target has undefined contents, so it is marked for clearing. The restore
        // below cancels that when a system copy survived the reset; on a first creation there is
        // none and the clear stands.
        maps.clearPending = true;
    }
    ForceRestoreFogmapFromSystemMemory();
    xFog::xInternal::CreateSystemCopy();
    Drop(maps.merged);
    maps.merged = xPostProcess::CreateTargetTexture(size, D3DFMT_A8R8G8B8);
    if (maps.mergeForScene == nullptr)
        maps.mergeForScene = xShader::CreatePixelShader("fogmap", "MergeForScenePS", nullptr);
    if (maps.addToOverall == nullptr)
        maps.addToOverall = xShader::CreatePixelShader("fogmap", "AddToOverallPS", nullptr);
    maps.camera.ViewPortSize(size);
    // Counting starts again, so the first read-back comes a full interval after the maps were
    // made.
    maps.frames = 0;
}

void ReleaseResources(bool final)
{
    Drop(maps.instant);
    Drop(maps.accumulative);
    Drop(maps.merged);
    Drop(maps.mergeForScene);
    Drop(maps.addToOverall);
    // The final flag matters only to the system copy; the maps and shaders above are dropped
    // either way.
    xFog::xInternal::ReleaseSystemCopy(final);
}

namespace xInternal {

bool ReadAccumulative(eFogmap& map)
{
    // On failure the map is left untouched, which FogmapStore relies on to save the map in memory
    // instead.
    if (maps.accumulative == nullptr || maps.accumulative->Surface() == nullptr)
        return false;
    const ePoint2Generic<int> size = maps.accumulative->Size();
    // A render target texture cannot be locked directly, so its pixels go through a system memory
    // surface of the same size, released on both ways out.
    auto* copy = new eSurface(size, kSystemFormat);
    dev->GetRenderTargetData(maps.accumulative->Surface(), copy->Surface());
    const auto* bits = static_cast<const uint8_t*>(copy->LockedBits());
    if (bits == nullptr) {
        copy->Release();
        return false;
    }
    // The map takes the device's size, whatever size it had before.
    map.width = size.x;
    map.height = size.y;
    map.texels.assign(size_t(size.x) * size_t(size.y), 0);
    for (int y = 0; y < size.y; ++y) {
        // Rows are found by the pitch, which may be larger than four bytes times the width. The
        // shift below then picks the red channel: 0xFF804020 gives 0x80, or 128.
        const auto* row = reinterpret_cast<const uint32_t*>(bits + size_t(y) * size_t(copy->Pitch()));
        for (int x = 0; x < size.x; ++x)
            map.texels[size_t(y) * size_t(size.x) + size_t(x)] = uint8_t(row[x] >> 16);
    }
    copy->Release();
    return true;
}

void WriteAccumulative(const eFogmap& map)
{
    // An empty map has no texel to clamp to, so it is turned away before the filter runs.
    if (maps.accumulative == nullptr || map.width < 1 || map.height < 1)
        return;
    // The map is resampled to the device's size, so a loaded image of 256 a side can fill a device
    // map of 512. If no surface can be had, the device map stays as it was.
    if (eSurface* source = SystemSurfaceOf(map, maps.accumulative->Size())) {
        source->CopyTo(maps.accumulative, eRect{0, 0, source->Size().x, source->Size().y}, {0, 0});
        source->Release();
    }
}

}  // namespace xInternal
}  // namespace xRender::xFog
