/*
 * Checks an allocator that places rectangles inside an area by keeping a list of free rectangles,
 * which may overlap one another. Locate takes only the size from its argument and, on success,
 * moves that rectangle to the chosen place; on failure the argument and the list stay unchanged.
 * Remove hands an area back, and Optimize drops free rectangles that lie inside others.
 */
#include "loombase/rect_allocator.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using eRects = std::vector<eRect>;

TEST(RectAllocator, PlacesAtTheTopLeftAndKeepsTheSpacingFree)
{
    eRectAllocator atlas;
    atlas.spacing = 1;
    atlas.Init({0, 0, 64, 64});
    eRect r{0, 0, 10, 10};
    ASSERT_TRUE(atlas.Locate(r));
    EXPECT_EQ(r, (eRect{0, 0, 10, 10}));
    // The spacing makes the 10 by 10 rectangle take up 11 by 11. What is left is a full-width
    // strip below and a full-height strip to the right, which share the corner beyond (11, 11).
    EXPECT_EQ(atlas.FreeRects(), (eRects{{0, 11, 64, 64}, {11, 0, 64, 64}}));
}

TEST(RectAllocator, NothingFitsLeavesTheFreeListAsItWas)
{
    eRectAllocator atlas;
    atlas.Init({0, 0, 16, 16});
    const struct {
        int width;
        int height;
    } cases[] = {{17, 1}, {1, 17}, {17, 17}};
    for (const auto& c : cases) {
        // The offset of 5 shows that a refused rectangle keeps its position as well as its size.
        eRect r{5, 5, 5 + c.width, 5 + c.height};
        EXPECT_FALSE(atlas.Locate(r));
        EXPECT_EQ(r, (eRect{5, 5, 5 + c.width, 5 + c.height}));
        EXPECT_EQ(atlas.FreeRects(), (eRects{{0, 0, 16, 16}}));
    }
    // With the spacing, 16 by 16 needs 17 by 17, so the exact fit is lost.
    atlas.spacing = 1;
    eRect exact{0, 0, 16, 16};
    EXPECT_FALSE(atlas.Locate(exact));
}

TEST(RectAllocator, SizesThatFitNoAreaAreRefused)
{
    constexpr int big = std::numeric_limits<int>::max();
    constexpr int small = std::numeric_limits<int>::min();
    const struct {
        eRect r;
        // The spacing is added to both sides before the size is judged, so it can push a size past
        // the int range or below zero.
        int spacing;
    } cases[] = {
        {{0, 0, big, 1}, 1},        // the spaced width passes an int
        {{-1, 0, big, 1}, 0},       // so does the width itself
        {{small, 0, big, 1}, 0},
        {{0, 0, 1, big}, 1},
        {{5, 0, 0, 1}, 0},          // negative width
        {{0, 5, 1, 0}, 0},          // negative height
        {{0, 0, -3, -3}, 0},
        {{0, 0, 0, 2}, -1},         // the spacing makes it negative
    };
    for (const auto& c : cases) {
        eRectAllocator atlas;
        atlas.spacing = c.spacing;
        atlas.Init({0, 0, 64, 64});
        eRect r = c.r;
        EXPECT_FALSE(atlas.Locate(r)) << c.r.left << " " << c.r.top << " " << c.r.right << " " << c.r.bottom;
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(atlas.FreeRects(), (eRects{{0, 0, 64, 64}}));
    }
    // An area as wide as ints go still places what fits it.
    eRectAllocator wide;
    // This area is 2^32 - 1 wide, more than an int can hold, so measuring its free room needs a
    // wider type.
    wide.Init({small, small, big, big});
    eRect r{0, 0, big, big};
    ASSERT_TRUE(wide.Locate(r));
    EXPECT_EQ(r, (eRect{small, small, small + big, small + big}));
}

TEST(RectAllocator, ChoosesTheFreeRectangleLeftLeastAndCutsTheOthers)
{
    eRectAllocator atlas;
    atlas.Init({0, 0, 8, 8});
    // Remove is used here to add a second free rectangle that was never part of the initial area.
    atlas.Remove({20, 0, 24, 4});
    eRect small{0, 0, 4, 4};
    ASSERT_TRUE(atlas.Locate(small));
    // The 4 by 4 hole fits exactly and leaves nothing over, so it wins over the 8 by 8 one, though
    // that comes first in the list.
    EXPECT_EQ(small, (eRect{20, 0, 24, 4}));
    EXPECT_EQ(atlas.FreeRects(), (eRects{{0, 0, 8, 8}}));

    eRect second{0, 0, 4, 4};
    ASSERT_TRUE(atlas.Locate(second));
    EXPECT_EQ(second, (eRect{0, 0, 4, 4}));
    EXPECT_EQ(atlas.FreeRects(), (eRects{{0, 4, 8, 8}, {4, 0, 8, 8}}));

    // Placed where both free rectangles overlap it: each keeps its sides.
    eRect third{0, 0, 4, 4};
    ASSERT_TRUE(atlas.Locate(third));
    EXPECT_EQ(third, (eRect{0, 4, 4, 8}));
    // Cutting {0, 4, 8, 8} leaves {4, 4, 8, 8}, which lies inside {4, 0, 8, 8} and is therefore
    // dropped.
    EXPECT_EQ(atlas.FreeRects(), (eRects{{4, 0, 8, 8}}));
}

TEST(RectAllocator, FillsAnAreaWithoutOverlapUntilFull)
{
    eRectAllocator atlas;
    atlas.Init({0, 0, 32, 32});
    std::vector<eRect> placed;
    // Locate overwrites r with the place found, so the size is set afresh before each try. The
    // loop ends on the first refusal, after 4 by 4 rectangles.
    for (eRect r{0, 0, 8, 8}; atlas.Locate(r); r = {0, 0, 8, 8})
        placed.push_back(r);
    ASSERT_EQ(placed.size(), 16u);
    // Strict comparisons let neighbours share an edge, since right and bottom lie just outside a
    // rectangle.
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(placed[i].left < placed[j].right && placed[j].left < placed[i].right &&
                         placed[i].top < placed[j].bottom && placed[j].top < placed[i].bottom);
    EXPECT_TRUE(atlas.FreeRects().empty());
    // The area is full, so the returned rectangle is the only place the next one can go.
    atlas.Remove(placed[5]);
    eRect again{0, 0, 8, 8};
    ASSERT_TRUE(atlas.Locate(again));
    EXPECT_EQ(again, placed[5]);
}

TEST(RectAllocator, OptimizeDropsContainedRectanglesKeepingTheOrder)
{
    // The two equal rectangles contain each other, yet one has to survive or their area would be
    // lost.
    eRects rects{{0, 0, 4, 4}, {10, 10, 12, 12}, {0, 0, 8, 8}, {1, 1, 2, 2}, {0, 0, 8, 8}};
    eRectAllocator::Optimize(rects);
    EXPECT_EQ(rects, (eRects{{10, 10, 12, 12}, {0, 0, 8, 8}}));
}

}  // namespace
