#pragma once
// What a surface holds on the device, for debugging displays: its sizes,
// levels, bytes, device format and resource kind.
//
//     xRender::eSurfaceDebugInfo info;
//     surface->GetInfo(&info);
//     printf("%s %d bytes\n", info.Format(), info.bytes);
#include <cstdint>

#include "platform/render_types.h"
#include "render/render_api.h"

namespace xRender {

struct RENDER_API eSurfaceDebugInfo {
    int32_t width = 0;
    int32_t height = 0;
    int32_t dxWidth = 0;
    int32_t dxHeight = 0;
    int32_t levels = 0;
    int32_t bytes = 0;
    D3DFORMAT format = D3DFMT_UNKNOWN;
    D3DRESOURCETYPE type = static_cast<D3DRESOURCETYPE>(0);

    void Clear() { *this = eSurfaceDebugInfo(); }
    // The format is one of D3DFMT_DXT1 to D3DFMT_DXT5.
    bool Compressed() const;
    // 32, 16, 8 or 4 by the format; 0 for one this table does not know.
    int BitsPerPixel() const;
    // The format's name ("A8R8G8B8" ...), "UNKNOWN" for others.
    const char* Format() const;
    // "" for surfaces and textures, "VOLUME", "CUBE"; null for others.
    const char* Type() const;
};

}  // namespace xRender
