#pragma once
// Texels of device surfaces as ARGB words, whatever the format: the
// 16-bit formats hold two bytes a texel, the other uncompressed ones four,
// block formats a row of blocks a pitch. Reading widens 16-bit texels,
// decodes blocks and makes formats without alpha opaque; writing narrows
// and encodes.
#include <cstdint>
#include <vector>

#include "base/fpu.h"
#include "platform/render_device.h"
#include "render/render_api.h"

namespace xRender::xInternal {

// Floating-point exception debugging off for the scope, as around every
// conversion of texels.
struct eFpuQuiet {
    eFpuQuiet() { xFpu::Debug(false); }
    ~eFpuQuiet() { xFpu::Debug(true); }
    eFpuQuiet(const eFpuQuiet&) = delete;
    eFpuQuiet& operator=(const eFpuQuiet&) = delete;
};

// True for D3DFMT_DXT1 to D3DFMT_DXT5.
RENDER_LOCAL bool BlockFormat(D3DFORMAT format);

// The surface's texels, rows without padding; false when it cannot be
// locked.
RENDER_LOCAL bool ReadTexels(IDirect3DSurface9* surface, std::vector<uint32_t>* texels, D3DSURFACE_DESC* desc);
// Width x height texels (the surface's size) into the surface; false when
// it cannot be locked.
RENDER_LOCAL bool WriteTexels(IDirect3DSurface9* surface, const uint32_t* texels);
// The whole source into the whole target without filtering: the part both
// cover is copied, converted between formats; false when either cannot be
// locked.
RENDER_LOCAL bool LoadSurface(IDirect3DSurface9* target, IDirect3DSurface9* source);

// One level of ARGB texels (pitches in bytes) into the next with a 2 x 2
// box: the target is max(w/2, 1) x max(h/2, 1).
RENDER_LOCAL void BoxDown(const uint8_t* source, int32_t sourcePitch, uint32_t width, uint32_t height,
                          uint8_t* target, int32_t targetPitch);

}  // namespace xRender::xInternal
