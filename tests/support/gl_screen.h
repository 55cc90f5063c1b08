#pragma once
// A GL device on a square back buffer with a depth surface, and its back
// buffer (or another target) read back top row first with alpha forced to
// 255, for the cases that compare what GL drew with reference images.
//
//     eHeld<IDirect3D9> factory(xPlatform::CreateRenderFactory("gl", 512u << 20));
//     REQUIRE_GL(factory != nullptr);
//     D3DPRESENT_PARAMETERS parameters;
//     eHeld<IDirect3DDevice9> device(xTest::OpenGlDevice(factory.get(), 256, &parameters));
//     ...                                        // draw
//     xTest::eScreen shot = xTest::BackBufferShot(device.get());
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render_factory.h"
#include "platform/render_held.h"
#include "tests/support/screen_compare.h"

namespace xTest {

// The device, or null (with a test failure) when it cannot be made; the
// parameters it was made with are written.
inline IDirect3DDevice9* OpenGlDevice(IDirect3D9* factory, uint32_t size, D3DPRESENT_PARAMETERS* parameters)
{
    parameters->BackBufferWidth = parameters->BackBufferHeight = size;
    parameters->BackBufferFormat = D3DFMT_X8R8G8B8;
    parameters->Windowed = 1;
    parameters->EnableAutoDepthStencil = 1;
    parameters->AutoDepthStencilFormat = D3DFMT_D24S8;
    IDirect3DDevice9* device = nullptr;
    EXPECT_EQ(factory->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, 0, parameters, &device), D3D_OK);
    return device;
}

// A render target's texels, alpha forced to 255.
inline eScreen SurfaceShot(IDirect3DDevice9* device, IDirect3DSurface9* surface)
{
    D3DSURFACE_DESC desc;
    surface->GetDesc(&desc);
    xPlatform::eHeld<IDirect3DSurface9> copy(
        device->CreateOffscreenPlainSurface(desc.Width, desc.Height, D3DFMT_X8R8G8B8, D3DPOOL_SYSTEMMEM));
    EXPECT_EQ(device->GetRenderTargetData(surface, copy.get()), D3D_OK);
    eScreen shot{desc.Width, desc.Height, std::vector<uint32_t>(size_t(desc.Width) * desc.Height)};
    D3DLOCKED_RECT locked;
    EXPECT_TRUE(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY));
    for (uint32_t y = 0; y < desc.Height; ++y)
        for (uint32_t x = 0; x < desc.Width; ++x)
            shot.texels[size_t(y) * desc.Width + x] =
                0xFF000000u |
                reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch)[x];
    copy->UnlockRect();
    return shot;
}

inline eScreen BackBufferShot(IDirect3DDevice9* device)
{
    IDirect3DSurface9* raw = nullptr;
    EXPECT_EQ(device->GetBackBuffer(0, 0, &raw), D3D_OK);
    xPlatform::eHeld<IDirect3DSurface9> back(raw);
    return SurfaceShot(device, back.get());
}

}  // namespace xTest
