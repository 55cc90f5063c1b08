// The rules of the block-compressed formats, once for every reader.
#include "platform/image_blocks.h"

#include <algorithm>
#include <cstring>

namespace xPlatform::xImage {
namespace {

// Building the value from single bytes, low byte first, lets the block start at any address and
// gives the same result on any byte order.
uint16_t Word(const uint8_t* bytes)
{
    return uint16_t(bytes[0] | bytes[1] << 8);
}

// An endpoint's channels widened to 8 bits by repeating their high bits.
void Expand(uint16_t c, uint8_t* rgba)
{
    const int r = c >> 11, g = (c >> 5) & 0x3F, b = c & 0x1F;
    // The division brings the high bits down into the empty low ones, so the full range is
    // reached: red 31 gives 248 + 7 = 255, red 16 gives 128 + 4 = 132.
    rgba[0] = uint8_t(r * 8 + r / 4);
    rgba[1] = uint8_t(g * 4 + g / 16);
    rgba[2] = uint8_t(b * 8 + b / 4);
    rgba[3] = 255;
}

// The result has alpha in the top byte, then red, green and blue; the masks in DecodeInto and the
// shifts passed to Channel depend on this order.
uint32_t Texel(const uint8_t* rgba)
{
    return uint32_t(rgba[3]) << 24 | uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
}

// The colour block's four colours as texels.
void Colours(const uint8_t* block, uint32_t* colours, bool fourColours)
{
    uint8_t palette[16];
    ColorPalette(block, palette, fourColours);
    for (int i = 0; i < 4; ++i)
        colours[i] = Texel(palette + 4 * i);
}

uint32_t Word32(const uint8_t* bytes)
{
    // The copy avoids an unaligned read but takes the machine's byte order, so the index bits come
    // out right on a little-endian processor.
    uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}

// One block's texels written into the image at (x, y) with the given row
// length, rows and columns cut at the image's edge. Texel i of the block
// is (colour index bits 2i of colourBits, alpha from the callback).
template <class Alpha>
void WriteBlock(const uint32_t* colours, uint32_t colourBits, Alpha alpha, uint32_t* at, uint32_t stride,
                uint32_t columns, uint32_t rows)
{
    for (uint32_t y = 0; y < rows; ++y, at += stride)
        for (uint32_t x = 0; x < columns; ++x) {
            // Indices count along full rows of four even when the block is cut at the edge: x = 1,
            // y = 2 is texel 9, whose colour index sits in bits 18 and 19.
            const uint32_t i = 4 * y + x;
            at[x] = alpha(i, colours[(colourBits >> (2 * i)) & 3]);
        }
}

// Decodes one block into the image at `at`.
void DecodeInto(eBlockFormat format, const uint8_t* block, uint32_t* at, uint32_t stride, uint32_t columns,
                uint32_t rows)
{
    uint32_t colours[4];
    if (format == eBlockFormat::bc1) {
        // Passing false lets the order of the two endpoints choose the mode, so the fourth colour
        // may be transparent black; the callback below therefore keeps the palette's alpha.
        Colours(block, colours, false);
        WriteBlock(colours, Word32(block + 4), [](uint32_t, uint32_t t) { return t; }, at, stride, columns, rows);
        return;
    }
    // The alpha half comes first, then a colour block in four-colour mode.
    Colours(block + 8, colours, true);
    const uint32_t colourBits = Word32(block + 12);
    if (format == eBlockFormat::bc2) {
        uint64_t nibbles;
        std::memcpy(&nibbles, block, 8);
        WriteBlock(
            colours, colourBits,
            [nibbles](uint32_t i, uint32_t t) {
                // Multiplying by 17 repeats the nibble in both halves of the byte: 15 becomes 255
                // and 8 becomes 136.
                return (t & 0x00FFFFFF) | uint32_t(((nibbles >> (4 * i)) & 0xF) * 17) << 24;
            },
            at, stride, columns, rows);
        return;
    }
    uint8_t alphas[8];
    AlphaPalette(block, alphas);
    // Only six bytes are copied in, sixteen indices of 3 bits, so the upper two bytes must already
    // be zero.
    uint64_t indices = 0;
    std::memcpy(&indices, block + 2, 6);
    uint32_t shifted[8];
    for (int a = 0; a < 8; ++a)
        shifted[a] = uint32_t(alphas[a]) << 24;
    WriteBlock(
        colours, colourBits,
        [indices, &shifted](uint32_t i, uint32_t t) { return (t & 0x00FFFFFF) | shifted[(indices >> (3 * i)) & 7]; },
        at, stride, columns, rows);
}

}  // namespace

int BlockBytes(eBlockFormat format)
{
    return format == eBlockFormat::bc1 ? 8 : 16;
}

size_t ImageBytes(eBlockFormat format, uint32_t width, uint32_t height)
{
    // Partial blocks count as whole ones: 5 by 5 texels need 2 by 2 blocks, 32 bytes in bc1 and 64
    // in the others. The first cast makes the product size_t wide.
    return size_t((width + 3) / 4) * ((height + 3) / 4) * size_t(BlockBytes(format));
}

void ColorPalette(const uint8_t* block, uint8_t* palette, bool fourColours)
{
    const uint16_t c0 = Word(block), c1 = Word(block + 2);
    Expand(c0, palette);
    Expand(c1, palette + 4);
    for (int k = 0; k < 3; ++k) {
        const int a = palette[k], b = palette[4 + k];
        // The packed words are compared, not the widened channels. With channel values 255 and 0
        // the four-colour mode adds 170 and 85; the other mode adds the midpoint 127 and black.
        if (fourColours || c0 > c1) {
            palette[8 + k] = uint8_t((2 * a + b) / 3);
            palette[12 + k] = uint8_t((a + 2 * b) / 3);
        } else {
            palette[8 + k] = uint8_t((a + b) / 2);
            palette[12 + k] = 0;
        }
    }
    palette[11] = 255;
    palette[15] = (fourColours || c0 > c1) ? 255 : 0;
}

void AlphaPalette(const uint8_t* block, uint8_t* palette)
{
    const int a0 = block[0], a1 = block[1];
    palette[0] = uint8_t(a0);
    palette[1] = uint8_t(a1);
    // Equal endpoints take the second branch. For 255 and 0 the first step here is 6 * 255 / 7 =
    // 218; for 0 and 255 the other branch gives 51, 102, 153 and 204, then the fixed 0 and 255.
    if (a0 > a1) {
        for (int i = 1; i <= 6; ++i)
            palette[1 + i] = uint8_t(((7 - i) * a0 + i * a1) / 7);
    } else {
        for (int i = 1; i <= 4; ++i)
            palette[1 + i] = uint8_t(((5 - i) * a0 + i * a1) / 5);
        palette[6] = 0;
        palette[7] = 255;
    }
}

void AlphaIndices(const uint8_t* block, uint8_t* indices)
{
    // Eight 3-bit indices fill exactly three bytes, so no index straddles the two halves and
    // 32-bit arithmetic is enough.
    for (int half = 0; half < 2; ++half) {
        const uint8_t* bytes = block + 2 + 3 * half;
        const uint32_t bits = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16;
        for (int i = 0; i < 8; ++i)
            indices[8 * half + i] = uint8_t((bits >> (3 * i)) & 7);
    }
}

void DecodeBlock(eBlockFormat format, const uint8_t* block, uint32_t* texels)
{
    DecodeInto(format, block, texels, 4, 4, 4);
}

// The input must hold ImageBytes bytes, since the read position moves on by a whole block even
// where the image's edge cuts it. A zero width or height reads and writes nothing.
void DecodeBlocks(eBlockFormat format, const uint8_t* bytes, uint32_t width, uint32_t height, uint32_t* texels)
{
    const int step = BlockBytes(format);
    for (uint32_t by = 0; by < height; by += 4) {
        const uint32_t rows = std::min<uint32_t>(4, height - by);
        for (uint32_t bx = 0; bx < width; bx += 4, bytes += step)
            DecodeInto(format, bytes, texels + size_t(by) * width + bx, width, std::min<uint32_t>(4, width - bx),
                       rows);
    }
}

namespace {

uint16_t Pack565(int r, int g, int b)
{
    // Adding 127 before dividing rounds to the nearest step: 128 in red gives 4095 / 255 = 16.
    return uint16_t((r * 31 + 127) / 255 << 11 | (g * 63 + 127) / 255 << 5 | (b * 31 + 127) / 255);
}

int Channel(uint32_t texel, int shift)
{
    return int((texel >> shift) & 0xFF);
}

}  // namespace

// Takes the corners of the texels' colour box as endpoints, then gives each texel the nearest
// palette entry. Alpha is ignored.
void EncodeBC1Block(const uint32_t* texels, uint8_t* block)
{
    // The bounds start inside out so that the first texel sets both.
    int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
    double mean[3] = {0, 0, 0};
    for (int i = 0; i < 16; ++i)
        for (int k = 0; k < 3; ++k) {
            const int c = Channel(texels[i], 16 - 8 * k);
            low[k] = std::min(low[k], c);
            high[k] = std::max(high[k], c);
            mean[k] += c / 16.0;
        }
    // Green and blue run against red where they vary oppositely: the
    // endpoints take the other corners of the box for that channel.
    for (int k = 1; k < 3; ++k) {
        double covariance = 0;
        for (int i = 0; i < 16; ++i)
            covariance += (Channel(texels[i], 16) - mean[0]) * (Channel(texels[i], 16 - 8 * k) - mean[k]);
        // Only the sign matters, so the sum is not normalised. If green falls from 255 to 0 while
        // red rises from 0 to 255, the swap yields the endpoints (255, 0) and (0, 255) instead of
        // (255, 255) and (0, 0).
        if (covariance < 0)
            std::swap(low[k], high[k]);
    }
    uint16_t c0 = Pack565(high[0], high[1], high[2]);
    uint16_t c1 = Pack565(low[0], low[1], low[2]);
    // A bc1 decoder uses four colours only when the first endpoint is larger. The swap has to come
    // before the palette is built, because the indices refer to the final order.
    if (c0 < c1)
        std::swap(c0, c1);
    block[0] = uint8_t(c0);
    block[1] = uint8_t(c0 >> 8);
    block[2] = uint8_t(c1);
    block[3] = uint8_t(c1 >> 8);
    uint8_t palette[16];
    // Building the palette from the packed endpoints measures distances against the colours a
    // decoder will produce, rounding included.
    ColorPalette(block, palette, true);
    uint32_t indices = 0;
    // Equal endpoints put the decoder in its other mode, where index 3 is transparent; leaving
    // every index at 0 selects the first endpoint and stays opaque.
    if (c0 != c1) {
        for (int i = 0; i < 16; ++i) {
            int best = 0, bestDistance = 1 << 30;
            for (int p = 0; p < 4; ++p) {
                int distance = 0;
                for (int k = 0; k < 3; ++k) {
                    const int d = Channel(texels[i], 16 - 8 * k) - palette[4 * p + k];
                    distance += d * d;
                }
                // On a tie the lower index stays.
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = p;
                }
            }
            indices |= uint32_t(best) << (2 * i);
        }
    }
    for (int i = 0; i < 4; ++i)
        block[4 + i] = uint8_t(indices >> (8 * i));
}

void EncodeBC1(const uint32_t* texels, uint32_t width, uint32_t height, uint8_t* bytes)
{
    uint32_t block[16];
    for (uint32_t by = 0; by < height; by += 4)
        for (uint32_t bx = 0; bx < width; bx += 4, bytes += 8) {
            for (uint32_t y = 0; y < 4; ++y)
                for (uint32_t x = 0; x < 4; ++x) {
                    // Blocks over the edge repeat the last column or row: at width 6 the second
                    // block reads columns 4, 5, 5, 5. The subtraction cannot wrap, as the loops do
                    // not run for a zero size.
                    const uint32_t sx = std::min(bx + x, width - 1), sy = std::min(by + y, height - 1);
                    block[4 * y + x] = texels[size_t(sy) * width + sx];
                }
            EncodeBC1Block(block, bytes);
        }
}

}  // namespace xPlatform::xImage
