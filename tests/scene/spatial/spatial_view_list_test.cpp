#include "scene/spatial/spatial_view_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "scene/bone/bone_skeleton.h"

namespace {

using xSpatial::xView::eItem;
using xSpatial::xView::eItemList;

// A few skeletons to hold; none is filed anywhere.
class ItemListTest : public testing::Test {
protected:
    // Enough that the list's index grows and its entries collide.
    static constexpr int kSkeletons = 300;

    eItem Item(int i) { return eItem(&skeletons_[size_t(i)]); }
    std::vector<const eSkeleton*> Held(const eItemList& list) const
    {
        std::vector<const eSkeleton*> held;
        for (const eItem& item : list.Items())
            held.push_back(item.Skeleton());
        return held;
    }
    std::vector<const eSkeleton*> Of(std::initializer_list<int> indices) const
    {
        std::vector<const eSkeleton*> held;
        for (int i : indices)
            held.push_back(&skeletons_[size_t(i)]);
        return held;
    }

    // A run of random additions and removals over the first pool skeletons.
    void Run(int pool, int steps);

    std::unique_ptr<eSkeleton[]> skeletons_{new eSkeleton[kSkeletons]};
};

TEST_F(ItemListTest, RemovingKeepsTheOrderOfTheRest)
{
    eItemList list;
    for (int i = 0; i < 5; ++i)
        list.PushBack(Item(i));
    EXPECT_TRUE(list.Remove(Item(2)));
    EXPECT_TRUE(list.Remove(Item(0)));
    EXPECT_EQ(Held(list), Of({1, 3, 4}));
    EXPECT_EQ(list.Size(), 3u);
    // An absent item, one already taken out and no item at all change
    // nothing.
    EXPECT_FALSE(list.Remove(Item(2)));
    EXPECT_FALSE(list.Remove(Item(7)));
    EXPECT_FALSE(list.Remove(eItem()));
    list.PushBack(eItem());
    list.PushBack(Item(0));
    EXPECT_EQ(Held(list), Of({1, 3, 4, 0}));
    std::vector<const eSkeleton*> walked;
    list.ForEach([&](const eItem& item) { walked.push_back(item.Skeleton()); });
    EXPECT_EQ(walked, Of({1, 3, 4, 0}));
}

TEST_F(ItemListTest, ASkeletonHeldTwiceLeavesByItsFirstOccurrence)
{
    eItemList list;
    for (int i : {0, 1, 0, 2, 0})
        list.PushBack(Item(i));
    EXPECT_TRUE(list.Remove(Item(0)));
    EXPECT_EQ(Held(list), Of({1, 0, 2, 0}));
    EXPECT_TRUE(list.Remove(Item(0)));
    EXPECT_EQ(Held(list), Of({1, 2, 0}));
    EXPECT_TRUE(list.Remove(Item(0)));
    EXPECT_FALSE(list.Remove(Item(0)));
    EXPECT_EQ(Held(list), Of({1, 2}));
}

TEST_F(ItemListTest, EmptiedAndClearedListsStartAfresh)
{
    eItemList list;
    list.PushBack(Item(3));
    EXPECT_TRUE(list.Remove(Item(3)));
    EXPECT_TRUE(list.Empty());
    list.PushBack(Item(4));
    EXPECT_EQ(Held(list), Of({4}));
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_FALSE(list.Remove(Item(4)));
    eItemList other;
    other.PushBack(Item(5));
    list.Swap(other);
    EXPECT_EQ(Held(list), Of({5}));
    EXPECT_TRUE(other.Empty());
}

// Long runs of additions and removals, duplicates among them, against a
// plain vector: holes are closed up along the way and the order stays;
// over few skeletons (many duplicates) and over many (the index grows,
// and its entries move up when others leave).
TEST_F(ItemListTest, LongRunsAgreeWithAPlainVector)
{
    for (const int pool : {8, kSkeletons})
        for (const int steps : {4000, 20000}) {
            SCOPED_TRACE(testing::Message() << pool << " skeletons, " << steps << " steps");
            Run(pool, steps);
        }
}

void ItemListTest::Run(int pool, int steps)
{
    eItemList list;
    std::vector<const eSkeleton*> model;
    uint32_t seed = 12345;
    const auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int step = 0; step < steps; ++step) {
        const int i = int(next() % uint32_t(pool));
        // Grow for a while, then mostly shrink, so that holes pile up.
        const bool add = (step / (steps / 8)) % 2 == 0 ? next() % 4 != 0 : next() % 4 == 0;
        if (add) {
            list.PushBack(Item(i));
            model.push_back(&skeletons_[size_t(i)]);
        } else {
            const auto found = std::find(model.begin(), model.end(), &skeletons_[size_t(i)]);
            EXPECT_EQ(list.Remove(Item(i)), found != model.end()) << step;
            if (found != model.end())
                model.erase(found);
        }
        ASSERT_EQ(list.Size(), model.size()) << step;
        if (step % 50 == 0) {
            ASSERT_EQ(Held(list), model) << step;
        }
    }
    EXPECT_EQ(Held(list), model);
}

}  // namespace
