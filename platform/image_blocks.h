#pragma once
// The block-compressed texel formats (BC1, BC2, BC3: "DXT1" to "DXT5"): the
// palette and index rules of one 4 x 4 block, the decoding of whole images
// and the BC1 encoding of a block. Texels are 32-bit values 0xAARRGGBB.
//
//     uint8_t palette[16];
//     xPlatform::xImage::ColorPalette(block, palette);   // four colours, bytes r, g, b, a
//     xPlatform::xImage::DecodeBlocks(xPlatform::xImage::eBlockFormat::bc1, bytes, 64, 64, texels);
#include <cstddef>
#include <cstdint>

#include "platform/platform_api.h"

namespace xPlatform::xImage {

enum class eBlockFormat { bc1, bc2, bc3 };

// Bytes of one block: 8 for BC1, 16 for the formats with alpha.
PLATFORM_API int BlockBytes(eBlockFormat format);
// Bytes of a whole image of that size: its blocks, partial ones at the
// right and bottom edges counted whole.
PLATFORM_API size_t ImageBytes(eBlockFormat format, uint32_t width, uint32_t height);

// The four colours of an 8-byte colour block, four bytes each (red, green,
// blue, alpha). With the endpoints c0 > c1 (or always, when fourColours)
// colours 2 and 3 lie at a third and two thirds; otherwise colour 2 is the
// mean and colour 3 transparent black.
PLATFORM_API void ColorPalette(const uint8_t* block, uint8_t* palette, bool fourColours = false);
// The eight alphas of an 8-byte interpolated alpha block.
PLATFORM_API void AlphaPalette(const uint8_t* block, uint8_t* palette);
// The sixteen 3-bit alpha indices of an 8-byte interpolated alpha block.
PLATFORM_API void AlphaIndices(const uint8_t* block, uint8_t* indices);

// Decodes one block into 16 texels, row by row.
PLATFORM_API void DecodeBlock(eBlockFormat format, const uint8_t* block, uint32_t* texels);
// Decodes a whole image of ImageBytes bytes into width x height texels,
// row by row without padding.
PLATFORM_API void DecodeBlocks(eBlockFormat format, const uint8_t* bytes, uint32_t width, uint32_t height,
                               uint32_t* texels);

// Encodes 16 texels into a BC1 block in four-colour mode: the endpoints
// span the colours' range along the diagonal of their bounding box that
// follows how the channels vary together.
PLATFORM_API void EncodeBC1Block(const uint32_t* texels, uint8_t* block);
// Encodes a width x height image into BC1 blocks (ImageBytes bytes); texels
// past an edge repeat the edge.
PLATFORM_API void EncodeBC1(const uint32_t* texels, uint32_t width, uint32_t height, uint8_t* bytes);

}  // namespace xPlatform::xImage
