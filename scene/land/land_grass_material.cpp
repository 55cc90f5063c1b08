// The grass material's device state.
#include "scene/land/land_grass_material.h"

#include "base/set.h"
#include "geometry/vec4.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/effect/wind.h"
#include "scene/land/internal/land_grass_settings.h"

namespace xScene::xLand::xGrass {

namespace {

// The device's linear texture filter.
constexpr uint32_t kLinear = 2;

// The render library's mip bias, when it has one.
xSet::eSet<float>* MipBias()
{
    // Null when the setting does not exist, so both callers test the result.
    return static_cast<xSet::eSet<float>*>(xSet::Find("r_mipbias", &typeid(float)));
}

void ChangeMipBias(xSet::eSet<float>& bias, float value)
{
    bias = value;
    bias.OnChanged();
}

}  // namespace

void eGrassMaterial::OnRenderBegin(uint32_t flags)
{
    if (xSet::eSet<float>* bias = MipBias()) {
        // There is room for one saved value, so each begin must be matched by its end before the
        // next begin.
        mipBias_ = bias->Value();
        if (xInternal::highlight.Value())
            ChangeMipBias(*bias, kHighlightMipBias);
    }
    eMaterial::OnRenderBegin(flags);
    // Set after the base state, so these filters win over what it may have chosen for stage 0.
    xRender::dev->SetSamplerState(0, D3DSAMP_MAGFILTER, kLinear);
    xRender::dev->SetSamplerState(0, D3DSAMP_MINFILTER, kLinear);
    xRender::dev->SetSamplerState(0, D3DSAMP_MIPFILTER, kLinear);
}

void eGrassMaterial::OnRenderEnd(uint32_t flags)
{
    // Compares values instead of asking the highlight setting again, so the bias returns even if
    // highlighting was switched off in between. A bias of 0 changed to -10 differs here and goes
    // back to 0.
    if (xSet::eSet<float>* bias = MipBias(); bias && bias->Value() != mipBias_)
        ChangeMipBias(*bias, mipBias_);
    eMaterial::OnRenderEnd(flags);
}

void eGrassMaterial::OnPassBegin(int pass, const xRender::ePrimitive& primitive)
{
    eMaterial::OnPassBegin(pass, primitive);
    // Worked out per pass, because the result depends on the transform of the primitive being
    // drawn.
    const Vec4 wind = xRender::CalculateWindParameters(primitive.transform, true);
    xRender::dev->SetVertexShaderConstant(kWindRegister, &wind, 1);
}

}  // namespace xScene::xLand::xGrass
