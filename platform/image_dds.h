#pragma once
// The DDS file layout: the magic, the 124-byte header with its pixel
// format, the kinds of top-level image this code decodes and their sizes.
//
//     xPlatform::xImage::eDdsHeader header;
//     std::memcpy(&header, bytes + 4, sizeof header);
//     auto kind = xPlatform::xImage::Classify(header.format);   // eDdsKind::bc1 for "DXT1"
//     std::vector<uint8_t> file = xPlatform::xImage::WriteDdsBC1(texels, 256, 256);   // a whole ".dds"
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/platform_api.h"

namespace xPlatform::xImage {

// "DDS " read as a little-endian word.
constexpr uint32_t ddsMagic = 0x20534444;

// Header flags, pixel-format flags and caps.
constexpr uint32_t ddsdCaps = 0x1, ddsdHeight = 0x2, ddsdWidth = 0x4, ddsdPixelFormat = 0x1000;
constexpr uint32_t ddsdRequired = ddsdCaps | ddsdHeight | ddsdWidth | ddsdPixelFormat;
constexpr uint32_t ddsdLinearSize = 0x80000;
constexpr uint32_t ddpfAlphaPixels = 0x1, ddpfFourCC = 0x4, ddpfRgb = 0x40;
constexpr uint32_t ddsCapsTexture = 0x1000;
constexpr uint32_t ddsCaps2Cubemap = 0x200, ddsCaps2Volume = 0x200000;

struct eDdsPixelFormat {
    uint32_t size;
    uint32_t flags;
    uint32_t fourCC;
    uint32_t rgbBitCount;
    uint32_t redMask, greenMask, blueMask, alphaMask;
};

struct eDdsHeader {
    uint32_t size;
    uint32_t flags;
    uint32_t height;
    uint32_t width;
    uint32_t pitchOrLinearSize;
    uint32_t depth;
    uint32_t mipMapCount;
    uint32_t reserved1[11];
    eDdsPixelFormat format;
    uint32_t caps, caps2, caps3, caps4;
    uint32_t reserved2;
};
static_assert(sizeof(eDdsHeader) == 124);

// The top-level image kinds that have a decoder.
enum class eDdsKind { none, a8r8g8b8, x8r8g8b8, bc1, bc2, bc3 };

PLATFORM_API eDdsKind Classify(const eDdsPixelFormat& format);
// The bytes of a top-level image of the kind and size.
PLATFORM_API size_t DdsImageBytes(eDdsKind kind, uint32_t width, uint32_t height);
// Decodes the top-level image (DdsImageBytes bytes) into width x height
// texels 0xAARRGGBB; false for eDdsKind::none.
PLATFORM_API bool DecodeDds(eDdsKind kind, const uint8_t* bytes, uint32_t width, uint32_t height,
                            uint32_t* texels);

// A whole ".dds" file of one "DXT1" image without mip levels: the magic,
// the header and the BC1 blocks encoded from width x height texels
// 0xAARRGGBB, top row first (texels past an edge repeat the edge).
PLATFORM_API std::vector<uint8_t> WriteDdsBC1(const uint32_t* texels, uint32_t width, uint32_t height);

}  // namespace xPlatform::xImage
