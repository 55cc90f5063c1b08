#pragma once
// The render library's start-up and shut-down of the device, run by the
// screen after every creation or reset and before every reset and at the
// end. The modules that keep device objects hook into both; the hooks run
// in a fixed order whoever fills them:
//   start-up:  shader cache, shadows, post-processing, fog map, lights,
//              occlusion queries, water;
//   shut-down: water, occlusion queries, fog map, post-processing,
//              materials, shader cache, (vertex declarations), shadows,
//              the common render target.
//
//     xRender::SetDeviceHooks(xRender::eDeviceModule::Water, {&WaterFound, &WaterLost});
#include <cstdint>

#include "platform/render_device.h"
#include "render/render_api.h"

namespace xRender {

enum class eDeviceModule : uint32_t {
    ShaderCache,
    Shadows,
    PostProcess,
    FogMap,
    Lights,
    OcclusionQueries,
    Water,
    Materials,
    CommonTarget,
    Count
};

// What a module does when the device comes and goes; either may be null.
// final is true when the device goes for good.
struct eDeviceHooks {
    void (*found)() = nullptr;
    void (*lost)(bool final) = nullptr;
};

// Replaces the module's hooks; the old ones are returned.
RENDER_API eDeviceHooks SetDeviceHooks(eDeviceModule module, eDeviceHooks hooks);

// Init of the device, the sampler biases and anisotropy, dithering, the
// memory check ("fail_minimum_memory" below 40,000,000 bytes), the
// cameras' viewports, the hooks, the dummy texture, the frame-done
// queries; last event 11019.
RENDER_API void DeviceStartup();
// Event 11020 first, then the hooks, the declarations, the queries, the
// dummy texture, and Done of the device.
RENDER_API void DeviceShutdown(bool final);

class eTexture;
// The texture of the bitmap "/texture/[dummy]", made by the start-up when
// that bitmap exists and kept until the shut-down: what stands for a
// texture that failed to load. Null otherwise.
RENDER_API const eTexture* DummyTexture();

// The event queries the application issues after each frame, made by the
// start-up; null while no device runs.
RENDER_API extern IDirect3DQuery9* frameDoneQuery0;
RENDER_API extern IDirect3DQuery9* frameDoneQuery1;

}  // namespace xRender
