// The glow and refraction layers.
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/primitive.h"
#include "render/context/shader_setup.h"
#include "render/device/filtering.h"
#include "render/device/render_device.h"
#include "render/effect/internal/effect_passes.h"
#include "render/effect/post_process.h"
#include "render/effect/screen_effects.h"
#include "render/internal/render_settings.h"
#include "render/light/light.h"
#include "render/material/material.h"
#include "render/material/shader.h"
#include "render/surface/surface.h"

namespace xRender::xPostProcess {

using namespace xInternal::xEffectPasses;

namespace {

// Adds two layers to a frame: one draws primitives a second time, blurs them and adds them over
// the picture, the other distorts the picture where its queued primitives were drawn. Both follow
// one path: RenderBefore saves the frame and clears a target, the primitives are drawn into it,
// and RenderAfter combines the result with the frame. They share the module's temporary targets
// and the device's render state, so the order of the copies matters.
constexpr uint32_t kLocalLighting = 0x8;
constexpr int32_t kDefaultMode = 2;

bool Glows(const ePrimitive* primitive)
{
    return primitive->GetMaterial() != nullptr && primitive->GetMaterial()->LuminosityGlow();
}

// A reference into the shared main light: a write through it lasts for whatever is drawn later,
// until RenderAfter puts the saved value back.
float& MainIntensity() { return xLight::Get(xLight::LIGHT_MAIN)->intensity; }

// A full-screen quad must neither be rejected by the scene's depth nor write over it.
void TestOnly()
{
    dev->SetRenderState(D3DRS_ZENABLE, 0);
    dev->SetRenderState(D3DRS_ZWRITEENABLE, 0);
}

}  // namespace

// ---- glow

eLayerGlow::~eLayerGlow()
{
    Clear();
    DeviceLost();
}

void eLayerGlow::SetupDesc(eLayerDescription* description)
{
    description->zMode = eLayerDescription::Z_TEST;
    description->flags.Flag(OPF_HAZE_OFF, true);
}

// Each resource is made only when its pointer is null, so this may be called again at any time.
// With an intensity of 0 nothing is made; RenderAfter calls it again when a target is missing,
// which covers a glow switched on later.
void eLayerGlow::DeviceFound()
{
    const eContext* context = eContext::Current();
    if (glowIntensity == 0 || context == nullptr)
        return;
    const ePoint2Generic<int> size = GlowTargetSize(context->Viewport(), xInternal::glowScale.Value());
    if (a_ == nullptr)
        a_ = CreateTargetTexture(size, D3DFMT_A8R8G8B8);
    if (b_ == nullptr)
        b_ = CreateTargetTexture(size, D3DFMT_A8R8G8B8);
    if (ps_ == nullptr)
        ps_ = xShader::CreatePixelShader("postprocess/glow", "PS", nullptr);
    if (downscale_ == nullptr)
        downscale_ = xShader::CreatePixelShader("postprocess/glow", "DownscalePS", nullptr);
    if (thicken_ == nullptr)
        thicken_ = xShader::CreatePixelShader("postprocess/glow", "ThickenPS", nullptr);
}

// Direct3D 9 cannot reset a device while render targets are still held. Drop also nulls the
// pointers, which is what makes DeviceFound create them anew.
void eLayerGlow::DeviceLost()
{
    Drop(a_);
    Drop(b_);
    Drop(ps_);
    Drop(downscale_);
    Drop(thicken_);
}

// Takes ownership of the copy: it goes on list_ and Clear deletes it, so a primitive passed to
// Insert must come from new and must not be deleted by the caller. The source is only borrowed,
// for its camera and depth bias.
void eLayerGlow::Prepare(ePrimitive* copy, eLayer* source)
{
    copy->layer = Id();
    copy->passCount = 1;
    copy->EffectiveLights(nullptr);
    copy->flags |= kLocalLighting;
    copy->globalLight = kDefaultMode;
    if (copy->GetMaterial() != nullptr)
        copy->GetMaterial()->SetupPrimitive(*copy);
    list_.emplace_back(copy, source);
}

void eLayerGlow::Insert(ePrimitive* primitive) { Prepare(primitive, this); }

bool eLayerGlow::NeedRender() const { return glowIntensity > 0; }

void eLayerGlow::RenderBefore()
{
    eContext* context = eContext::Current();
    if (context == nullptr)
        return;
    for (eOperation* operation : context->Operations()) {
        // Operations run up to this layer, so glowing primitives of layers that come after it are
        // not collected.
        if (operation == this)
            break;
        auto* layer = dynamic_cast<eLayer3d*>(operation);
        if (layer == nullptr)
            continue;
        for (const ePrimitive* primitive : layer->Primitives())
            if (Glows(primitive))
                Prepare(new ePrimitive(*primitive), layer);
    }
    if (list_.empty())
        return;
    // Saved before RenderPrepare starts changing the light; RenderAfter restores it.
    lightIntensity_ = MainIntensity();
    eLayer3d::RenderBefore();
    SetDefaultTarget();
    context->SetupViewport(context->Viewport());
    // The frame so far is put aside in temporary texture 1, because the glow is drawn over the
    // default target. Nothing may write to that texture until RenderAfter copies it back.
    Copy(nullptr, TemporaryTargetTexture(1), nullptr, nullptr);
    // Only colour is cleared. The scene's depth stays, so that glowing parts behind nearer objects
    // remain hidden.
    dev->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0);
}

