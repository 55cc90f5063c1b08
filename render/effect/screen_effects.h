#pragma once
// The screen effects, each a render operation the application places in
// its context: "pp_bloom" (the bright scene blurred over itself), "glow"
// (luminous materials drawn again, blurred and added), "pp_motion_blur"
// (the previous frame blended over the current one) and "refraction"
// (the scene displaced where refracting surfaces wrote offsets). Each is
// inert while its strength is 0 and makes its targets on first use; a
// target the device refuses is tried again the next frame.
//
//     context.Add(xRender::eOperationId("pp_bloom"), xRender::OP_NONE);
//     xRender::xPostProcess::bloomIntensity = 0.25f;   // the "bloom" option
#include <utility>
#include <vector>

#include "base/point2.h"
#include "loombase/options.h"
#include "loombase/rect_allocator.h"
#include "platform/render_device.h"
#include "render/context/layer_space.h"
#include "render/context/operation.h"
#include "render/render_api.h"

namespace xRender {

class eSurface;

namespace xPostProcess {

// The strengths the options set; 0 or off at start.
RENDER_API extern float bloomIntensity;
RENDER_API extern float glowIntensity;
RENDER_API extern bool refractionEnabled;

// The "video" options: "bloom" 0 to 0.5, "glow" 0 to 5, "refraction".
class RENDER_API eOpBloom : public xOptions::eParameter {
public:
    eOpBloom() : eParameter("video") {}
    void RIX_Handle() override;
};
class RENDER_API eOpGlow : public xOptions::eParameter {
public:
    eOpGlow() : eParameter("video") {}
    void RIX_Handle() override;
};
class RENDER_API eOpRefraction : public xOptions::eParameter {
public:
    eOpRefraction() : eParameter("video") {}
    void RIX_Handle() override;
};

// The rectangle's sides divided by the scale, truncated.
RENDER_API ePoint2Generic<int> EffectTargetSize(const eRect& rect, float scale);
// The same, each side raised to the next power of two (1 for 1 or less).
RENDER_API ePoint2Generic<int> GlowTargetSize(const eRect& rect, float scale);

class RENDER_API eOp_Bloom : public eOperation {
public:
    explicit eOp_Bloom(eOperationDescription& description) : description_(description) {}
    eOp_Bloom(const eOp_Bloom&) = delete;
    ~eOp_Bloom() override;
    eOperationDescription& IR_Info() const override { return description_; }
    // Targets at the current context's size over r_bloomScale and the
    // shader, while the bloom is on and a context is current.
    void DeviceFound() override;
    void DeviceLost() override;
    // The back buffer shrunk, blurred and blended back over itself.
    void Process() override;
    eSurface* TargetA() const { return a_; }

private:
    eOperationDescription& description_;
    eSurface* a_ = nullptr;
    eSurface* b_ = nullptr;
    IDirect3DPixelShader9* shader_ = nullptr;
};

class RENDER_API eOp_MotionBlur : public eOperation {
public:
    explicit eOp_MotionBlur(eOperationDescription& description) : description_(description) {}
    eOp_MotionBlur(const eOp_MotionBlur&) = delete;
    ~eOp_MotionBlur() override;
    eOperationDescription& IR_Info() const override { return description_; }
    // The history at screen size and the shader, while r_blurAmount > 0.
    void DeviceFound() override;
    void DeviceLost() override;
    // The history blended over the frame, then the frame kept as history.
    void Process() override;
    eSurface* History() const { return history_; }

private:
    eOperationDescription& description_;
    eSurface* history_ = nullptr;
    IDirect3DPixelShader9* shader_ = nullptr;
};

class RENDER_API eLayerGlow : public eLayer3d {
public:
    explicit eLayerGlow(eLayerDescription& description) : eLayer3d(description) { preparedDraws_ = false; }
    eLayerGlow(const eLayerGlow&) = delete;
    ~eLayerGlow() override;

    // Targets at the context's size over r_glowScale (powers of two) and
    // the shaders, while the glow is on and a context is current.
    void DeviceFound() override;
    void DeviceLost() override;
    // A primitive sent here glows as one of this layer.
    void Insert(ePrimitive* primitive) override;
    bool NeedRender() const override;
    // The glowing copies alone on black, hidden by the scene's depth.
    void Render() override;
    // Collects copies of the luminous primitives of the 3D layers before
    // this one, keeps the scene and clears the colour.
    void RenderBefore() override;
    // Luminous materials drawn with the main light off.
    void RenderPrepare(ePrimitive* primitive) override;
    // The glow shrunk, thickened, blurred and added over the kept scene.
    void RenderAfter() override;
    void Clear() override;

    eSurface* TargetA() const { return a_; }
    size_t Glowing() const { return list_.size(); }

    // z mode 1, no haze.
    static void SetupDesc(eLayerDescription* description);

private:
    void Prepare(ePrimitive* copy, eLayer* source);

    std::vector<std::pair<ePrimitive*, eLayer*>> list_;
    eSurface* a_ = nullptr;
    eSurface* b_ = nullptr;
    float lightIntensity_ = 1.0f;
    IDirect3DPixelShader9* ps_ = nullptr;
    IDirect3DPixelShader9* downscale_ = nullptr;
    IDirect3DPixelShader9* thicken_ = nullptr;
};

class RENDER_API eLayerRefraction : public eLayer3d {
public:
    explicit eLayerRefraction(eLayerDescription& description) : eLayer3d(description) {}
    eLayerRefraction(const eLayerRefraction&) = delete;
    ~eLayerRefraction() override;

    void DeviceFound() override;
    void DeviceLost() override;
    // Refracting primitives wait and refraction is on.
    bool NeedRender() const override;
    // The scene kept; the offsets target bound and cleared to no offset.
    void RenderBefore() override;
    // The kept scene displaced where the offsets' alpha is above 0.
    void RenderAfter() override;

    static void SetupDesc(eLayerDescription* description);

private:
    IDirect3DPixelShader9* ps_ = nullptr;
    IDirect3DVertexShader9* vs_ = nullptr;
    eSurface* scene_ = nullptr;
};

}  // namespace xPostProcess
}  // namespace xRender
