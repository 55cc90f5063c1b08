/*
 * Runs the fog layer's share of a frame on the device. RenderBefore aims a top-down camera at the
 * world's rectangle and makes the instant map the target; RenderAfter then blurs, merges and
 * accumulates what was drawn in between. Both work on the shared maps record, whose surfaces may
 * be null, and skip the passes that lack one. RenderBefore has to come first, as it saves the
 * perspective camera that RenderAfter puts back.
 */
#include "render/effect/fog_layer.h"

#include <algorithm>

#include "io/folders.h"
#include "io/name.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/device/render_device.h"
#include "render/effect/fog.h"
#include "render/effect/internal/fog_maps.h"
#include "render/effect/post_process.h"
#include "render/internal/render_settings.h"
#include "render/internal/shader_constants.h"
#include "render/surface/surface.h"

namespace xRender::xFog {

using xInternal::maps;
using namespace xRender::xInternal;

namespace {

// Projected x and y in [-1, 1] become texture coordinates in [0, 1], v
// pointing down: the matrix times scale (0.5, -0.5, 1), then translation
// (0.5, 0.5, 0).
Matrix44 ToTexture(const Matrix44& m)
{
    Matrix44 out = m;
    for (int r = 0; r < 4; ++r) {
        // The offset is taken from the w column so that it is still 0.5 after the division by w.
        // With w 1, x -1 gives u 0, and y 1 gives v 0, the top row.
        const float w = m.e[r * 4 + 3];
        out.e[r * 4 + 0] = 0.5f * m.e[r * 4 + 0] + 0.5f * w;
        out.e[r * 4 + 1] = -0.5f * m.e[r * 4 + 1] + 0.5f * w;
    }
    return out;
}

// A map drawn over the whole of a target: stages clamped and point
// sampled, no alpha test.
void PointClamped(uint32_t stage)
{
    dev->SetSamplerState(stage, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    dev->SetSamplerState(stage, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    dev->SetSamplerState(stage, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    dev->SetSamplerState(stage, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    dev->SetSamplerState(stage, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
}

void Target(eSurface* surface) { dev->SetRenderTarget(surface->Surface(), nullptr); }

void ClearBlack() { dev->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0); }

void Merge()
{
    Target(maps.merged);
    xPostProcess::SetQuadDimension(maps.instant->Size());
    const float half = fogHalfBrightness.Value();
    const float constant[4] = {half, half, half, half};
    dev->SetPixelShaderConstant(0, constant, 1);
    dev->SetRenderState(D3DRS_COLORWRITEENABLE, 15);
    dev->SetRenderState(D3DRS_ALPHATESTENABLE, 0);
    dev->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    dev->SetTexture(0, maps.instant->Texture());
    dev->SetTexture(1, maps.accumulative->Texture());
    PointClamped(0);
    PointClamped(1);
    dev->SetPixelShader(reinterpret_cast<uintptr_t>(maps.mergeForScene));
    xPostProcess::DrawFullScreenQuad();
    // The accumulative map becomes the render target next in AddToOverall, and a texture must not
    // be sampled while it is the target.
    dev->SetTexture(0, nullptr);
    dev->SetTexture(1, nullptr);
}

void AddToOverall()
{
    Target(maps.accumulative);
    dev->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    dev->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
    dev->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
    // The maximum keeps the brighter of the stored and the incoming value, so exploration never
    // fades and repeated frames do not add up: 200 stored with 120 incoming stays 200.
    dev->SetRenderState(D3DRS_BLENDOP, D3DBLENDOP_MAX);
    dev->SetTexture(0, maps.instant->Texture());
    PointClamped(0);
    dev->SetPixelShader(reinterpret_cast<uintptr_t>(maps.addToOverall));
    xPostProcess::DrawFullScreenQuad();
    dev->SetTexture(0, nullptr);
    dev->SetPixelShader(0);
    // Put back so that later blended drawing adds again instead of taking the maximum.
    dev->SetRenderState(D3DRS_BLENDOP, D3DBLENDOP_ADD);
    dev->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
}

// At the top of the resource folder.
void Save(const eSurface* surface, const char* name)
{
    if (surface != nullptr)
        surface->SaveImage(xIo::ResourcePath() / xIo::eFileName(name));
}

void SaveImages()
{
    // Switched off first, so that one request saves one set of images and not a set every frame.
    saveFogmap.Value() = false;
    saveFogmap.OnChanged();
    Save(maps.instant, "fogmap_instant.tga");
    Save(maps.accumulative, "fogmap_overall.tga");
    if (fogmapNeedSystemCopy.Value())
        Save(SystemMemoryFogmap(), "fogmap_sysmem.tga");
}

}  // namespace

bool eLayerFogmap::NeedRender() const { return Enabled(); }

void eLayerFogmap::RenderBefore()
{
    Camera(&maps.camera);
    const Vec4& bound = WorldBound();
    const float w = bound.z - bound.x, h = bound.w - bound.y;
    const float cx = (bound.x + bound.z) * 0.5f, cy = (bound.y + bound.w) * 0.5f;
    // The viewport is measured in world units: a rectangle of (0, 0, 2048, 1024) gives 2048 by
    // 1024, seen from above its centre (1024, 512).
    maps.camera.ViewPortSize(Vec2(w, h));
    maps.camera.SetView(Vec3(cx, cy, 1000), Vec3(cx, cy, -1000), 0, false);
    maps.worldToFogmap = ToTexture(maps.camera.XFormMatrix());
    TransposedRows(9, maps.camera.XFormMatrix(), 4);
    // Swapped before the base class runs, so that its setup already finds the fog camera.
    perspective_ = cameraPerspective;
    cameraPerspective = &maps.camera;
    eLayer2d::RenderBefore();
    if (eContext* context = eContext::Current(); context != nullptr && maps.instant != nullptr) {
        context->SetupCustomTarget(maps.instant, nullptr);
        context->ClearTarget(D3DCLEAR_TARGET, xColors::RGB_BLACK, 1, 0);
    }
}

void eLayerFogmap::RenderAfter()
{
    eLayer2d::RenderAfter();
    if (maps.instant != nullptr && maps.merged != nullptr) {
        // The merged map is only scratch space here: the second pass brings the blurred image back
        // into the instant map, which Merge and AddToOverall read, and Merge then overwrites the
        // scratch.
        xPostProcess::BlurLinear(maps.instant, maps.merged, true);
        xPostProcess::BlurLinear(maps.merged, maps.instant, false);
        if (useAccumulativeFogmap.Value() && maps.accumulative != nullptr) {
            // A requested clear is carried out before the merge, or the scene would show the old
            // exploration for one more frame.
            if (maps.clearPending) {
                Target(maps.accumulative);
                ClearBlack();
                maps.clearPending = false;
            }
            Merge();
            AddToOverall();
        }
    }
    eSurface* copy = SystemMemoryFogmap();
    if (copy != nullptr && !fogmapDisableSystemCopy.Value()) {
        ++maps.frames;
        // The setting is kept at 1 or more; a stray value still reads as 1.
        const uint32_t thinner = uint32_t(std::max(fogmapSystemCopyThinner.Value(), 1));
        eSurface* source = useAccumulativeFogmap.Value() ? maps.merged : maps.instant;
        // With a thinner of 4 the copy is refreshed on frames 4, 8, 12 and so on. Reading a target
        // back makes the processor wait for the device, hence not every frame.
        if (maps.frames % thinner == 0 && source != nullptr) {
            dev->GetRenderTargetData(source->Surface(), copy->Surface());
            ++maps.readBacks;
        }
    }
    if (saveFogmap.Value())
        SaveImages();
    if (perspective_ != nullptr)
        cameraPerspective = perspective_;
    // Forgotten once restored, so that a saved camera is put back only once.
    perspective_ = nullptr;
}

}  // namespace xRender::xFog