void eLayerGlow::Render()
{
    eContext* context = eContext::Current();
    if (context == nullptr)
        return;
    context->SetupDefaultTarget(false);
    dev->BeginScene();
    RenderBefore();
    if (list_.empty()) {
        dev->EndScene();
        return;
    }
    for (const auto& [copy, source] : list_) {
        // The copies come from different layers, so each is drawn with the camera and depth bias
        // of its own source; otherwise its depth would not match what that layer already drew.
        if (eCamera* camera = source->Camera()) {
            camera->SetDepthBias(source->Description().depthBias);
            SetupShaderViewProjection(*camera);
        }
        RenderPrepare(copy);
        copy->Execute();
    }
    RenderAfter();
    dev->EndScene();
}

void eLayerGlow::RenderPrepare(ePrimitive* primitive)
{
    eLayer::RenderPrepare(primitive);
    // A glowing copy is drawn without the main light, so that light does not add to the glow. The
    // others get the saved value back, since the copy before may have left 0.
    MainIntensity() = Glows(primitive) ? 0.0f : lightIntensity_;
}

void eLayerGlow::RenderAfter()
{
    eContext* context = eContext::Current();
    // With an empty list RenderBefore returned before saving the light or the frame, so there is
    // nothing to restore.
    if (list_.empty() || context == nullptr)
        return;
    if (a_ == nullptr || b_ == nullptr)
        DeviceFound();
    if (a_ != nullptr && b_ != nullptr) {
        Copy(nullptr, TemporaryTargetTexture(0), nullptr, nullptr);
        const eRect rect = context->Viewport();
        Downscale(TemporaryTargetTexture(0), a_, downscale_, &rect);
        // The image moves from a_ to b_, back to a_ and again to b_, since a pass cannot read the
        // texture it writes. The swap then leaves the finished blur in a_, which is the one drawn
        // below.
        Copy(a_, b_, thicken_, nullptr);
        BlurLinear(b_, a_, true);
        BlurLinear(a_, b_, false);
        std::swap(a_, b_);
    }
    context->SetupDefaultTarget(true);
    TestOnly();
    dev->SetRenderState(D3DRS_ALPHATESTENABLE, 0);
    // Puts the saved frame back before the glow is added, even when there are no glow targets.
    Copy(TemporaryTargetTexture(1), dev->BackBuffer(), nullptr, nullptr);
    if (a_ != nullptr) {
        dev->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
        dev->SetRenderState(D3DRS_BLENDOP, D3DBLENDOP_ADD);
        // One times source plus one times target: 0.5 in the frame and 0.2 of glow give 0.7, and
        // sums above 1 are cut to 1.
        dev->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
        dev->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
        Strength(glowIntensity);
        dev->SetTexture(0, a_->Texture());
        dev->SetPixelShader(Handle(ps_));
        SetQuadDimension(a_->Size());
        DrawFullScreenQuad();
        dev->SetTexture(0, nullptr);
        dev->SetPixelShader(0);
    }
    eLayer::RenderAfter();
    MainIntensity() = lightIntensity_;
}

