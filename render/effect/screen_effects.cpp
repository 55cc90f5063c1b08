// The target sizes, the options, the bloom and the motion blur.
#include "render/effect/screen_effects.h"

#include <algorithm>
#include <cmath>

#include "render/context/context.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "render/effect/internal/effect_passes.h"
#include "render/effect/post_process.h"
#include "render/internal/render_settings.h"
#include "render/material/shader.h"
#include "render/surface/surface.h"
#include "rix/serve_copy.h"

namespace xRender::xInternal::xEffectPasses {

// Blends a processed texture over the screen, which is how both bloom and motion blur finish their
// work. Each effect makes its targets on demand in Process, drops them in DeviceLost, and skips
// the frame when its strength is zero or a target is missing. The order of copies and blends
// matters, because a copy from a null source reads the render target bound at that moment.
void Strength(float value)
{
    const float c[4] = {value, value, value, value};
    dev->SetPixelShaderConstant(1, c, 1);
}

void BlendOver(eSurface* source, IDirect3DPixelShader9* shader, float strength)
{
    dev->SetRenderState(D3DRS_ZENABLE, 0);
    dev->SetRenderState(D3DRS_ZWRITEENABLE, 0);
    dev->SetRenderState(D3DRS_ALPHATESTENABLE, 0);
    dev->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    dev->SetRenderState(D3DRS_BLENDOP, D3DBLENDOP_ADD);
    dev->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    // The result is source * alpha + screen * (1 - alpha), so a shader alpha of 0.25 keeps three
    // quarters of the screen.
    dev->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    dev->SetPixelShader(Handle(shader));
    Strength(strength);
    dev->SetTexture(0, source->Texture());
    xPostProcess::SetQuadDimension(source->Size());
    xPostProcess::SetDefaultTarget();
    xPostProcess::DrawFullScreenQuad();
    // Unbound because the effects use this same texture as a copy destination afterwards.
    dev->SetTexture(0, nullptr);
    dev->SetPixelShader(0);
}

}  // namespace xRender::xInternal::xEffectPasses

namespace xRender::xPostProcess {

using namespace xInternal::xEffectPasses;

namespace {

int PowerOfTwo(int side)
{
    int power = 1;
    // Rounds up: 600 gives 1024, 512 stays 512, and 0 or less gives 1. The cap stops the shift
    // before it overflows a signed int.
    while (power < side && power < (1 << 30))
        power <<= 1;
    return power;
}

// The current context's target rectangle, or null without a context.
const eRect* ContextRect()
{
    // The pointer reaches into the context, so use it at once and don't keep it.
    const eContext* context = eContext::Current();
    return context != nullptr ? &context->Viewport() : nullptr;
}

}  // namespace

ePoint2Generic<int> EffectTargetSize(const eRect& rect, float scale)
{
    // The scale divides: 1280x720 at scale 4 gives 320x180, with fractions cut off. A scale of 0
    // reads as 1.
    const float k = scale != 0 ? 1.0f / scale : 1.0f;
    return {int(float(rect.right - rect.left) * k), int(float(rect.bottom - rect.top) * k)};
}

ePoint2Generic<int> GlowTargetSize(const eRect& rect, float scale)
{
    const ePoint2Generic<int> size = EffectTargetSize(rect, scale);
    // Each side is rounded on its own, so 320x180 becomes 512x256.
    return {PowerOfTwo(size.x), PowerOfTwo(size.y)};
}

void eOpBloom::RIX_Handle()
{
    if (xRix::ServeCopy("bloom", bloomIntensity))
        bloomIntensity = std::clamp(bloomIntensity, 0.0f, 0.5f);
}

void eOpGlow::RIX_Handle()
{
    if (xRix::ServeCopy("glow", glowIntensity))
        glowIntensity = std::clamp(glowIntensity, 0.0f, 5.0f);
}

void eOpRefraction::RIX_Handle() { xRix::ServeCopy("refraction", refractionEnabled); }

eOp_Bloom::~eOp_Bloom() { DeviceLost(); }

void eOp_Bloom::DeviceFound()
{
    const eRect* rect = ContextRect();
    if (bloomIntensity == 0 || rect == nullptr)
        return;
    const ePoint2Generic<int> size = EffectTargetSize(*rect, xInternal::bloomScale.Value());
    // Only missing pieces are made, so a call after a partial failure completes the set. Existing
    // targets keep their size until DeviceLost drops them.
    if (a_ == nullptr)
        a_ = CreateTargetTexture(size, D3DFMT_A8R8G8B8);
    if (b_ == nullptr)
        b_ = CreateTargetTexture(size, D3DFMT_A8R8G8B8);
    if (shader_ == nullptr)
        shader_ = xShader::CreatePixelShader("postprocess/bloom", "PS", nullptr);
}

void eOp_Bloom::DeviceLost()
{
    Drop(a_);
    Drop(b_);
    Drop(shader_);
}

void eOp_Bloom::Process()
{
    if (bloomIntensity == 0 || ContextRect() == nullptr)
        return;
    if (a_ == nullptr || b_ == nullptr)
        DeviceFound();
    // Creation may have failed or been refused, so the targets are tested again before use.
    if (a_ == nullptr || b_ == nullptr)
        return;
    dev->BeginScene();
    haze.Off();
    // Has to come before the copy, whose null source reads the bound target.
    SetDefaultTarget();
    Copy(nullptr, a_, nullptr, nullptr);
    // Across into b_, then down into a_, so a_ ends with the full blur and b_ holds only an
    // intermediate.
    BlurLinear(a_, b_, true);
    BlurLinear(b_, a_, false);
    BlendOver(a_, shader_, bloomIntensity);
    dev->EndScene();
}

eOp_MotionBlur::~eOp_MotionBlur() { DeviceLost(); }

void eOp_MotionBlur::DeviceFound()
{
    // Written as a negated comparison so that NaN also counts as off.
    if (!(xInternal::blurAmount.Value() > 0))
        return;
    if (history_ == nullptr)
        history_ = CreateTargetTexture(1, D3DFMT_A8R8G8B8);
    if (shader_ == nullptr)
        shader_ = xShader::CreatePixelShader("postprocess/motion_blur", "BlurPS", nullptr);
}

void eOp_MotionBlur::DeviceLost()
{
    Drop(history_);
    Drop(shader_);
}

void eOp_MotionBlur::Process()
{
    const float amount = xInternal::blurAmount.Value();
    if (!(amount > 0))
        return;
    if (history_ == nullptr)
        DeviceFound();
    if (history_ == nullptr)
        return;
    dev->BeginScene();
    haze.Off();
    // Blending comes before the copy, so the stored frame already contains older ones and trails
    // fade step by step. At a blend alpha of 0.5, the previous frame weighs at most a half and the
    // one before it a quarter.
    BlendOver(history_, shader_, amount);
    // Reads the screen, because BlendOver has just bound the default target.
    Copy(nullptr, history_, nullptr, nullptr);
    dev->EndScene();
}

}  // namespace xRender::xPostProcess
