#pragma once
// Device-state steps the material kinds share.
#include <cstdint>

#include "render/device/render_device.h"
#include "render/effect/fog.h"
#include "render/material/render_flags.h"
#include "render/render_api.h"
#include "render/surface/texture.h"

namespace xRender::xInternal::xMaterialStates {

// Address U and V of the stage: wrap when tiled, else clamp.
inline void Address(uint32_t stage, bool tile)
{
    const uint32_t address = tile ? D3DTADDRESS_WRAP : D3DTADDRESS_CLAMP;
    dev->SetSamplerState(stage, D3DSAMP_ADDRESSU, address);
    dev->SetSamplerState(stage, D3DSAMP_ADDRESSV, address);
}

// Whether the slot holds a bitmap or a surface.
inline bool Present(const eTexture& slot) { return slot.Bitmap() != nullptr || slot.Surface() != nullptr; }

// The four bytes of a colour as floats of 0..1, the same in all four for a
// single value.
inline void Constant(uint32_t reg, float x, float y, float z, float w)
{
    const float values[4] = {x, y, z, w};
    dev->SetPixelShaderConstant(reg, values, 1);
}

// The fog map bound for a run whose flags sample it, and unbound after.
inline void FogBegin(uint32_t flags)
{
    if (P_FOGOFWAR_TYPE.Get(flags) != 0)
        xFog::RenderBegin();
}

inline void FogEnd(uint32_t flags)
{
    if (P_FOGOFWAR_TYPE.Get(flags) != 0)
        xFog::RenderEnd();
}

}  // namespace xRender::xInternal::xMaterialStates
