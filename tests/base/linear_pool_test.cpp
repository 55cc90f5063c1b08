#include "base/linear_pool.h"

#include <gtest/gtest.h>

#include <cstdint>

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
