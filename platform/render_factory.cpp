// The factory of a back end by its name.
#include "platform/render_factory.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/internal/gl_device.h"
#include "platform/internal/gl_factory.h"
#include "platform/render_recorder.h"

namespace xPlatform {

namespace {

// The back ends added by name, in the order they were added.
std::vector<std::pair<std::string, eRenderFactoryMaker>>& Added()
{
    // A static inside the function is built at the first call, so an addition made while other
    // files' globals initialise still finds a ready list.
    static std::vector<std::pair<std::string, eRenderFactoryMaker>> added;
    return added;
}

}  // namespace

void AddRenderFactory(std::string_view backEnd, eRenderFactoryMaker maker)
{
    auto& added = Added();
    // Dropping the old entry first keeps at most one maker a name, and it is all that a null maker
    // does.
    std::erase_if(added, [&](const auto& entry) { return entry.first == backEnd; });
    if (maker != nullptr)
        added.emplace_back(std::string(backEnd), maker);
}

IDirect3D9* CreateRenderFactory(std::string_view backEnd, uint64_t textureMemory)
{
    // Added names are tried first, so one added as "gl" hides the built-in back end. Its maker
    // gets the full 64-bit byte count.
    for (const auto& [name, maker] : Added())
        if (name == backEnd)
            return maker(textureMemory);
    // Clamped, not truncated: 8 GiB is 0x200000000, which a plain cast would turn into 0.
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
    // A device of neither kind is left as it is.
    if (auto* recorder = dynamic_cast<eRecordingDevice*>(&device))
        recorder->SetCooperativeLevel(level);
    else if (auto* gl = dynamic_cast<xGL::eDevice*>(&device))
        gl->ForceCooperativeLevel(level);
}

uint64_t DeviceCalls(IDirect3DDevice9& device)
{
    const auto* gl = dynamic_cast<const xGL::eDevice*>(&device);
    return gl != nullptr ? gl->Calls() : 0;
}

}  // namespace xPlatform
