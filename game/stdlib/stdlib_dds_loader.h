#pragma once
// DDS images read into bitmaps on the processor, without a device: the
// top-level image of A8R8G8B8, X8R8G8B8, DXT1, DXT2/DXT3 and DXT4/DXT5
// files, as 0xAARRGGBB pixels.
//
//     StdLib::DDSLoader dds;
//     StdLib::RAWBitmap image;
//     if (!image.LoadFile("interface/cursor/mcursors.dds", &dds)) ...   // the reason is logged
//
// A refused file writes one of "This is not a DDS file.", "This DDS file
// is not valid.", "This DDS file is not supported." or "Cannot load
// cubemap!" to the error stream. Sides of 1 ... 16384 are accepted, and
// only when the stream holds the image's bytes.
#include <cstdint>

#include "game/game_api.h"
#include "game/stdlib/stdlib_raw_bitmap.h"

namespace StdLib {

class GAME_API DDSLoader : public IRAWLoader {
public:
    bool Load(IStreamIn& stream, RAWBitmap& bitmap) override;
};

// The block rules (in the platform's image code, shared with the device's
// loader). The four colours of an 8-byte colour block, bytes red, green,
// blue, alpha each.
GAME_API void DXTColorPalette(const uint8_t* block, uint8_t* palette);
// The eight alphas of an 8-byte interpolated alpha block.
GAME_API void DXTAlphaPalette(const uint8_t* block, uint8_t* palette);
// Its sixteen 3-bit indices, pixel by pixel.
GAME_API void DXTAlphaIndices(const uint8_t* block, uint8_t* indices);

} // namespace StdLib
