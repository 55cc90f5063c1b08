#pragma once
// The shader model the device draws with, as a number: 30 for 3.0.
// Below 30 the fixed-function fog and other older paths apply.
#include <cstdint>

#include "platform/render_device.h"
#include "render/render_api.h"

namespace xRender::xInternal {

// Shader model 3.0.
constexpr int kShaderModel3 = 30;

// The pixel shader version of the device in force (major x 10 + minor);
// 0 while no device exists. Inside a scene, the one read when it began.
RENDER_LOCAL int ShaderVersion();
// The pixel shader version the capabilities give.
inline int PixelShaderVersion(const D3DCAPS9& caps)
{
    const uint32_t major = (caps.PixelShaderVersion >> 8) & 0xFF;
    const uint32_t minor = caps.PixelShaderVersion & 0xFF;
    return static_cast<int>(major * 10 + minor);
}

}  // namespace xRender::xInternal
