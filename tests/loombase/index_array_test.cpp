/*
 * Exercises an index set that holds a true or false flag per index. Each test fills a fresh array
 * through operator[] or Set, then reads it back through Get, Next, size or the iterators, which
 * the Members helper gathers into a vector. Next and begin must agree on ascending order, and size
 * must follow the flags when a write repeats or clears one.
 */
#include "loombase/index_array.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Members(const eIndexArray& a, int from = 0)
{
    std::vector<int> out;
    for (auto it = a.begin(from); it != a.end(); ++it)
        out.push_back(*it);
    return out;
}

TEST(IndexArray, IteratesMembersInAscendingOrder)
{
    eIndexArray a;
    a.Reset(100);
    a[40] = true;
    a[3] = true;
    EXPECT_EQ(Members(a), (std::vector<int>{3, 40}));
    EXPECT_EQ(Members(a, 4), (std::vector<int>{40}));
    EXPECT_EQ(Members(a, 41), (std::vector<int>{}));
    EXPECT_EQ(a.size(), 2);
    std::vector<int> ranged;
    for (int i : a)
        ranged.push_back(i);
    EXPECT_EQ(ranged, (std::vector<int>{3, 40}));
}

TEST(IndexArray, NextSkipsAcrossWords)
{
    eIndexArray a;
    a.Reset(300);
    // 31 and 32 sit on either side of a multiple of 32, and the gap from 95 to 299 holds whole
    // 32-bit groups without a member.
    for (int i : {0, 31, 32, 95, 299})
        a.Set(i, true);
    const struct {
        int from;
        // The search begins after from, so -1 can find member 0; a result of -1 means no member
        // follows.
        int next;
    } cases[] = {{-1, 0}, {0, 31}, {31, 32}, {32, 95}, {95, 299}, {299, -1}, {1000, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(a.Next(c.from), c.next) << c.from;
}

TEST(IndexArray, SettingTwiceCountsOnceAndClearingLowersTheCount)
{
    eIndexArray a;
    a.Reset(10);
    EXPECT_TRUE(a.empty());
    a[5] = true;
    a[5] = true;
    EXPECT_EQ(a.size(), 1);
    EXPECT_TRUE(a[5]);
    a[5] = false;
    a[5] = false;
    EXPECT_TRUE(a.empty());
    EXPECT_FALSE(a.Get(5));
    EXPECT_EQ(a.begin(0), a.end());
    EXPECT_EQ(a.Next(-1), -1);
}

TEST(IndexArray, ResetForgetsEverything)
{
    eIndexArray a;
    a.Reset(64);
    a[60] = true;
    // Resetting to the same size must still clear the flag at 60.
    a.Reset(64);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(a.Next(-1), -1);
    a[10] = true;
    EXPECT_EQ(Members(a), (std::vector<int>{10}));
}

TEST(IndexArray, OutsideTheArrayReadsFalseAndSettingGrowsIt)
{
    eIndexArray a;
    EXPECT_FALSE(a.Get(-1));
    EXPECT_FALSE(a.Get(0));
    EXPECT_FALSE(a.Get(1000));
    // A negative index is ignored, while 70 grows an array that was never Reset.
    a.Set(-4, true);
    EXPECT_TRUE(a.empty());
    a.Set(70, true);
    EXPECT_TRUE(a.Get(70));
    EXPECT_EQ(Members(a), (std::vector<int>{70}));
}

}  // namespace
