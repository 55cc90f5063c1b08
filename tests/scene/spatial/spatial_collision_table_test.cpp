/*
 * Exercises a table that keeps pairs of ids as packed words, each with two state bits. A pair goes
 * to one of 32 x 32 buckets by the low five bits of its ids, so different ids can share a bucket
 * and a lookup has to compare whole ids. Lookup by id scans that id's column and row, while Begin
 * and Next walk the filled buckets in ascending order.
 */
#include "scene/spatial/spatial_collision_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using xSpatial::eCollisionPair;
using xSpatial::eCollisionTable;

// 32767 is the largest id that 15 bits hold; the two ids take bits 0 to 29, and SameIds ignores
// the state bits.
TEST(SpatialPairTest, WordHoldsSmallerThenLargerIdAndTheTwoStates)
{
    const eCollisionPair pair = eCollisionPair::Of(32767, 5);
    EXPECT_EQ(pair.word, 5u | (32767u << 15));
    EXPECT_EQ(pair.Smaller(), 5);
    EXPECT_EQ(pair.Larger(), 32767);
    EXPECT_FALSE(pair.Now());
    EXPECT_FALSE(pair.Before());
    EXPECT_EQ(pair.Other(5), 32767);
    const eCollisionPair states{pair.word | eCollisionPair::kNow | eCollisionPair::kBefore};
    EXPECT_TRUE(states.Now() && states.Before());
    EXPECT_TRUE(states.SameIds(eCollisionPair::Of(5, 32767)));
    // ((larger & 31) x 32) + (smaller & 31)
    EXPECT_EQ(eCollisionPair::Of(3, 70).Bucket(), 6u * 32 + 3);
    // 33 & 31 is 1, so the larger id picks row 1 and the smaller picks column 2: bucket 34.
    EXPECT_EQ(eCollisionPair::Of(33, 2).Bucket(), 1u * 32 + 2);
}

std::vector<int32_t> PartnersOf(const eCollisionTable& table, int32_t id)
{
    std::vector<int32_t> out;
    table.Partners(id, out);
    return out;
}

// (8, 40) lies in bucket 8 x 32 + 8 = 264, which is in both the column and the row of 40. It
// counts in the row pass only, where 40 is the larger id; taken in the column pass, 8 would come
// between 100 (bucket 136) and 41 (bucket 296).
TEST(SpatialPairTest, PartnersComeFromTheColumnThenTheRow)
{
    eCollisionTable table;
    table.Create(nullptr);
    // 40 is the smaller of (40, 100) and (40, 41), the larger of (8, 40).
    for (auto [a, b] : {std::pair{8, 40}, {40, 100}, {1, 2}, {40, 41}, {72, 3}})
        table.Add(eCollisionPair::Of(a, b));
    // Column buckets of 40 & 31 = 8 in bucket order (41 & 31 = 9 after 100
    // & 31 = 4), then the row.
    EXPECT_EQ(PartnersOf(table, 40), (std::vector<int32_t>{100, 41, 8}));
    EXPECT_EQ(PartnersOf(table, 3), std::vector<int32_t>{72});
    // 41 & 31 is 9, so the row of 9 holds (40, 41), but neither id is 9.
    EXPECT_TRUE(PartnersOf(table, 9).empty());
    // 72 shares its low bits with 8 and 40: only pairs naming it count.
    EXPECT_EQ(PartnersOf(table, 72), std::vector<int32_t>{3});
}

TEST(SpatialPairTest, RemoveTakesEveryWordOfTheTwoIds)
{
    eCollisionTable table;
    table.Create(nullptr);
    table.Add(eCollisionPair::Of(1, 2));
    table.Add(eCollisionPair::Of(33, 2));  // same bucket, other ids
    table.Add(eCollisionPair{eCollisionPair::Of(2, 1).word | eCollisionPair::kNow});
    // States play no part in the match: the plain (1, 2) word and the one carrying kNow both go.
    table.Remove(eCollisionPair::Of(2, 1));
    EXPECT_EQ(table.Count(), 1u);
    EXPECT_EQ(PartnersOf(table, 2), std::vector<int32_t>{33});
    table.Remove(eCollisionPair::Of(7, 8));  // absent: nothing
    EXPECT_EQ(table.Count(), 1u);
}

// Each variant removes all three pairs of 5 and leaves (6, 7); it decides only what is collected.
// Buckets give the order: 37 from 165 and 6 from 197 in the column, then 1 from 161 in the row.
// Variant 2 leaves out 1, whose pair has only kBefore.
TEST(SpatialPairTest, RemovingAnIdCollectsAllOrTheIntersectingPartners)
{
    const eCollisionPair now{eCollisionPair::Of(5, 6).word | eCollisionPair::kNow};
    const eCollisionPair before{eCollisionPair::Of(5, 1).word | eCollisionPair::kBefore};
    const eCollisionPair idle = eCollisionPair::Of(5, 37);
    const struct {
        int variant;  // 0 plain, 1 all partners, 2 partners intersecting now
        std::vector<int32_t> collected;
    } cases[] = {{0, {}}, {1, {37, 6, 1}}, {2, {6}}};
    for (const auto& test : cases) {
        eCollisionTable table;
        table.Create(nullptr);
        for (eCollisionPair pair : {now, before, idle, eCollisionPair::Of(6, 7)})
            table.Add(pair);
        std::vector<int32_t> collected;
        if (test.variant == 0)
            table.RemoveId(5);
        else
            table.RemoveId(5, collected, test.variant == 2);
        EXPECT_EQ(collected, test.collected) << test.variant;
        EXPECT_EQ(table.Count(), 1u) << test.variant;
        EXPECT_TRUE(PartnersOf(table, 5).empty());
    }
}

