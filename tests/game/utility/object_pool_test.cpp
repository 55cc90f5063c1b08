// Objects made in blocks: slots reused last freed first, new blocks only
// when the last is full, and what still lives destroyed with the pool.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/utility/utility_object_pool.h"

namespace {

struct Counted {
    explicit Counted(std::string name, bool fail = false) : name(std::move(name))
    {
        if (fail)
            throw std::runtime_error("refused");
        ++living;
    }
    ~Counted() { --living; }
    std::string name;
    static int living;
};
int Counted::living = 0;

TEST(ObjectPoolTest, FreedSlotsAreReusedLastFirstAndBlocksAddedOnlyWhenFull)
{
    Utility::ObjectPool<Counted, 2> pool;
    EXPECT_EQ(pool.BlockCount(), 1u);
    Counted* a = pool.Create("a");
    Counted* b = pool.Create("b");
    EXPECT_EQ(pool.BlockCount(), 1u);
    Counted* c = pool.Create("c");
    EXPECT_EQ(pool.BlockCount(), 2u);
    EXPECT_EQ(Counted::living, 3);

    pool.Delete(a);
    pool.Delete(c);
    EXPECT_EQ(pool.FreeCount(), 2u);
    EXPECT_EQ(Counted::living, 1);
    EXPECT_EQ(pool.Create("d"), c);  // the last freed first
    Counted* e = pool.Create("e");
    EXPECT_EQ(e, a);
    EXPECT_EQ(e->name, "e");
    EXPECT_NE(pool.Create("f"), b);  // the next slot of the last block
    EXPECT_EQ(pool.BlockCount(), 2u);
    pool.Delete(nullptr);
    EXPECT_EQ(Counted::living, 4);
}

TEST(ObjectPoolTest, APoolDestroysWhatStillLivesAndAFailedMakingKeepsItsSlot)
{
    {
        Utility::ObjectPool<Counted, 3> pool;
        Counted* kept = pool.Create("kept");
        EXPECT_THROW(pool.Create("refused", true), std::runtime_error);
        EXPECT_EQ(pool.FreeCount(), 1u);
        Counted* next = pool.Create("next");
        EXPECT_NE(next, kept);
        EXPECT_EQ(pool.FreeCount(), 0u);
        pool.Delete(kept);
        EXPECT_EQ(Counted::living, 1);
    }
    EXPECT_EQ(Counted::living, 0);
}

}  // namespace
