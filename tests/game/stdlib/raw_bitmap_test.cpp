/*
 * Exercises an image of 32-bit pixels held in memory: masked fills, wrapped and checked reads,
 * bilinear sampling, resizing, and writing and reading TGA data. The tests load known pixels
 * through one helper and compare exact results, so truncation is part of what they fix. For
 * refused input they also check the size the bitmap is left with.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/stdlib/stdlib_raw_bitmap.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "tests/game/support/log_capture.h"

namespace {

using StdLib::RAWBitmap;

// A bitmap whose pixel (x, y) is the given values row by row.
void Fill(RAWBitmap& bitmap, int width, int height, const std::vector<uint32_t>& pixels)
{
    // A failed assertion leaves only this helper, which is enough to skip the copy below; the
    // calling test runs on.
    ASSERT_TRUE(bitmap.Create(width, height));
    // The copy's length comes from the vector, so it must hold no more than width times height
    // values.
    std::memcpy(bitmap.GetPixels(), pixels.data(), pixels.size() * 4);
}

TEST(RAWBitmap, FillByMask)
{
    RAWBitmap bitmap;
    Fill(bitmap, 2, 1, {0x11223344, 0x55667788});
    // Only the bits set in the mask are taken from the colour. A zero mask changes nothing, and
    // 0xFF000000 replaces the top byte alone, turning 0x11223344 into 0xFF223344.
    bitmap.Fill(0xAABBCCDD, 0);
    EXPECT_EQ(bitmap.GetPixels()[0], 0x11223344u);
    EXPECT_EQ(bitmap.GetPixels()[1], 0x55667788u);
    bitmap.Fill(0xFFFFFFFF, 0xFF000000);
    EXPECT_EQ(bitmap.GetPixels()[0], 0xFF223344u);
    EXPECT_EQ(bitmap.GetPixels()[1], 0xFF667788u);
    bitmap.Fill(0x01020304, 0xFFFFFFFF);
    EXPECT_EQ(bitmap.GetPixels()[1], 0x01020304u);
    bitmap.SwapRedBlue();
    EXPECT_EQ(bitmap.GetPixels()[1], 0x01040302u);
}

TEST(RAWBitmap, CycledAndSafeReads)
{
    RAWBitmap bitmap;
    Fill(bitmap, 2, 2, {1, 2, 3, 4});
    // Coordinates wrap by the size: (2, 0) lands on (0, 0), and (3, 5) on (1, 1), which holds 4.
    EXPECT_EQ(bitmap.GetColorCycled(2, 0), 1u);
    EXPECT_EQ(bitmap.GetColorCycled(3, 5), 4u);
    EXPECT_EQ(bitmap.GetColorSafe(1, 0), 2u);
    // Outside the bitmap the assertion reports (the box answers Cancel
    // headless) and the read answers 0.
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    EXPECT_EQ(bitmap.GetColorSafe(2, 0), 0u);
    EXPECT_EQ(bitmap.GetColorSafe(-1, 0), 0u);
    EXPECT_FALSE(errors.Lines().empty());
    EXPECT_FALSE(bitmap.Create(-1, 4));
    // 2^30 pixels of 4 bytes come to 2^32 bytes, one more than an unsigned 32-bit size can hold.
    EXPECT_FALSE(bitmap.Create(1 << 15, 1 << 15));
    // A refused Create does not leave the earlier 2 x 2 image in place.
    EXPECT_EQ(bitmap.info.width, 0);
}

TEST(RAWBitmap, SampleBilinearTruncatesEachWeight)
{
    RAWBitmap bitmap;
    Fill(bitmap, 2, 1, {0x000000FF, 0x00000000});
    // Half of 255 truncated is 127, then times 1 and 1: two neighbours of
    // each column meet because the second row wraps onto the first.
    EXPECT_EQ(bitmap.SampleBilinear(0.5f, 0.0f) & 0xFF, 127u);
    // At whole coordinates the fractions are zero, so a single pixel gets the full weight and
    // comes back unchanged.
    EXPECT_EQ(bitmap.SampleBilinear(0.0f, 0.0f) & 0xFF, 255u);
    // 255 * 0.3 = 76.5 -> 76, * 0.5 -> 38, twice (rows y0 and y0 + 1 wrap).
    EXPECT_EQ(bitmap.SampleBilinear(0.7f, 0.5f) & 0xFF, 76u);
}

TEST(RAWBitmap, ShrinkAveragesItsBoxes)
{
    RAWBitmap bitmap;
    Fill(bitmap, 3, 3, {10, 20, 30, 40, 50, 60, 70, 80, 91});
    ASSERT_TRUE(bitmap.Shrink(2, 2));
    ASSERT_EQ(bitmap.info.width, 2);
    ASSERT_EQ(bitmap.info.height, 2);
    // Three columns and rows split into runs of 1 and 2, so the boxes differ in size: pixel 0
    // takes one source pixel, pixel 1 two and pixel 3 four, where 281 / 4 truncates to 70.
    EXPECT_EQ(bitmap.GetPixels()[0], 10u);
    EXPECT_EQ(bitmap.GetPixels()[3], (50u + 60 + 80 + 91) / 4);
    EXPECT_EQ(bitmap.GetPixels()[1], (20u + 30) / 2);
}

TEST(RAWBitmap, ResizesThatWouldDivideByZeroAreRefused)
{
    ReportRecorder reports;
    RAWBitmap bitmap;
    Fill(bitmap, 3, 3, std::vector<uint32_t>(9, 7));
    EXPECT_FALSE(bitmap.Enlarge(1, 4));
    EXPECT_FALSE(bitmap.Shrink(0, 2));
    // Unlike a refused Create, a refused resize keeps the old image.
    EXPECT_EQ(bitmap.info.width, 3);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"RAWBitmap(1) : Cannot enlarge a 3 x 3 image to 1 x 4",
                                                      "RAWBitmap(2) : Cannot shrink a 3 x 3 image to 0 x 2"}));
    ASSERT_TRUE(bitmap.Enlarge(5, 5));
    EXPECT_EQ(bitmap.info.width, 5);
    // Index 12 is the centre (2, 2) of the 5 x 5 result; as all source pixels are 7, blending them
    // must give 7 again.
    EXPECT_EQ(bitmap.GetPixels()[12], 7u);
}

// Builds the 18-byte header of an uncompressed true-colour TGA image, with each side stored low
// byte first. It serves both as the expected output of the writer and as the start of the files
// the reader must refuse.
std::vector<uint8_t> TgaHeader(int width, int height, int bits)
{
    std::vector<uint8_t> header(18, 0);
    header[2] = 2;
    header[12] = uint8_t(width);
    header[13] = uint8_t(width >> 8);
    header[14] = uint8_t(height);
    header[15] = uint8_t(height >> 8);
    header[16] = uint8_t(bits);
    header[17] = 0x28;
    return header;
}

TEST(RAWBitmap, TgaRoundTripAndRefusals)
{
    RAWBitmap bitmap;
    Fill(bitmap, 2, 1, {0xFF112233, 0x80445566});
    StdLib::MemoryStreamOut out;
    ASSERT_TRUE(StdLib::SaveTGA(out, bitmap, false));
    const StdLib::ByteArray& bytes = out.GetBuffer();
    ASSERT_EQ(bytes.size(), 18u + 8);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 18), TgaHeader(2, 1, 32));

    StdLib::MemoryStreamIn in;
    in.Attach(bytes);
    RAWBitmap loaded;
    ASSERT_TRUE(StdLib::LoadTGA(in, loaded));
    // The loader exchanges red and blue.
    EXPECT_EQ(loaded.GetPixels()[0], 0xFF332211u);

    struct Case {
        std::vector<uint8_t> bytes;
        const char* what;
    };
    std::vector<uint8_t> short32 = TgaHeader(2, 2, 32);
    // Four pixels of 4 bytes need 16 bytes, so the last one is a single byte short.
    short32.resize(18 + 15);
    std::vector<uint8_t> big = TgaHeader(0x4001, 1, 32);
    // 0xFFFF is -1 when taken as a signed 16-bit number.
    std::vector<uint8_t> negative = TgaHeader(0xFFFF, 1, 32);
    std::vector<uint8_t> bits24 = TgaHeader(1, 1, 24);
    // Four bytes are more than one 24-bit pixel needs, so the refusal cannot come from missing
    // data.
    bits24.resize(18 + 4);
    const Case cases[] = {{short32, "pixels cut short"},
                          {big, "side above 16384"},
                          {negative, "negative side"},
                          {bits24, "24 bits a pixel"},
                          {std::vector<uint8_t>(10, 0), "header cut short"}};
    for (const Case& c : cases) {
        StdLib::MemoryStreamIn stream(int(c.bytes.size()), c.bytes.data());
        RAWBitmap refused;
        EXPECT_FALSE(StdLib::LoadTGA(stream, refused)) << c.what;
        EXPECT_EQ(refused.info.width, 0) << c.what;
    }
}

} // namespace
