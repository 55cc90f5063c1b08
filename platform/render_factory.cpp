// The factory of a back end by its name.
#include "platform/render_factory.h"

#include <algorithm>

#include "platform/internal/gl_device.h"
#include "platform/internal/gl_factory.h"
#include "platform/render_recorder.h"

namespace xPlatform {

IDirect3D9* CreateRenderFactory(std::string_view backEnd, uint64_t textureMemory)
{
    const auto memory = static_cast<uint32_t>(std::min<uint64_t>(textureMemory, 0xFFFFFFFFu));
    if (backEnd == "headless") {
        auto* factory = new eRecordingFactory();
        factory->SetTextureMemory(memory);
        return factory;
    }
    if (backEnd == "gl")
        return xGL::CreateFactory(memory);
    return nullptr;
}

void ForceCooperativeLevel(IDirect3DDevice9& device, D3DRESULT level)
{
    if (auto* recorder = dynamic_cast<eRecordingDevice*>(&device))
        recorder->SetCooperativeLevel(level);
    else if (auto* gl = dynamic_cast<xGL::eDevice*>(&device))
        gl->ForceCooperativeLevel(level);
}

}  // namespace xPlatform