TEST(SpatialPairTest, IterationVisitsBucketsInOrderAndMayRewriteWords)
{
    eCollisionTable table;
    table.Create(nullptr);
    EXPECT_EQ(table.Begin(), nullptr);
    EXPECT_EQ(table.Next(), nullptr);
    const std::vector<eCollisionPair> added{eCollisionPair::Of(40, 2), eCollisionPair::Of(0, 1),
                                            eCollisionPair::Of(32, 33), eCollisionPair::Of(31, 1023)};
    for (eCollisionPair pair : added)
        table.Add(pair);
    std::vector<uint32_t> buckets;
    // Next takes no argument: the table itself remembers where the walk stands, so two walks over
    // it cannot be interleaved.
    for (eCollisionPair* pair = table.Begin(); pair; pair = table.Next()) {
        buckets.push_back(pair->Bucket());
        // Only a state bit changes. The ids must stay as they are, because they decide the bucket
        // that the word is filed in.
        pair->word |= eCollisionPair::kNow;
    }
    // (0, 1) and (32, 33) share bucket 32 and keep their stored order.
    EXPECT_EQ(buckets, (std::vector<uint32_t>{32, 32, 8 * 32 + 2, 31 * 32 + 31}));
    EXPECT_EQ(table.Bucket(32)[1].word, eCollisionPair::Of(32, 33).word | eCollisionPair::kNow);
    EXPECT_EQ(table.Next(), nullptr);
    table.Clear();
    EXPECT_EQ(table.Count(), 0u);
    table.Destroy();
    EXPECT_EQ(table.Begin(), nullptr);
}

// Words leaving one bucket and coming to another find room there: the
// table's memory stays at its high-water mark as pairs wander.
TEST(SpatialPairTest, WordsWanderingBetweenBucketsKeepTheTablesMemory)
{
    eCollisionTable table;
    table.Create(nullptr);
    // Nine partners of low, all in bucket low x 33.
    auto fill = [&](int32_t low) {
        for (int32_t i = 1; i <= 9; ++i)
            table.Add(eCollisionPair::Of(low, low + 32 * i));
    };
    int32_t previous = 1;
    fill(previous);
    const size_t memory = table.MemoryGap();
    for (int32_t low : {2, 3, 1}) {
        // The old pairs go before the new ones come, so at most nine words are held; the last
        // round returns to the first bucket.
        table.RemoveId(previous);
        fill(low);
        previous = low;
        EXPECT_EQ(table.MemoryGap(), memory) << low;
        EXPECT_EQ(table.Count(), 9u) << low;
        ASSERT_EQ(table.Bucket(low * 33).size(), 9u) << low;
        EXPECT_EQ(table.Bucket(low * 33)[8].word, eCollisionPair::Of(low, low + 32 * 9).word) << low;
    }
    table.Destroy();
    EXPECT_EQ(table.Count(), 0u);
}

// Buckets emptied by either removal are stepped over by the walk and the
// count, across the words of the occupancy bits; a bucket filled again is
// walked again.
TEST(SpatialPairTest, EmptiedBucketsAreSkippedAndRefilledOnesWalked)
{
    eCollisionTable table;
    table.Create(nullptr);
    // Buckets 63, 64, 65 and 1023.
    const std::vector<eCollisionPair> added{eCollisionPair::Of(31, 33), eCollisionPair::Of(0, 2),
                                            eCollisionPair::Of(1, 34), eCollisionPair::Of(31, 63)};
    for (eCollisionPair pair : added)
        table.Add(pair);
    auto walked = [&] {
        std::vector<uint32_t> buckets;
        for (eCollisionPair* pair = table.Begin(); pair; pair = table.Next())
            buckets.push_back(pair->Bucket());
        return buckets;
    };
    EXPECT_EQ(walked(), (std::vector<uint32_t>{63, 64, 65, 1023}));
    table.Remove(eCollisionPair::Of(0, 2));
    table.RemoveId(63);
    EXPECT_EQ(walked(), (std::vector<uint32_t>{63, 65}));
    EXPECT_EQ(table.Count(), 2u);
    table.RemoveId(31);
    table.RemoveId(34);
    EXPECT_EQ(table.Begin(), nullptr);
    EXPECT_EQ(table.Count(), 0u);
    // Added last bucket first, yet walked as 64 then 1023: the order is that of the buckets, not
    // of the adding.
    table.Add(eCollisionPair::Of(63, 31));
    table.Add(eCollisionPair::Of(2, 0));
    EXPECT_EQ(walked(), (std::vector<uint32_t>{64, 1023}));
    EXPECT_EQ(table.Count(), 2u);
    table.Clear();
    EXPECT_EQ(table.Begin(), nullptr);
}

}  // namespace
