// The number groups: draws from the shared generator, reservations, returns
// and the "range" property read from a set.
#include "features/enumerator_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/console_capture.h"
#include "loombase/randomizer.h"
#include "rix/service.h"
#include "support/sdl_text.h"

namespace {

using xEntity::eEnumeratorGroup;

// The group of the range, its free list filled.
void Fill(eEnumeratorGroup& group, int32_t minimum, int32_t maximum)
{
    // The range has to be set before the fill, which builds the free list from it.
    group.minimum = minimum;
    group.maximum = maximum;
    group.FillFreeNumbers();
}

void LoadText(eEnumeratorGroup& group, const string& text)
{
    xTest::eTextReader in(text);
    xRix::xService::Load(&group, in.reader);
}

TEST(EnumeratorGroup, DrawsTakeOneGeneratorStepEachAndNeverGiveANumberTwice)
{
    eEnumeratorGroup group;
    Fill(group, 1, 999);
    xRnd::eSeeded seeded(12345);
    // A second generator with the same seed runs beside the shared one and tells which position
    // each draw must take, while mirror repeats the removals on a copy of the free list.
    xRnd::eRandomizer expected{12345, 0};
    std::vector<int32_t> mirror = group.free;
    std::set<int32_t> drawn;
    for (int i = 0; i < 999; ++i) {
        const size_t position = expected.Next() % mirror.size();
        const int32_t number = group.DrawNumber();
        ASSERT_EQ(number, mirror[position]) << i;
        // The erase closes the gap and keeps the order. Moving the last number into the gap would
        // give other numbers for the same seed.
        mirror.erase(mirror.begin() + static_cast<std::ptrdiff_t>(position));
        EXPECT_TRUE(drawn.insert(number).second) << number;
        EXPECT_FALSE(group.ReserveNumber(number));
    }
    EXPECT_EQ(group.free, mirror);
    // One step for each draw: the 999 refused reservations in the loop took nothing from the
    // generator.
    EXPECT_EQ(xRnd::randomizer->count, 999u);
    // Exhausted: -1, a warning, and the generator left alone.
    xTest::eConsoleCapture capture;
    EXPECT_EQ(group.DrawNumber(), -1);
    EXPECT_NE(capture.Text().find("Can't allocate number in entity enumerator"), std::string::npos) << capture.Text();
    EXPECT_EQ(xRnd::randomizer->count, 999u);
}

TEST(EnumeratorGroup, ADrawPicksTheShiftedStateModuloTheLengthAndKeepsTheOrderBehindIt)
{
    eEnumeratorGroup group;
    Fill(group, 10, 14);
    xRnd::eSeeded seeded(7);
    // The generator's step written out, with unsigned arithmetic that wraps at 32 bits. For seed 7
    // the state is 2859243692; shifted by 8 it is 11168920, and modulo 5 that is position 0, so
    // the number is 10 and 11 to 14 stay.
    const uint32_t state = 7u * 2147001325u + 715136305u;
    const size_t position = (state >> 8) % 5;
    const int32_t number = group.DrawNumber();
    EXPECT_EQ(number, static_cast<int32_t>(10 + position));
    std::vector<int32_t> rest{10, 11, 12, 13, 14};
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(position));
    EXPECT_EQ(group.free, rest);
}

TEST(EnumeratorGroup, ReservationsTakeOnlyFreeNumbersInTheRangeAndReturnsAppend)
{
    eEnumeratorGroup group;
    Fill(group, 3, 6);
    EXPECT_TRUE(group.ReserveNumber(5));
    EXPECT_EQ(group.free, (std::vector<int32_t>{3, 4, 6}));
    // 5 is already taken, 2 and 7 lie just outside the range, and -1 is what an exhausted draw
    // returns. A refusal leaves the list unchanged.
    for (const int32_t refused : {5, 2, 7, -1}) {
        EXPECT_FALSE(group.ReserveNumber(refused)) << refused;
        EXPECT_EQ(group.free, (std::vector<int32_t>{3, 4, 6})) << refused;
    }
    // A return is appended untested, and only its first copy is reserved.
    group.ReturnNumber(5);
    group.ReturnNumber(3);
    EXPECT_EQ(group.free, (std::vector<int32_t>{3, 4, 6, 5, 3}));
    EXPECT_TRUE(group.ReserveNumber(3));
    EXPECT_EQ(group.free, (std::vector<int32_t>{4, 6, 5, 3}));
    // The same number returned and reserved again leaves the list as it was.
    EXPECT_TRUE(group.ReserveNumber(5));
    group.ReturnNumber(5);
    EXPECT_TRUE(group.ReserveNumber(5));
    EXPECT_EQ(group.free, (std::vector<int32_t>{4, 6, 3}));
}

TEST(EnumeratorGroup, RangeIsReadAsTwoFloatsTruncatedAndAReversedRangeHasNothingFree)
{
    struct eCase {
        const char* text;
        int32_t minimum, maximum;
        size_t free;
    };
    // Truncation goes towards zero: -2.7 and 1.9 become -2 and 1, which leaves -2, -1, 0 and 1
    // free. 10.9 and -0.5 become 10 and 0, a reversed range with nothing free. 1e30 fits no 32-bit
    // integer, and the minimum comes out as 1.
    const eCase cases[] = {
        {"{range 10 20}", 10, 20, 11},
        {"{range 10.9 -0.5}", 10, 0, 0},
        {"{range -2.7 1.9}", -2, 1, 4},
        {"{range 1e30 5}", 1, 5, 5},
        // A range wider than any group needs holds the most numbers from its minimum.
        {"{range -2e9 2e9}", -2000000000, 2000000000, size_t(eEnumeratorGroup::kMostFree)},
    };
    for (const eCase& c : cases) {
        eEnumeratorGroup group;
        LoadText(group, c.text);
        EXPECT_EQ(group.minimum, c.minimum) << c.text;
        EXPECT_EQ(group.maximum, c.maximum) << c.text;
        group.FillFreeNumbers();
        EXPECT_EQ(group.free.size(), c.free) << c.text;
        // A reversed range leaves the list empty, and front and back may not be called on an empty
        // vector.
        if (!group.free.empty()) {
            EXPECT_EQ(group.free.front(), c.minimum) << c.text;
            // Counted from the minimum and not read from the maximum, so that it also holds for
            // the widest range, whose list ends at kMostFree numbers.
            EXPECT_EQ(group.free.back(), c.minimum + static_cast<int32_t>(c.free) - 1) << c.text;
        }
    }
    const std::string stored = xTest::Written([](xIo::xSdl::eWriter& w) {
        eEnumeratorGroup group;
    Fill(group, 10, 20);
        xRix::xService::Store(&group, w);
    });
    EXPECT_NE(stored.find("{range 10 20}"), std::string::npos) << stored;
}

}  // namespace
