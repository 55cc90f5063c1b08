#pragma once
// A surface's format in the engine's compact form: what kind of resource
// backs it and its format flags, with the channel masks of the device
// formats.
//
//     xRender::eSurfaceFormat managed{xRender::ST_MANAGED_TEXTURE, xRender::SF_ALPHA | xRender::SF_MIPMAPS};
//     D3DFORMAT f = xRender::DXFormatFromFlags(managed.flags);   // D3DFMT_A8R8G8B8
#include <cstdint>

#include "platform/render_device.h"
#include "render/render_api.h"

namespace xRender {

// What backs a surface.
enum eSurfaceType : uint8_t {
    ST_IMAGE = 0,             // plain surface in system memory, kept open for drawing
    ST_MANAGED_TEXTURE = 1,
    ST_DYNAMIC_TEXTURE = 2,
    ST_SYSTEM_TEXTURE = 3,    // kept open for drawing
    ST_TARGET_TEXTURE = 4,
    ST_RENDER_TARGET = 8,
    ST_DEPTH_STENCIL = 9,
    ST_NONE = 255,            // default-constructed, or a resource of another pool
};

// Format flags: bits 0-3 the kind, then the switches.
enum : uint16_t {
    SF_KIND_MASK = 0xF,
    SF_ONE_BIT_ALPHA = 1,  // depth: without stencil
    SF_ALPHA = 2,          // depth: with stencil
    SF_OPAQUE = 4,
    SF_COMPRESSED_KIND = 5,
    SF_COMPRESSED_KIND_2 = 6,
    SF_MIPMAPS = 0x10,
    SF_SCREEN = 0x20,
    SF_16BIT = 0x80,
    SF_NO_QUALITY = 0x100,
    SF_KEEP_KIND = 0x200,
    SF_DXT = 0x400,
    SF_TRY_TARGET = 0x1000,
};

struct eSurfaceFormat {
    uint8_t type = ST_NONE;
    uint16_t flags = 0;
};

// Masks of the red, green, blue and alpha channels.
struct eRGBAMask {
    uint32_t r, g, b, a;
};

// For red, green, blue and alpha the shift of the mask, then their bit
// counts.
struct eRGBAMaskState {
    uint8_t shift[4];
    uint8_t bits[4];
};

// The device format of a flags word; D3DFMT_UNKNOWN when the kind names
// none. The screen format is the back buffer's of the screen's mode
// (D3DFMT_A8R8G8B8 before the screen has one).
RENDER_API D3DFORMAT DXFormatFromFlags(uint16_t flags);
// The flags of a device format, for a wrapped resource.
RENDER_API uint16_t FlagsFromDXFormat(D3DFORMAT format);
RENDER_API eRGBAMask MasksFromDXFormat(D3DFORMAT format);
RENDER_API eRGBAMaskState MaskStateOf(const eRGBAMask& mask);
// The mask set of a surface whose format is not known.
constexpr eRGBAMask kDefaultMasks{0xFF, 0xFF00, 0xFF0000, 0};

}  // namespace xRender
