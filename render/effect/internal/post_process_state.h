/*
 * Gathers the device objects for full-screen passes in one shared instance: temporary targets, a
 * quad, and shaders to copy, downscale and blur. The pointers start null and have no destructor
 * behind them, so each object needs an explicit release.
 */
#pragma once
// The post-process module's device objects, defined with the library's
// other state.
#include "platform/render_device.h"
#include "render/render_api.h"

namespace xRender {
class eSurface;
}

namespace xRender::xInternal::xPostProcessState {

struct eState {
    eSurface* temporary[2] = {nullptr, nullptr};
    eSurface* temporarySurface = nullptr;
    IDirect3DVertexBuffer9* quad = nullptr;
    IDirect3DVertexShader9* quadVS = nullptr;
    IDirect3DPixelShader9* copyPS = nullptr;
    IDirect3DPixelShader9* downscalePS = nullptr;
    IDirect3DVertexShader9* blurVS = nullptr;
    IDirect3DPixelShader9* blurHorizontalPS = nullptr;
    IDirect3DPixelShader9* blurVerticalPS = nullptr;
};

RENDER_API extern eState state;

}  // namespace xRender::xInternal::xPostProcessState
