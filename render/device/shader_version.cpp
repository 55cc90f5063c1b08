// The device's shader model.
#include "render/device/internal/shader_version.h"

#include "render/device/render_device.h"

namespace xRender::xInternal {

// A scene version of 0 or more takes precedence; a negative one leaves the choice to the device's
// caps.
int ShaderVersion()
{
    if (dev == nullptr)
        return 0;
    if (const int inScene = dev->SceneShaderVersion(); inScene >= 0)
        return inScene;
    D3DCAPS9 caps{};
    dev->Device()->GetDeviceCaps(&caps);
    return PixelShaderVersion(caps);
}

}  // namespace xRender::xInternal
