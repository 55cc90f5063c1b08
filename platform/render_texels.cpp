// Texel sizes and the conversions between texel formats and ARGB words.
#include "platform/render_texels.h"

#include <cstring>
#include <vector>

namespace xPlatform {

namespace {

// One channel of a packed texel: where it lies and how many bits it has.
struct eChannel {
    // A width of zero marks a channel the format lacks; both conversions test for it, since such a
    // channel has no range to scale.
    uint32_t shift;
    uint32_t bits;
    // The largest value the channel holds: 5 bits give 31, 0 bits give 0.
    uint32_t Top() const { return (1u << bits) - 1; }
};
// Red, green, blue and alpha.
using eChannels = eChannel[4];

constexpr eChannels kR5G6B5 = {{11, 5}, {5, 6}, {0, 5}, {0, 0}};
constexpr eChannels kX1R5G5B5 = {{10, 5}, {5, 5}, {0, 5}, {0, 0}};
constexpr eChannels kA1R5G5B5 = {{10, 5}, {5, 5}, {0, 5}, {15, 1}};
constexpr eChannels kA4R4G4B4 = {{8, 4}, {4, 4}, {0, 4}, {12, 4}};

// The channels of a 16-bit format; null for the others.
const eChannel* Channels(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_R5G6B5: return kR5G6B5;
    case D3DFMT_X1R5G5B5: return kX1R5G5B5;
    case D3DFMT_A1R5G5B5: return kA1R5G5B5;
    case D3DFMT_A4R4G4B4: return kA4R4G4B4;
    default: return nullptr;
    }
}

// Where ARGB holds red, green, blue and alpha.
constexpr uint32_t kArgbShift[4] = {16, 8, 0, 24};

}  // namespace

uint32_t TexelBytes(D3DFORMAT format) { return Channels(format) != nullptr ? 2 : 4; }

// Adding 3 and clearing the low two bits rounds up to a multiple of four: 5 texels of two bytes
// make 10, then 13, then 12.
uint32_t RowPitch(D3DFORMAT format, uint32_t width) { return (width * TexelBytes(format) + 3) & ~3u; }

uint32_t UnpackTexel(D3DFORMAT format, uint32_t texel)
{
    const eChannel* c = Channels(format);
    if (c == nullptr)
        return texel;
    uint32_t argb = 0;
    for (int i = 0; i < 4; ++i) {
        // Without a channel (alpha of the opaque formats) a texel reads 255.
        const uint32_t top = c[i].Top();
        // Adding half of top before the division rounds to the nearest value: a 5-bit 16 becomes
        // (16 * 255 + 15) / 31 = 132. The zero test also keeps the division from a zero divisor.
        const uint32_t value = top == 0 ? 255 : (((texel >> c[i].shift) & top) * 255 + top / 2) / top;
        argb |= value << kArgbShift[i];
    }
    return argb;
}

uint32_t PackTexel(D3DFORMAT format, uint32_t argb)
{
    const eChannel* c = Channels(format);
    // A four-byte format starts as the whole word and skips the loop; a 16-bit one starts empty
    // because its channels are ORed in.
    uint32_t texel = c == nullptr ? argb : 0;
    // The 127 rounds to nearest: red 0x80 in R5G6B5 becomes (128 * 31 + 127) / 255 = 16, shifted
    // to 0x8000. Alpha is dropped where the format has no bits for it.
    for (int i = 0; c != nullptr && i < 4; ++i)
        if (c[i].bits != 0)
            texel |= ((((argb >> kArgbShift[i]) & 0xFF) * c[i].Top() + 127) / 255) << c[i].shift;
    return texel;
}

void ReadTexelRow(D3DFORMAT format, const uint8_t* bits, uint32_t count, uint32_t* argb)
{
    if (TexelBytes(format) == 4) {
        std::memcpy(argb, bits, size_t(count) * 4);
        return;
    }
    for (uint32_t x = 0; x < count; ++x) {
        uint16_t texel;
        // Copying bytes rather than casting the pointer lets a row start at any address, odd ones
        // included.
        std::memcpy(&texel, bits + size_t(x) * 2, 2);
        argb[x] = UnpackTexel(format, texel);
    }
}

void WriteTexelRow(D3DFORMAT format, const uint32_t* argb, uint32_t count, uint8_t* bits)
{
    if (TexelBytes(format) == 4) {
        std::memcpy(bits, argb, size_t(count) * 4);
        return;
    }
    for (uint32_t x = 0; x < count; ++x) {
        const auto texel = static_cast<uint16_t>(PackTexel(format, argb[x]));
        std::memcpy(bits + size_t(x) * 2, &texel, 2);
    }
}

void ConvertTexels(D3DFORMAT from, const uint8_t* in, int32_t inPitch, D3DFORMAT to, uint8_t* out, int32_t outPitch,
                   uint32_t width, uint32_t height)
{
    // Two different four-byte formats also copy unchanged, as unpacking and packing would leave
    // their words alone. Copying width texels and not the pitch leaves row padding untouched and
    // lets the pitches differ.
    if (from == to || (TexelBytes(from) == 4 && TexelBytes(to) == 4)) {
        for (uint32_t y = 0; y < height; ++y)
            std::memcpy(out + size_t(y) * outPitch, in + size_t(y) * inPitch, size_t(width) * TexelBytes(from));
        return;
    }
    // One row of ARGB words serves every row in turn, so the extra memory grows with the width and
    // not the height.
    std::vector<uint32_t> row(width);
    for (uint32_t y = 0; y < height; ++y) {
        ReadTexelRow(from, in + size_t(y) * inPitch, width, row.data());
        WriteTexelRow(to, row.data(), width, out + size_t(y) * outPitch);
    }
}

}  // namespace xPlatform