void eLayerGlow::Clear()
{
    eLayer::Clear();
    for (const auto& entry : list_)
        delete entry.first;
    list_.clear();
}

// ---- refraction

eLayerRefraction::~eLayerRefraction() { DeviceLost(); }

void eLayerRefraction::SetupDesc(eLayerDescription* description) { eLayerGlow::SetupDesc(description); }

void eLayerRefraction::DeviceFound()
{
    if (!refractionEnabled)
        return;
    static const xShader::eDefineItem vertex[] = {{"VERTEX", "1"}, {nullptr, nullptr}};
    if (vs_ == nullptr)
        vs_ = xShader::CreateVertexShader("postprocess/refraction", "VS", vertex);
    if (ps_ == nullptr)
        ps_ = xShader::CreatePixelShader("postprocess/refraction", "PS", nullptr);
    if (scene_ == nullptr)
        scene_ = CreateTargetTexture(1, D3DFMT_A8R8G8B8);
}

void eLayerRefraction::DeviceLost()
{
    Drop(ps_);
    Drop(vs_);
    Drop(scene_);
}

bool eLayerRefraction::NeedRender() const { return !queue_.empty() && refractionEnabled; }

void eLayerRefraction::RenderBefore()
{
    eLayer3d::RenderBefore();
    for (ePrimitive* primitive : queue_) {
        primitive->flags &= ~kLocalLighting;
        primitive->passCount = 1;
        if (primitive->GetMaterial() != nullptr)
            primitive->GetMaterial()->SetupPrimitive(*primitive);
    }
    if (ps_ == nullptr || scene_ == nullptr)
        DeviceFound();
    eContext* context = eContext::Current();
    if (scene_ == nullptr || context == nullptr || TemporaryTargetSurface() == nullptr)
        return;
    // The frame must be copied before the target changes, as RenderAfter samples it while drawing
    // to the default target.
    Copy(nullptr, scene_, nullptr, nullptr);
    // The context's depth goes with the new target, so that refracting primitives are still tested
    // against the scene.
    context->SetupCustomTarget(TemporaryTargetSurface(), context->Depth());
    context->SetupViewport(context->Viewport());
    // Red and green 128, blue 255: no offset; alpha 0: no refraction.
    dev->Clear(0, nullptr, D3DCLEAR_TARGET, 0x008080FF, 1, 0);
}

void eLayerRefraction::RenderAfter()
{
    if (scene_ != nullptr && TemporaryTargetSurface() != nullptr && TemporaryTargetTexture(0) != nullptr) {
        Copy(TemporaryTargetSurface(), TemporaryTargetTexture(0), nullptr, nullptr);
        SetDefaultTarget();
        TestOnly();
        // Pixels that still hold the cleared alpha of 0 fail the test and keep the frame as it is;
        // an alpha of 1 out of 255 already passes.
        dev->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
        dev->SetRenderState(D3DRS_ALPHAREF, 0);
        dev->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
        dev->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
        dev->SetTexture(0, TemporaryTargetTexture(0)->Texture());
        SetFiltering(0, false);
        dev->SetTexture(1, scene_->Texture());
        SetFiltering(1, true);
        for (uint32_t stage : {0u, 1u}) {
            // An offset that points past the border then repeats the edge pixel instead of
            // wrapping round to the opposite side.
            dev->SetSamplerState(stage, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
            dev->SetSamplerState(stage, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
        }
        const float scale[4] = {xInternal::refractionScale.Value(), 0, 0, 0};
        dev->SetPixelShader(Handle(ps_));
        dev->SetPixelShaderConstant(1, scale, 1);
        SetQuadDimension(scene_->Size());
        DrawFullScreenQuad(vs_);
        // Unbound so that neither texture is still being sampled when it next becomes a target.
        dev->SetTexture(1, nullptr);
        dev->SetTexture(0, nullptr);
        dev->SetPixelShader(0);
    }
    eLayer::RenderAfter();
}

}  // namespace xRender::xPostProcess
