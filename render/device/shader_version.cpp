// The device's shader model.
#include "render/device/internal/shader_version.h"

#include "render/device/render_device.h"

namespace xRender::xInternal {

int ShaderVersion()
{
    if (dev == nullptr)
        return 0;
    D3DCAPS9 caps{};
    dev->Device()->GetDeviceCaps(&caps);
    const uint32_t major = (caps.PixelShaderVersion >> 8) & 0xFF;
    const uint32_t minor = caps.PixelShaderVersion & 0xFF;
    return static_cast<int>(major * 10 + minor);
}

}  // namespace xRender::xInternal
