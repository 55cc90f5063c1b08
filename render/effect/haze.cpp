// The haze distances.
#include "render/effect/haze.h"

#include <bit>
#include <cstdint>

#include "render/context/camera.h"
#include "render/context/primitive.h"
#include "render/device/internal/shader_version.h"
#include "render/device/render_device.h"
#include "render/internal/render_settings.h"
#include "render/internal/shader_constants.h"
#include "render/material/material.h"

namespace xRender {

eHaze::eHaze() = default;

void eHaze::MinStart(float distance)
{
    if (distance == minStart_)
        return;
    minStart_ = distance;
    OnMinStart();
}

void eHaze::MinEnd(float distance)
{
    if (distance == minEnd_)
        return;
    minEnd_ = distance;
    OnMinEnd();
}

void eHaze::OnMinStart()
{
    if (minStart_ >= minEnd_)
        minEnd_ = minStart_ + 1;
    start_ = minStart_;
}

void eHaze::OnMinEnd()
{
    if (minStart_ >= minEnd_)
        minStart_ = minEnd_ - 1;
    end_ = zEnd_ = minEnd_;
}

void eHaze::EnableBoundary(bool enable) { boundaryEnabled_ = xInternal::hazeBoundary.Value() && enable; }

void eHaze::Update()
{
    float h = cameraPerspective->Distance() - 100;
    if (h < 0)
        h = 0;
    start_ = minStart_ + h;
    end_ = zEnd_ = minEnd_ + h;
}

namespace {

// Haze parameters go to vertex c4, its colour to pixel c11.
constexpr uint32_t kParameterRegister = 4;
constexpr uint32_t kColorRegister = 11;

bool FixedFunctionFog() { return xInternal::ShaderVersion() < xInternal::kShaderModel3; }

// Light added or multiplied on what is drawn fades to black, not to haze.
bool BlendsLight(const ePrimitive& primitive)
{
    const xMaterial::eMaterial* material = primitive.GetMaterial();
    return material != nullptr && material->BlendLight();
}

}  // namespace

void eHaze::On(const ePrimitive& primitive)
{
    // Written so that a start that is not a number leaves it off.
    on_ = enabled_ && end_ > start_ && start_ >= 0;
    const bool fixed = FixedFunctionFog();
    if (fixed)
        dev->SetRenderState(D3DRS_FOGENABLE, on_ ? 1 : 0);
    if (!on_)
        return;
    const Vec4 parameters = GetParameters(primitive);
    dev->SetVertexShaderConstant(kParameterRegister, &parameters, 1);
    const eRGBAColor color = BlendsLight(primitive) ? xColors::BLACK : color_;
    if (fixed) {
        dev->SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
        dev->SetRenderState(D3DRS_RANGEFOGENABLE, 1);
    }
    ApplyColor(color);
}

void eHaze::Off()
{
    on_ = false;
    if (FixedFunctionFog())
        dev->SetRenderState(D3DRS_FOGENABLE, 0);
}

Vec4 eHaze::GetParameters(const ePrimitive&) const { return Vec4(1 / (end_ - start_), end_, boundaryWidth_, 0); }

void eHaze::ApplyColor(eRGBAColor color) const
{
    if (FixedFunctionFog()) {
        // Blue in the low byte, alpha in the high one: the device's ARGB.
        dev->SetRenderState(D3DRS_FOGCOLOR, std::bit_cast<uint32_t>(color));
        return;
    }
    float channels[4];
    xInternal::ColorFloats(color, channels);
    dev->SetPixelShaderConstant(kColorRegister, channels, 1);
}

}  // namespace xRender
