/*
 * Checks an id allocator that gives out ids from 0 upwards and prefers, among freed ids, the one
 * with the least delay left. Several tests drain a manager through one helper, free chosen ids and
 * watch the order in which Alloc returns them. Use marks an id directly, Quant shortens the delays
 * given to Free, and the free count has to stay right through all of it.
 */
#include "loombase/uid_manager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Empties the manager: the loop ends on the first Alloc that fails, so the result holds the ids in
// the order given.
std::vector<unsigned long> AllocAll(eUIDManager& ids)
{
    std::vector<unsigned long> got;
    for (unsigned long id; ids.Alloc(id);)
        got.push_back(id);
    return got;
}

TEST(UIDManager, HandsOutEveryIdInOrderThenFails)
{
    // A leaf spans 32 ids, so 31, 32 and 33 test a leaf not quite full, exactly full, and one id
    // into the next.
    for (int capacity : {1, 31, 32, 33, 40, 100, 128}) {
        eUIDManager ids(capacity);
        EXPECT_EQ(ids.FreeCount(), capacity);
        const auto got = AllocAll(ids);
        ASSERT_EQ(got.size(), size_t(capacity)) << capacity;
        for (int i = 0; i < capacity; ++i)
            EXPECT_EQ(got[size_t(i)], static_cast<unsigned long>(i));
        // Starts at 7 to show that a failed Alloc overwrites the id with -1.
        unsigned long id = 7;
        EXPECT_FALSE(ids.Alloc(id));
        EXPECT_EQ(id, static_cast<unsigned long>(-1));
        EXPECT_EQ(ids.FreeCount(), 0);
        EXPECT_EQ(ids.UsedCount(), capacity);
        EXPECT_EQ(ids.Capacity(), capacity);
    }
}

TEST(UIDManager, ALeafCountsOnlyTheIdsBelowTheCapacity)
{
    eUIDManager ids(40);
    for (unsigned long id = 0; id < 32; ++id)
        ASSERT_TRUE(ids.Use(id));
    // What is left is the leaf of 32 to 63.
    EXPECT_EQ(ids.FreeCount(), 8);
}

TEST(UIDManager, RecentlyFreedIdsComeLast)
{
    eUIDManager ids(128);
    AllocAll(ids);
    // The lower id gets the longer delay, so 70 coming out first shows that delay outranks order.
    ASSERT_TRUE(ids.Free(5, 100));
    ASSERT_TRUE(ids.Free(70, 0));
    unsigned long id;
    ASSERT_TRUE(ids.Alloc(id));
    EXPECT_EQ(id, 70u);
    ASSERT_TRUE(ids.Alloc(id));
    EXPECT_EQ(id, 5u);
}

TEST(UIDManager, ADelayRunsOutWithTheQuanta)
{
    eUIDManager ids(128);
    AllocAll(ids);
    ids.Free(5, 0);
    // Of the 3 quanta, two pass before the first Alloc and the third after it.
    ids.Free(70, 3);
    ids.Quant();
    ids.Quant();
    unsigned long id;
    ASSERT_TRUE(ids.Alloc(id));
    EXPECT_EQ(id, 5u);  // 70 still has a quantum to wait

    ids.Free(5, 0);
    ids.Quant();  // 70's delay has run out: both equal, the lower half first
    ASSERT_TRUE(ids.Alloc(id));
    EXPECT_EQ(id, 5u);
    ASSERT_TRUE(ids.Alloc(id));
    EXPECT_EQ(id, 70u);
}

TEST(UIDManager, UseAndFreeAnswerWhetherTheyChangedAnything)
{
    eUIDManager ids(64);
    EXPECT_FALSE(ids.Free(3, 0));
    EXPECT_EQ(ids.FreeCount(), 64);
    EXPECT_TRUE(ids.Use(3));
    EXPECT_FALSE(ids.Use(3));
    EXPECT_TRUE(ids.InUse(3));
    EXPECT_EQ(ids.UsedCount(), 1);
    EXPECT_TRUE(ids.Free(3, 0));
    EXPECT_FALSE(ids.InUse(3));
    EXPECT_FALSE(ids.Free(3, 0));
    EXPECT_EQ(ids.FreeCount(), 64);
}

TEST(UIDManager, AnIdBeyondTheCapacityIsMarkedWithoutTakingAFreeId)
{
    // The 65535-id manager of the scene reserves the id 65535 this way.
    eUIDManager ids(65535);
    // The ids given out end at 65534, so marking 65535 leaves the free count alone, yet a second
    // Use still finds it taken.
    EXPECT_TRUE(ids.Use(65535));
    EXPECT_TRUE(ids.InUse(65535));
    EXPECT_FALSE(ids.Use(65535));
    EXPECT_EQ(ids.FreeCount(), 65535);
    const auto got = AllocAll(ids);
    ASSERT_EQ(got.size(), 65535u);
    EXPECT_EQ(got.back(), 65534u);
    EXPECT_EQ(ids.FreeCount(), 0);

    // Marked when every id of its leaf is already taken: the count stays true.
    eUIDManager full(40);
    AllocAll(full);
    // 50 lies above the capacity of 40 but in the leaf of 32 to 63, so it can be marked. Freeing
    // it later must not make it available to Alloc.
    EXPECT_TRUE(full.Use(50));
    EXPECT_TRUE(full.Free(35, 0));
    EXPECT_EQ(full.FreeCount(), 1);
    unsigned long id;
    ASSERT_TRUE(full.Alloc(id));
    EXPECT_EQ(id, 35u);
    EXPECT_TRUE(full.Free(50, 0));
    EXPECT_FALSE(full.Alloc(id));
}

TEST(UIDManager, IdsOutsideTheBitArrayAreRefused)
{
    eUIDManager ids(40);
    // Capacity 40 takes two leaves, ids 0 to 63, so 64 is the first id with no bit.
    for (unsigned long id : {64ul, 1000ul, static_cast<unsigned long>(-1)}) {
        EXPECT_FALSE(ids.Use(id)) << id;
        EXPECT_FALSE(ids.Free(id, 0)) << id;
        EXPECT_FALSE(ids.InUse(id)) << id;
    }
    EXPECT_EQ(ids.FreeCount(), 40);
}

TEST(UIDManager, AnEmptyManagerHasNothingToGive)
{
    eUIDManager ids(0);
    unsigned long id;
    EXPECT_FALSE(ids.Alloc(id));
    EXPECT_EQ(ids.FreeCount(), 0);
}

}  // namespace
