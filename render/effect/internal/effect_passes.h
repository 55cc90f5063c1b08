#pragma once
// What the screen effects share: dropping their resources and the blended
// full-screen pass over the frame.
#include <cstdint>

#include "platform/render_device.h"
#include "render/render_api.h"

namespace xRender {
class eSurface;
}

namespace xRender::xInternal::xEffectPasses {

template <class T>
void Drop(T*& resource)
{
    if (resource != nullptr)
        resource->Release();
    resource = nullptr;
}

inline uintptr_t Handle(const void* shader) { return reinterpret_cast<uintptr_t>(shader); }

// The source blended over the device's own target by its alpha through the
// shader, which reads the strength in c1: no depth, no alpha test.
RENDER_LOCAL void BlendOver(eSurface* source, IDirect3DPixelShader9* shader, float strength);
// c1 := the value in all four.
RENDER_LOCAL void Strength(float value);

}  // namespace xRender::xInternal::xEffectPasses
