// TGA images written through the repository.
#include <gtest/gtest.h>

#include <string>

#include "io/repository.h"
#include "render/bitmap/bitmap.h"
#include "support/temp_folder.h"

namespace {

TEST(StoreImageTga, WritesTheHeaderThenTheRowsAndRefusesBadSizes)
{
    TempFolder temp;
    // A "//" name is the disk path itself.
    const std::string name = "//" + temp / "grey.tga";
    const unsigned char pixels[6] = {0, 10, 20, 30, 40, 255};
    ASSERT_TRUE(xRender::xBitmap::StoreImageTga(name, 3, 2, 1, pixels));
    const std::string bytes = ReadFileBytes(temp / "grey.tga");
    ASSERT_EQ(bytes.size(), 18u + 6u);
    // Grey image type 3, 3 × 2 at 8 bits, then the rows as given.
    EXPECT_EQ(bytes[2], 3);
    EXPECT_EQ(bytes[12], 3);
    EXPECT_EQ(bytes[13], 0);
    EXPECT_EQ(bytes[14], 2);
    EXPECT_EQ(bytes[16], 8);
    EXPECT_EQ(bytes.substr(18), std::string(reinterpret_cast<const char*>(pixels), 6));
    const struct {
        int width, height, depth;
    } bad[] = {{0, 2, 1}, {3, -1, 1}, {70000, 1, 1}, {3, 2, 2}};
    for (const auto& c : bad)
        EXPECT_FALSE(xRender::xBitmap::StoreImageTga(name, c.width, c.height, c.depth, pixels)) << c.width;
    EXPECT_EQ(ReadFileBytes(temp / "grey.tga").size(), 24u);
}

}  // namespace
