#pragma once
// The texels of a 32-bit device surface, read or written row by row
// through a lock.
//
//     const std::vector<uint32_t> texels = xTest::ReadTexels(surface);
#include <cstdint>
#include <vector>

#include "platform/render_device.h"

namespace xTest {

inline uint32_t* TexelRow(const D3DLOCKED_RECT& locked, uint32_t y)
{
    return static_cast<uint32_t*>(static_cast<void*>(static_cast<uint8_t*>(locked.pBits) + size_t(y) * locked.Pitch));
}

// Every texel, row by row; empty when the surface cannot be locked.
inline std::vector<uint32_t> ReadTexels(IDirect3DSurface9* surface)
{
    D3DSURFACE_DESC desc;
    surface->GetDesc(&desc);
    D3DLOCKED_RECT locked;
    std::vector<uint32_t> texels;
    if (!surface->LockRect(&locked, nullptr, 0))
        return texels;
    for (uint32_t y = 0; y < desc.Height; ++y)
        texels.insert(texels.end(), TexelRow(locked, y), TexelRow(locked, y) + desc.Width);
    surface->UnlockRect();
    return texels;
}

// Writes width x height texels, row by row; false when the surface cannot
// be locked.
inline bool WriteTexels(IDirect3DSurface9* surface, const std::vector<uint32_t>& texels)
{
    D3DSURFACE_DESC desc;
    surface->GetDesc(&desc);
    D3DLOCKED_RECT locked;
    if (!surface->LockRect(&locked, nullptr, 0))
        return false;
    for (uint32_t y = 0; y < desc.Height; ++y)
        for (uint32_t x = 0; x < desc.Width; ++x)
            TexelRow(locked, y)[x] = texels[size_t(y) * desc.Width + x];
    surface->UnlockRect();
    return true;
}

}  // namespace xTest
