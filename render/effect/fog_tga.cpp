// The fog map's TGA form.
#include "render/effect/internal/fog_tga.h"

#include <algorithm>

namespace xRender::xFog::xInternal {
namespace {

// Turns a fog map into the bytes of an uncompressed grey TGA and back. Encoding fills a few fields
// of a zeroed header and appends the texels as they lie; decoding checks the header and the length
// before it touches the map, then stores the rows bottom first whichever order the file uses.
constexpr size_t kHeader = 18;
constexpr uint8_t kTrueColor = 2;
constexpr uint8_t kGrey = 3;
// Descriptor bit 5: the first row stored is the top one.
constexpr uint8_t kTopFirst = 0x20;

// Low byte first on any host: the bytes 0 and 2 give 512.
uint16_t Word(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

}  // namespace

std::vector<uint8_t> EncodeTga(const eFogmap& map)
{
    // Sized once: the header, then the texels.
    std::vector<uint8_t> out(kHeader + map.texels.size(), 0);
    out[2] = kGrey;
    out[12] = uint8_t(map.width);
    out[13] = uint8_t(map.width >> 8);
    out[14] = uint8_t(map.height);
    out[15] = uint8_t(map.height >> 8);
    out[16] = 8;
    std::copy(map.texels.begin(), map.texels.end(), out.begin() + std::ptrdiff_t(kHeader));
    return out;
}

bool DecodeTga(const uint8_t* data, size_t size, eFogmap& map)
{
    if (size < kHeader)
        return false;
    const size_t idLength = data[0];
    const uint8_t colorMap = data[1], type = data[2];
    const int32_t width = Word(data + 12), height = Word(data + 14);
    const int bits = data[16];
    const bool topFirst = (data[17] & kTopFirst) != 0;
    if (colorMap != 0 || width < 1 || height < 1 || width > eFogmap::kMaxSide || height > eFogmap::kMaxSide)
        return false;
    size_t bytes = 0;
    if (type == kGrey && bits == 8)
        bytes = 1;
    else if (type == kTrueColor && (bits == 24 || bits == 32))
        bytes = size_t(bits) / 8;
    else
        return false;
    const size_t texels = size_t(width) * size_t(height);
    // Dividing the bytes that are left, rather than multiplying the texels, cannot overflow, and
    // testing idLength first keeps the subtraction from wrapping below zero.
    if (size - kHeader < idLength || (size - kHeader - idLength) / bytes < texels)
        return false;
    const uint8_t* pixels = data + kHeader + idLength;
    map.width = width;
    map.height = height;
    map.texels.assign(texels, 0);
    for (int32_t row = 0; row < height; ++row) {
        // With four rows stored top first, row 0 of the file goes to row 3 of the map.
        const int32_t to = topFirst ? height - 1 - row : row;
        for (int32_t x = 0; x < width; ++x)
            map.texels[size_t(to) * size_t(width) + size_t(x)] =
                pixels[(size_t(row) * size_t(width) + size_t(x)) * bytes];
    }
    return true;
}

}  // namespace xRender::xFog::xInternal
