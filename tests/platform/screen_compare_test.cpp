// The screenshot comparison's limits: at most 0.1% of pixels off by more
// than 5 in a channel, and a mean difference below 1.
#include "tests/support/screen_compare.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/temp_folder.h"

namespace {

// The limits are probed from both sides. Blue goes from 0x80 to 0xFF in ten or eleven of 10000
// pixels, which is 0.1% or just over it. Blue off by 2 everywhere averages 2/3 over the three
// colour channels and passes; off by 3 averages exactly 1, which is not below the limit.
TEST(ScreenCompare, HoldsToItsLimits)
{
    const xTest::eScreen reference{100, 100, std::vector<uint32_t>(10000, 0xFF808080u)};
    const struct {
        // Shown when a case fails.
        const char* name;
        std::function<void(xTest::eScreen&)> change;
        bool matches;
    } cases[] = {
        {"same", [](xTest::eScreen&) {}, true},
        {"ten pixels far off", [](xTest::eScreen& s) { for (int i = 0; i < 10; ++i) s.texels[size_t(i) * 7] = 0xFF8080FFu; }, true},
        {"eleven pixels far off", [](xTest::eScreen& s) { for (int i = 0; i < 11; ++i) s.texels[size_t(i) * 7] = 0xFF8080FFu; }, false},
        {"every pixel off by 5", [](xTest::eScreen& s) { for (auto& t : s.texels) t = 0xFF858585u; }, false},
        {"every pixel's blue off by 2", [](xTest::eScreen& s) { for (auto& t : s.texels) t = 0xFF808082u; }, true},
        {"every pixel's blue off by 3", [](xTest::eScreen& s) { for (auto& t : s.texels) t = 0xFF808083u; }, false},
        {"alpha is not compared", [](xTest::eScreen& s) { for (auto& t : s.texels) t &= 0x00FFFFFFu; }, true},
        {"another size", [](xTest::eScreen& s) { s.width = 50; s.height = 200; }, false},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so one change cannot leak into the next. The 50 by 200 case
        // keeps all 10000 texels, so its dimensions alone must refuse it.
        xTest::eScreen actual = reference;
        c.change(actual);
        EXPECT_EQ(xTest::Compare(actual, reference).Matches(), c.matches) << c.name;
    }
}

TEST(ScreenCompare, PngKeepsEveryTexel)
{
    TempFolder folder;
    // Pure red, green and blue would expose swapped channels, and the half-transparent white a
    // lost or premultiplied alpha.
    xTest::eScreen screen{3, 2, {0xFF000000u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF123456u, 0x80FFFFFFu}};
    ASSERT_TRUE(xTest::SavePng(folder / "s.png", screen));
    xTest::eScreen read;
    ASSERT_TRUE(xTest::LoadPng(folder / "s.png", &read));
    EXPECT_EQ(read.width, 3u);
    EXPECT_EQ(read.texels, screen.texels);
    EXPECT_FALSE(xTest::LoadPng(folder / "missing.png", &read));
}

}  // namespace
