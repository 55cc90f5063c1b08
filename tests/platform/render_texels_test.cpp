// Texel sizes of the device's formats and the conversions between 16-bit
// texels and ARGB words.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/render_texels.h"

namespace {

using namespace xPlatform;

TEST(RenderTexels, SizesAndPitches)
{
    const struct {
        D3DFORMAT format;
        uint32_t bytes;
    } cases[] = {
        {D3DFMT_R5G6B5, 2}, {D3DFMT_X1R5G5B5, 2}, {D3DFMT_A1R5G5B5, 2}, {D3DFMT_A4R4G4B4, 2},
        {D3DFMT_A8R8G8B8, 4}, {D3DFMT_X8R8G8B8, 4}, {D3DFMT_R32F, 4}, {D3DFMT_DXT1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format);
        EXPECT_EQ(TexelBytes(c.format), c.bytes);
        EXPECT_EQ(RowPitch(c.format, 1), 4u);
        EXPECT_EQ(RowPitch(c.format, 3), c.bytes == 2 ? 8u : 12u);
        EXPECT_EQ(RowPitch(c.format, 640), 640 * c.bytes);
    }
}

// Every 16-bit texel widens to the nearest 8-bit value of each channel and
// narrows back to itself; formats without alpha read as opaque.
TEST(RenderTexels, EverySixteenBitTexelSurvivesTheRoundTrip)
{
    const struct {
        D3DFORMAT format;
        uint32_t shifts[4], bits[4];  // red, green, blue, alpha
        uint32_t kept;                // the bits a texel keeps
    } cases[] = {
        {D3DFMT_R5G6B5, {11, 5, 0, 0}, {5, 6, 5, 0}, 0xFFFF},
        {D3DFMT_X1R5G5B5, {10, 5, 0, 0}, {5, 5, 5, 0}, 0x7FFF},
        {D3DFMT_A1R5G5B5, {10, 5, 0, 15}, {5, 5, 5, 1}, 0xFFFF},
        {D3DFMT_A4R4G4B4, {8, 4, 0, 12}, {4, 4, 4, 4}, 0xFFFF},
    };
    constexpr uint32_t kArgb[4] = {16, 8, 0, 24};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format);
        for (uint32_t texel = 0; texel < 0x10000; ++texel) {
            const uint32_t argb = UnpackTexel(c.format, texel);
            for (int i = 0; i < 4; ++i) {
                const uint32_t top = (1u << c.bits[i]) - 1;
                const double exact = c.bits[i] == 0 ? 255.0 : double((texel >> c.shifts[i]) & top) * 255.0 / top;
                ASSERT_LE(std::abs(double((argb >> kArgb[i]) & 0xFF) - exact), 0.5) << std::hex << texel;
            }
            ASSERT_EQ(PackTexel(c.format, argb), texel & c.kept) << std::hex << texel;
        }
        // Narrowing takes the nearest value: red 135 lies nearer 16/31
        // (131.6) than 17/31 (139.8), and nearer 8/15 (136) than 7/15.
        EXPECT_EQ(PackTexel(c.format, 0xFF870000u) >> c.shifts[0] & ((1u << c.bits[0]) - 1), c.bits[0] == 5 ? 16u : 8u);
    }
}

}  // namespace
