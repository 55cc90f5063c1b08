// The game's draws: a closed range, an index and a float, each from the
// generator in force, with no draw where there is nothing to choose.
#include <gtest/gtest.h>

#include <climits>

#include "game/utility/utility_random.h"
#include "loombase/randomizer.h"

namespace {

TEST(RandomTest, RangesIndicesAndFloatsDrawOnceOrNotAtAll)
{
    const xRnd::eSeeded seeded(12345);
    struct Case {
        int32_t min, max;
        uint32_t draws;
    };
    // A range in order draws once; one out of order, none; the widest
    // range takes its span in 64 bits.
    for (const Case& c : {Case{4, 4, 1}, Case{2, 5, 1}, Case{5, 2, 0}, Case{1, 0, 0}, Case{INT_MIN, INT_MAX, 1}}) {
        const uint32_t before = xRnd::randomizer->count;
        const int32_t value = Game::RandomIntInclusive(c.min, c.max);
        EXPECT_EQ(xRnd::randomizer->count - before, c.draws) << c.min << " " << c.max;
        if (c.min <= c.max)
            EXPECT_TRUE(value >= c.min && value <= c.max) << value;
        else
            EXPECT_EQ(value, c.min);
    }
    for (int i = 0; i < 50; ++i) {
        const int32_t value = Game::RandomIntInclusive(2, 5);
        EXPECT_TRUE(value >= 2 && value <= 5) << value;
        EXPECT_LT(Game::RandomIndex(3), 3u);
        const float r = Game::RandomUniform();
        EXPECT_TRUE(r >= 0.0f && r < 1.0f) << r;
    }
    const uint32_t before = xRnd::randomizer->count;
    EXPECT_EQ(Game::RandomIndex(0), 0u);
    EXPECT_EQ(xRnd::randomizer->count, before);
}

}  // namespace
