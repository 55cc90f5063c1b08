#pragma once
// Screenshots against reference images: PNG files read and written with
// libpng, compared channel by channel. A picture matches when at most 0.1%
// of its pixels have a colour channel off by more than 5/255 and the mean
// difference stays below 1/255. Run a test program with --update-screens
// to write the references instead.
//
//     xTest::eScreen shot = ...;   // read back from the device
//     EXPECT_TRUE(xTest::MatchesScreen(shot, VARN_TEST_DATA "/screens/device_triangle.png", "device_triangle"));
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace xTest {

// Texels 0xAARRGGBB, top row first.
struct eScreen {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint32_t> texels;
    uint32_t At(uint32_t x, uint32_t y) const { return texels[size_t(y) * width + x]; }
};

bool LoadPng(const std::string& path, eScreen* screen);
bool SavePng(const std::string& path, const eScreen& screen);

struct eScreenDifference {
    double offShare = 1.0;  // pixels with a channel off by more than 5
    double mean = 255.0;    // mean difference of the colour channels, 0..255
    bool Matches() const { return offShare <= 0.001 && mean < 1.0; }
};
// Pictures of different sizes differ wholly.
eScreenDifference Compare(const eScreen& actual, const eScreen& reference, eScreen* diff = nullptr);

// True when the program was started with --update-screens.
bool UpdateScreens();
// Compares with the reference (writes it under --update-screens). A
// mismatch writes <name>.actual.png and <name>.diff.png into the folder
// "screens" of the working folder and says where.
::testing::AssertionResult MatchesScreen(const eScreen& actual, const std::string& reference, const std::string& name);

}  // namespace xTest
