#include "base/linear_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "tests/support/console_capture.h"

namespace {

struct eParticle {
    int life = 7;
};

TEST(LinearPool, GrowsByTheStepWithAWarningAndKeepsObjectsInPlace)
{
    eLinearPool<eParticle> pool(2, 2);
    eParticle* first = pool.Alloc();
    eParticle* second = pool.Alloc();
    first->life = 1;

    xTest::eConsoleCapture console;
    eParticle* third = pool.Alloc();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(console.Text(), "eLinearPool<(anonymous namespace)::eParticle, int> was resized from 2 to 4 "
                              "(linear_pool, 134)\n");
    EXPECT_EQ(pool.Size(), 4u);
    EXPECT_EQ(pool.Count(), 3);
    // Objects handed out before the growth stay where they were.
    EXPECT_EQ(&pool[0], first);
    EXPECT_EQ(&pool[1], second);
    EXPECT_EQ(first->life, 1);
    EXPECT_EQ(&pool[2], third);
    EXPECT_EQ(pool.IndexOf(third), 2);
}

TEST(LinearPool, FreedIndicesComeBackLastInFirstOutInTheirDefaultState)
{
    eLinearPool<eParticle> pool(4, 4);
    eParticle* objects[3] = {pool.Alloc(), pool.Alloc(), pool.Alloc()};
    objects[1]->life = 0;
    pool.Free(objects[0]);
    pool.Free(objects[1]);
    eParticle* again = pool.Alloc();
    EXPECT_EQ(again, objects[1]);
    EXPECT_EQ(again->life, 7);
    EXPECT_EQ(pool.Alloc(), objects[0]);
    EXPECT_EQ(pool.Count(), 3);
}

TEST(LinearPool, APoolThatMayNotGrowRunsOut)
{
    eLinearPool<eParticle> fixed(1, 0);
    EXPECT_NE(fixed.Alloc(), nullptr);
    EXPECT_EQ(fixed.Alloc(), nullptr);

    // Indices must fit the index type: 256 objects at most.
    eLinearPool<eParticle, uint8_t> small(200, 56);
    for (int i = 0; i < 256; ++i)
        ASSERT_NE(small.Alloc(), nullptr) << i;
    EXPECT_EQ(small.Alloc(), nullptr);
    EXPECT_EQ(small.Size(), 256u);
}

TEST(LinearPool, ForeignPointersAreNotTakenBack)
{
    eLinearPool<eParticle> pool(2, 2);
    pool.Alloc();
    eParticle stranger;
    pool.Free(&stranger);
    EXPECT_EQ(pool.Alloc(), &pool[1]);

    // Also when every index of the index type is in use.
    eLinearPool<eParticle, uint8_t> full(256, 0);
    for (int i = 0; i < 256; ++i)
        full.Alloc();
    full.Free(&stranger);
    EXPECT_EQ(full.Alloc(), nullptr);
}

}  // namespace

namespace {

// What Alloc can still hand out, and room made and given back by whole
// steps, never below what is handed out nor the first block.
TEST(LinearPool, AvailAndResizeByWholeSteps)
{
    eLinearPool<eParticle> pool(4, 2);
    eParticle* a = pool.Alloc();
    pool.Alloc();
    pool.Alloc();
    pool.Free(a);
    EXPECT_EQ(pool.Avail(), 2);  // one never handed out, one given back
    xTest::eConsoleCapture console;
    pool.Resize(9);
    EXPECT_EQ(pool.Size(), 10u);
    EXPECT_EQ(pool.Blocks(), 4u);
    EXPECT_EQ(pool.Avail(), 8);
    EXPECT_EQ(pool.Count(), 3);
    pool.Resize(5);
    EXPECT_EQ(pool.Size(), 6u);
    pool.Resize(0);
    EXPECT_EQ(pool.Size(), 4u);  // the first block stays
    EXPECT_EQ(pool.Blocks(), 1u);
    EXPECT_EQ(pool.Count(), 3);
}

// Compaction moves the last objects into the places given back below
// them, tells each its new index, and gives back the blocks past the last.
TEST(LinearPool, OptimizeMovesTheLastIntoTheHolesAndDropsTheEmptyBlocks)
{
    eLinearPool<eParticle> pool(2, 2);
    xTest::eConsoleCapture console;
    eParticle* objects[7];
    for (int i = 0; i < 7; ++i) {
        objects[i] = pool.Alloc();
        objects[i]->life = 10 + i;
    }
    EXPECT_EQ(pool.Blocks(), 4u);
    for (int i : {1, 3, 6, 3})  // 6 is the last; 3 given back twice
        pool.Free(objects[i]);
    std::vector<std::pair<int, int>> moved;
    pool.Optimize([&](eParticle& object, int index) { moved.emplace_back(object.life, index); });
    // 5 moves into 1, 4 into 3; 6 was the last and is simply dropped.
    EXPECT_EQ(moved, (std::vector<std::pair<int, int>>{{15, 1}, {14, 3}}));
    EXPECT_EQ(pool.Count(), 4);
    EXPECT_EQ(pool.Live(), 4);
    EXPECT_EQ(pool.Blocks(), 2u);
    const int lives[4] = {10, 15, 12, 14};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pool[i].life, lives[i]) << i;
    // The next one comes right after the last kept.
    eParticle* next = pool.Alloc();
    EXPECT_EQ(next, &pool[4]);
}

}  // namespace
