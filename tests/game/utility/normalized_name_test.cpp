// Names as the game compares raw and resource names: lower case, '/' only.
#include <gtest/gtest.h>

#include "game/utility/utility_text.h"

namespace {

TEST(NormalizedNameTest, CapitalsAreLoweredAndBackslashesBecomeSlashes)
{
    struct Case {
        const char* name;
        const char* normalized;
    };
    const Case cases[] = {
        {"Units\\Wolf", "units/wolf"},
        {"\\\\A\\/b\\", "//a//b/"},
        {"", ""},
        // Bytes above 127 stay as they are, whatever the locale.
        {"\xC4rger\\X", "\xC4rger/x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Game::NormalizedName(c.name), c.normalized) << c.name;
}

}  // namespace
