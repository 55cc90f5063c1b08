#pragma once
// The buffers and layout a bound draw's tests give the device: made-up
// addresses the recorder only compares, and one vertex layout.
#include <cstdint>

#include "render/device/render_device.h"
#include "render/device/vertex_declaration.h"

namespace xTest {

inline xRender::eDrawBindings ExampleBindings(uintptr_t vertexShader = 0x10, uintptr_t pixelShader = 0x20)
{
    xRender::eDrawBindings b;
    b.declaration = xRender::eVertexDeclarations::Get(0x23);
    b.vertexShader = vertexShader;
    b.pixelShader = pixelShader;
    b.indices = reinterpret_cast<const IDirect3DIndexBuffer9*>(0x40);
    b.vertices = reinterpret_cast<const IDirect3DVertexBuffer9*>(0x30);
    b.stride = 40;
    return b;
}

}  // namespace xTest
