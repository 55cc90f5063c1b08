/*
 * Builds small DDS files in memory and checks what the loader makes of them: the reason it logs
 * when it refuses one, and the pixels it decodes otherwise. Whole files go through Load, which
 * runs the loader on a memory stream and collects its error lines. The palette and index functions
 * for compressed blocks are also called directly, so a wrong pixel can be traced to one step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/stdlib/stdlib_dds_loader.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "tests/game/support/dds_bytes.h"
#include "tests/game/support/log_capture.h"

namespace {

// Loads the bytes; the error lines' texts after their "] " go to messages.
bool Load(const std::vector<uint8_t>& bytes, StdLib::RAWBitmap& bitmap, std::vector<std::string>* messages)
{
    // The capture has to be in place before the loader runs, since the refusal reason is read back
    // from the error log.
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    StdLib::MemoryStreamIn in(int(bytes.size()), bytes.data());
    StdLib::DDSLoader loader;
    const bool loaded = loader.Load(in, bitmap);
    // The text starts 4 characters after the start of "()] ", and the length leaves out those 4
    // and the line break's 2. For "X()] Bad\r\n" the mark is at 1 and the size is 10, so 3
    // characters from position 5 give "Bad". Messages are appended, so a caller that compares them
    // starts with an empty list.
    for (const std::string& line : errors.Lines())
        messages->push_back(line.substr(line.find("()] ") + 4, line.size() - line.find("()] ") - 6));
    return loaded;
}

// A red-to-blue colour block with the given index word.
std::vector<uint8_t> ColourBlock(uint32_t indices)
{
    // The endpoints are 16-bit colours stored low byte first: 0xF800 is full red and 0x001F full
    // blue. Red is the larger number, which selects the mode with four opaque colours. The index
    // word follows, also low byte first, with two bits for each pixel.
    return {0x00, 0xF8, 0x1F, 0x00, uint8_t(indices), uint8_t(indices >> 8), uint8_t(indices >> 16),
            uint8_t(indices >> 24)};
}

TEST(DDSLoader, RefusalsNameTheirReason)
{
    // The fourth byte should be a space. The file is filled up to 200 bytes so that its length is
    // not what gets it refused.
    std::vector<uint8_t> notDds = {'D', 'D', 'S', 'x'};
    notDds.resize(200);
    std::vector<uint8_t> noFormatFlag = DdsBytes(DdsFixture::dxt1, 4, 4, ColourBlock(0));
    noFormatFlag[4 + 4] &= ~0x10;  // flags lose 0x1000 (byte 1 of the word)
    noFormatFlag[4 + 5] &= ~0x10;
    std::vector<uint8_t> tooWide = DdsBytes(DdsFixture::dxt1, 16385, 4, ColourBlock(0));
    // 100 by 100 pixels of 4 bytes need 40000 bytes, and 16 are supplied.
    std::vector<uint8_t> cutShort = DdsBytes(DdsFixture::argb, 100, 100, std::vector<uint8_t>(16, 0));
    struct Case {
        std::vector<uint8_t> bytes;
        const char* message;
    };
    const Case cases[] = {
        {notDds, "This is not a DDS file."},
        {DdsBytes(DdsFixture::dxt1, 4, 4, {}), "This DDS file is not valid."},  // 128 bytes: at its end
        {noFormatFlag, "This DDS file is not valid."},
        {tooWide, "This DDS file is not valid."},
        {cutShort, "This DDS file is not valid."},
        {DdsBytes(DdsFixture::volume, 4, 4, ColourBlock(0)), "This DDS file is not supported."},
        {DdsBytes(DdsFixture::cube, 4, 4, ColourBlock(0)), "Cannot load cubemap!"},
    };
    for (const Case& c : cases) {
        StdLib::RAWBitmap bitmap;
        // A new list for each case, so the comparison also proves that a refusal logs exactly one
        // line.
        std::vector<std::string> messages;
        EXPECT_FALSE(Load(c.bytes, bitmap, &messages)) << c.message;
        EXPECT_EQ(messages, (std::vector<std::string>{c.message}));
        EXPECT_EQ(bitmap.info.width, 0) << c.message;
    }
}

TEST(DDSLoader, DecodesColourAndAlphaBlocks)
{
    // Pixels 0 to 3 take colours 0 to 3, the rest colour 0.
    StdLib::RAWBitmap bitmap;
    std::vector<std::string> messages;
    // 0xE4 is 11 10 01 00 in binary. Read from the low end, two bits at a time, it gives the
    // indices 0, 1, 2, 3.
    ASSERT_TRUE(Load(DdsBytes(DdsFixture::dxt1, 4, 4, ColourBlock(0xE4)), bitmap, &messages));
    const uint32_t* p = bitmap.GetPixels();
    EXPECT_EQ(p[0], 0xFFFF0000u);
    EXPECT_EQ(p[1], 0xFF0000FFu);
    // Colour 2 is two thirds red and one third blue: 170 is 0xAA and 85 is 0x55. Colour 3 has the
    // shares swapped. The pixel word holds alpha in its top byte, then red, green and blue.
    EXPECT_EQ(p[2], 0xFFAA0055u);
    EXPECT_EQ(p[3], 0xFF5500AAu);
    EXPECT_EQ(p[15], 0xFFFF0000u);

    // Alpha 255 to 0 over the 8 steps, indices 0..7 then 0..7 again.
    std::vector<uint8_t> block = {255, 0, 0x88, 0xC6, 0xFA, 0x88, 0xC6, 0xFA};
    const std::vector<uint8_t> colour = ColourBlock(0);
    block.insert(block.end(), colour.begin(), colour.end());
    // A picture of 3 by 5 still takes whole 4 by 4 blocks, one across and two down, so 32 bytes.
    // With a single block of 16 it must be refused.
    ASSERT_TRUE(Load(DdsBytes(DdsFixture::dxt5, 3, 5, std::vector<uint8_t>(block.begin(), block.end())), bitmap,
                     &messages) == false);
    std::vector<uint8_t> two = block;
    two.insert(two.end(), block.begin(), block.end());
    ASSERT_TRUE(Load(DdsBytes(DdsFixture::dxt5, 3, 5, two), bitmap, &messages));
    // Entry 0 and 1 are the endpoints, and the others blend them in sevenths, rounded down: entry
    // 2 is 6 * 255 / 7 = 218.
    const uint8_t alphas[8] = {255, 0, 218, 182, 145, 109, 72, 36};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bitmap.GetPixels()[i] >> 24, alphas[i]) << i;
    // The picture is 3 wide, so the block's fourth column is dropped and pixel 3 of the bitmap is
    // already in the next row.
    EXPECT_EQ(bitmap.GetPixels()[3] >> 24, alphas[4]);  // row 1 begins with block pixel 4
    EXPECT_EQ(bitmap.GetPixels()[3] & 0xFFFFFF, 0xFF0000u);
}

TEST(DDSLoader, BlockRules)
{
    uint8_t palette[16];
    StdLib::DXTColorPalette(ColourBlock(0).data(), palette);
    // The palette is laid out in bytes as red, green, blue, alpha, unlike the bitmap's words.
    EXPECT_EQ(std::vector<uint8_t>(palette, palette + 16),
              (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255, 170, 0, 85, 255, 85, 0, 170, 255}));
    // Equal endpoints: three colours and transparent black.
    const uint8_t equal[8] = {0x1F, 0x00, 0x1F, 0x00, 0, 0, 0, 0};
    StdLib::DXTColorPalette(equal, palette);
    EXPECT_EQ(std::vector<uint8_t>(palette + 8, palette + 16), (std::vector<uint8_t>{0, 0, 255, 255, 0, 0, 0, 0}));

    uint8_t alphas[8];
    const uint8_t down[8] = {255, 0};
    StdLib::DXTAlphaPalette(down, alphas);
    EXPECT_EQ(std::vector<uint8_t>(alphas, alphas + 8), (std::vector<uint8_t>{255, 0, 218, 182, 145, 109, 72, 36}));
    // The first endpoint is not greater than the second, so just four blends lie between them and
    // the last two entries are fixed at 0 and 255.
    const uint8_t same[8] = {100, 100};
    StdLib::DXTAlphaPalette(same, alphas);
    EXPECT_EQ(std::vector<uint8_t>(alphas, alphas + 8), (std::vector<uint8_t>{100, 100, 100, 100, 100, 100, 0, 255}));

    uint8_t indices[16];
    // After the two endpoint bytes come 3-bit indices, low bits first. 0x88, 0xC6, 0xFA form
    // 0xFAC688, which reads as 0 to 7, and the bytes of 0xFF give 7 for the rest.
    const uint8_t block[8] = {0, 0, 0x88, 0xC6, 0xFA, 0xFF, 0xFF, 0xFF};
    StdLib::DXTAlphaIndices(block, indices);
    EXPECT_EQ(std::vector<uint8_t>(indices, indices + 16),
              (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7}));
}

TEST(DDSLoader, ReadsRgbPixelsAsStored)
{
    StdLib::RAWBitmap bitmap;
    std::vector<std::string> messages;
    // The four bytes of a pixel become one word with the first byte lowest: 1, 2, 3, 4 give
    // 0x04030201. The second row follows the first, so the rows are not turned over.
    ASSERT_TRUE(Load(DdsBytes(DdsFixture::argb, 1, 2, {1, 2, 3, 4, 5, 6, 7, 8}), bitmap, &messages));
    EXPECT_EQ(bitmap.GetPixels()[0], 0x04030201u);
    EXPECT_EQ(bitmap.GetPixels()[1], 0x08070605u);
}

} // namespace
