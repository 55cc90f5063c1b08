// The DDS pixel formats this code reads, and their decoders.
#include "platform/image_dds.h"

#include <cstring>

#include "platform/image_blocks.h"

namespace xPlatform::xImage {
namespace {

// Packs four characters with the first in the lowest byte, as the code lies in the file: "DXT1"
// gives 0x31545844. The casts through uint8_t keep a negative char from spreading its sign over
// the higher bytes, and constexpr lets the results serve as case labels.
constexpr uint32_t FourCC(char a, char b, char c, char d)
{
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 | uint32_t(uint8_t(d)) << 24;
}

// Only for the three block kinds: whatever is neither bc1 nor bc2 comes out as bc3, so callers
// must handle none and the uncompressed kinds first.
eBlockFormat Blocks(eDdsKind kind)
{
    return kind == eDdsKind::bc1 ? eBlockFormat::bc1 : kind == eDdsKind::bc2 ? eBlockFormat::bc2 : eBlockFormat::bc3;
}

}  // namespace

eDdsKind Classify(const eDdsPixelFormat& format)
{
    // The four-character code takes precedence: with the flag set, an unknown code ends in none
    // and the masks are not looked at.
    if (format.flags & ddpfFourCC) {
        switch (format.fourCC) {
        case FourCC('D', 'X', 'T', '1'): return eDdsKind::bc1;
        case FourCC('D', 'X', 'T', '2'):
        case FourCC('D', 'X', 'T', '3'): return eDdsKind::bc2;
        case FourCC('D', 'X', 'T', '4'):
        case FourCC('D', 'X', 'T', '5'): return eDdsKind::bc3;
        default: return eDdsKind::none;
        }
    }
    const bool rgb32 = (format.flags & ddpfRgb) && format.rgbBitCount == 32 && format.redMask == 0x00FF0000 &&
                       format.greenMask == 0x0000FF00 && format.blueMask == 0x000000FF;
    if (!rgb32)
        return eDdsKind::none;
    // Alpha counts only when both the flag and the mask declare it; otherwise the top byte is
    // treated as unused and DecodeDds fills it with 0xFF.
    return (format.flags & ddpfAlphaPixels) && format.alphaMask == 0xFF000000 ? eDdsKind::a8r8g8b8
                                                                              : eDdsKind::x8r8g8b8;
}

size_t DdsImageBytes(eDdsKind kind, uint32_t width, uint32_t height)
{
    switch (kind) {
    case eDdsKind::none: return 0;
    case eDdsKind::a8r8g8b8:
    case eDdsKind::x8r8g8b8: return size_t(width) * height * 4;
    default: return ImageBytes(Blocks(kind), width, height);
    }
}

bool DecodeDds(eDdsKind kind, const uint8_t* bytes, uint32_t width, uint32_t height, uint32_t* texels)
{
    // Widened before multiplying, so the product is not cut to 32 bits where size_t is 64 bits
    // wide.
    const size_t count = size_t(width) * height;
    switch (kind) {
    case eDdsKind::none: return false;
    case eDdsKind::a8r8g8b8: std::memcpy(texels, bytes, count * 4); return true;
    case eDdsKind::x8r8g8b8:
        std::memcpy(texels, bytes, count * 4);
        for (size_t i = 0; i < count; ++i)
            texels[i] |= 0xFF000000u;
        return true;
    default: DecodeBlocks(Blocks(kind), bytes, width, height, texels); return true;
    }
}

std::vector<uint8_t> WriteDdsBC1(const uint32_t* texels, uint32_t width, uint32_t height)
{
    eDdsHeader header{};
    header.size = sizeof header;
    header.flags = ddsdRequired | ddsdLinearSize;
    header.width = width;
    header.height = height;
    header.mipMapCount = 1;
    header.pitchOrLinearSize = uint32_t(ImageBytes(eBlockFormat::bc1, width, height));
    header.format.size = sizeof header.format;
    header.format.flags = ddpfFourCC;
    header.format.fourCC = FourCC('D', 'X', 'T', '1');
    header.caps = ddsCapsTexture;
    // The size covers magic, header and blocks: 256 x 256 texels make 64 x 64 blocks of 8 bytes,
    // so 4 + 124 + 32768 = 32896 bytes.
    std::vector<uint8_t> file(4 + sizeof header + header.pitchOrLinearSize);
    std::memcpy(file.data(), &ddsMagic, 4);
    std::memcpy(file.data() + 4, &header, sizeof header);
    EncodeBC1(texels, width, height, file.data() + 4 + sizeof header);
    return file;
}

}  // namespace xPlatform::xImage
