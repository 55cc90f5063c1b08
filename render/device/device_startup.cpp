// The device start-up and shut-down of the library.
#include "render/device/device_startup.h"

#include <array>

#include "base/debug.h"
#include "base/event.h"
#include "loombase/text_local.h"
#include "render/bitmap/bitmap.h"
#include "render/context/camera.h"
#include "render/device/internal/device_report.h"
#include "render/device/internal/device_settings.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/device/vertex_declaration.h"
#include "render/surface/texture.h"

namespace xRender {

namespace {

// Brings up everything that depends on the device once it exists, and takes it down again before
// the device goes. Modules register pairs of callbacks in a shared table; start-up and shut-down
// walk that table in their own hand-written orders, skipping empty entries. The dummy texture and
// the two frame queries are owned here, and are made after the hooks have run and released before
// the device's Done.
constexpr xDebug::eWhere kTooLittleMemory{"device_startup", 74};
constexpr xDebug::eWhere kQueryFailed{"device_startup", 92};

constexpr uint32_t kMinimumMemory = 40000000;
constexpr uint32_t kEventDeviceFound = 11019;
constexpr uint32_t kEventDeviceLost = 11020;
constexpr uint32_t kBiasedStages = 3;
const char* const kDummyName = "/texture/[dummy]";

// The texture of the dummy bitmap, from start-up to shut-down.
eTexture* dummy = nullptr;

// Indexed by the enum's value, with Count as the size. A new module needs an entry before Count
// and its own place in the lists of DeviceStartup and DeviceShutdown, or its hooks are not run.
std::array<eDeviceHooks, static_cast<size_t>(eDeviceModule::Count)> hooks{};

eDeviceHooks& Hooks(eDeviceModule module) { return hooks[static_cast<size_t>(module)]; }

void Found(eDeviceModule module)
{
    if (auto found = Hooks(module).found)
        found();
}

void Lost(eDeviceModule module, bool final)
{
    if (auto lost = Hooks(module).lost)
        lost(final);
}

// The caller owns the returned reference and gives it back through ReleaseQuery.
IDirect3DQuery9* MakeEventQuery()
{
    IDirect3DQuery9* query = nullptr;
    xInternal::Check(kQueryFailed, "CreateQuery", dev->Device()->CreateQuery(D3DQUERYTYPE_EVENT, &query));
    return query;
}

void ReleaseQuery(IDirect3DQuery9*& query)
{
    if (query != nullptr)
        query->Release();
    // Cleared through the reference, so the public pointer does not dangle and a second release
    // does nothing.
    query = nullptr;
}

}  // namespace

IDirect3DQuery9* frameDoneQuery0 = nullptr;
IDirect3DQuery9* frameDoneQuery1 = nullptr;

// Only the table changes: a found hook set while the device is already running waits for the next
// start-up. The returned pair lets a caller put the old hooks back.
eDeviceHooks SetDeviceHooks(eDeviceModule module, eDeviceHooks replacement)
{
    eDeviceHooks old = Hooks(module);
    Hooks(module) = replacement;
    return old;
}

const eTexture* DummyTexture() { return dummy; }

void DeviceStartup()
{
    // Must come first, as the lines below use the device.
    dev->Init();
    D3DCAPS9 caps;
    dev->Device()->GetDeviceCaps(&caps);
    xInternal::ApplyMipBias();
    for (uint32_t stage = 0; stage < kBiasedStages; ++stage)
        dev->SetSamplerState(stage, D3DSAMP_MAXANISOTROPY, caps.MaxAnisotropy);
    dev->SetRenderState(D3DRS_DITHERENABLE, 1);
    // Exactly 40,000,000 bytes passes; 39,999,999 raises the error.
    if (dev->AllocatableMemory() < kMinimumMemory)
        xDebug::Error(kTooLittleMemory, _LT("fail_minimum_memory"));
    const Vec2 size{static_cast<float>(screen.Size().x), static_cast<float>(screen.Size().y)};
    cameraParallel->ViewPortSize(size);
    cameraPerspective->ViewPortSize(size);
    // Materials and CommonTarget are not in this list: they are told only of the loss.
    for (eDeviceModule module : {eDeviceModule::ShaderCache, eDeviceModule::Shadows, eDeviceModule::PostProcess,
                                 eDeviceModule::FogMap, eDeviceModule::Lights, eDeviceModule::OcclusionQueries,
                                 eDeviceModule::Water})
        Found(module);
    if (dummy == nullptr && xBitmap::Find(kDummyName) != nullptr)
        dummy = new eTexture(xIo::eResourceName(kDummyName), eSurfaceFormat{ST_MANAGED_TEXTURE, 0});
    frameDoneQuery0 = MakeEventQuery();
    frameDoneQuery1 = MakeEventQuery();
    // Sent last, so listeners find the hooks run and the queries requested.
    eEvent(kEventDeviceFound).Send();
}

void DeviceShutdown(bool final)
{
    // Sent before anything is released, so listeners can still use the device's objects.
    eEvent(kEventDeviceLost).Send();
    Lost(eDeviceModule::Water, final);
    Lost(eDeviceModule::OcclusionQueries, final);
    Lost(eDeviceModule::FogMap, final);
    Lost(eDeviceModule::PostProcess, final);
    Lost(eDeviceModule::Materials, final);
    Lost(eDeviceModule::ShaderCache, final);
    eVertexDeclarations::ReleaseAll();
    Lost(eDeviceModule::Shadows, final);
    Lost(eDeviceModule::CommonTarget, final);
    // Direct3D 9 refuses to reset a device while queries on it are alive, so they go on every
    // shut-down, not just the final one.
    ReleaseQuery(frameDoneQuery0);
    ReleaseQuery(frameDoneQuery1);
    delete dummy;
    dummy = nullptr;
    dev->Done();
}

}  // namespace xRender
