// Device formats, format flags and channel masks.
#include "render/surface/surface_format.h"

#include <bit>

#include "render/device/screen.h"

namespace xRender {

// Translates between the engine's flags word and the device formats, and describes where the
// channels of a format lie. The two directions are not inverses: FlagsFromDXFormat gives R5G6B5 as
// SF_OPAQUE, which leads back to A8R8G8B8, and a DXT format as SF_DXT, whose empty kind leads to
// D3DFMT_UNKNOWN. SF_SCREEN is tested first and overrides the kind.
D3DFORMAT DXFormatFromFlags(uint16_t flags)
{
    if (flags & SF_SCREEN) {
        // Before the screen has a mode, the format of a headless screen.
        const D3DFORMAT back = screen.PresentParameters().BackBufferFormat;
        return back == D3DFMT_UNKNOWN ? D3DFMT_A8R8G8B8 : back;
    }
    switch (flags & SF_KIND_MASK) {
    case SF_ONE_BIT_ALPHA:
        return flags & SF_16BIT ? D3DFMT_A1R5G5B5 : D3DFMT_A8R8G8B8;
    case SF_ALPHA:
        // SF_ALPHA with SF_16BIT, 0x82, gives A4R4G4B4.
        return flags & SF_16BIT ? D3DFMT_A4R4G4B4 : D3DFMT_A8R8G8B8;
    case SF_OPAQUE:
        return D3DFMT_A8R8G8B8;
    case SF_COMPRESSED_KIND:
    case SF_COMPRESSED_KIND_2:
        return D3DFMT_DXT3;
    default:
        return D3DFMT_UNKNOWN;
    }
}

uint16_t FlagsFromDXFormat(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_DXT1: case D3DFMT_DXT2: case D3DFMT_DXT3: case D3DFMT_DXT4: case D3DFMT_DXT5:
        return SF_DXT;
    case D3DFMT_A8R8G8B8: case D3DFMT_A4R4G4B4: case D3DFMT_D15S1: case D3DFMT_D24S8:
        return SF_ALPHA;
    case D3DFMT_X8R8G8B8: case D3DFMT_R5G6B5: case D3DFMT_R16F: case D3DFMT_R32F:
        return SF_OPAQUE;
    case D3DFMT_A1R5G5B5: case D3DFMT_D24X8: case D3DFMT_D16:
        return SF_ONE_BIT_ALPHA;
    default:
        return 0;
    }
}

eRGBAMask MasksFromDXFormat(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_A8R8G8B8: case D3DFMT_X8R8G8B8:
        return {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    case D3DFMT_R5G6B5:
        return {0xF800, 0x7E0, 0x1F, 0};
    case D3DFMT_X1R5G5B5: case D3DFMT_A1R5G5B5:
        // The unused top bit of X1R5G5B5 is masked as well, so both formats count 16 bits.
        return {0x7C00, 0x3E0, 0x1F, 0x8000};
    case D3DFMT_A4R4G4B4:
        return {0xF00, 0xF0, 0xF, 0xF000};
    default:
        return kDefaultMasks;
    }
}

// For the green mask 0x7E0 of R5G6B5 the shift is 5 and the bit count 6.
eRGBAMaskState MaskStateOf(const eRGBAMask& mask)
{
    const uint32_t m[4] = {mask.r, mask.g, mask.b, mask.a};
    eRGBAMaskState state{};
    for (int i = 0; i < 4; ++i) {
        // countr_zero of 0 would be 32, so an absent channel is given shift 0 explicitly.
        state.shift[i] = m[i] == 0 ? 0 : static_cast<uint8_t>(std::countr_zero(m[i]));
        state.bits[i] = static_cast<uint8_t>(std::popcount(m[i]));
    }
    return state;
}

}  // namespace xRender
