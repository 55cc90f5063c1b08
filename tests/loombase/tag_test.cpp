#include "loombase/tag.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "support/throwing_handler.h"

namespace {

TEST(Tag, EveryEmptyFormIsTheEmptyTag)
{
    const eTag forms[] = {eTag(""), eTag(static_cast<const char*>(nullptr)), eTag(string()), eTag()};
    for (const eTag& tag : forms) {
        EXPECT_EQ(tag, eTag::ZERO);
        EXPECT_TRUE(tag.empty());
        EXPECT_EQ(tag.size(), 0u);
        EXPECT_STREQ(tag.c_str(), "");
    }
}

TEST(Tag, NamesDifferingInCaseGiveOneLowerCaseTag)
{
    const eTag upper("Squad_A"), lower("squad_a");
    EXPECT_EQ(upper, lower);
    EXPECT_EQ(upper.str(), "squad_a");
    EXPECT_EQ(static_cast<const string&>(lower), "squad_a");
    EXPECT_EQ(upper.length(), 7u);
    EXPECT_NE(upper, eTag("squad_b"));
    // Bytes above 127 are no letters and stay as they are.
    EXPECT_EQ(eTag("\xC4X").str(), "\xC4x");
}

TEST(Tag, OrderIsByteWiseOverTheNames)
{
    EXPECT_LT(eTag("ab"), eTag("abc"));
    EXPECT_LT(eTag("abc"), eTag("abd"));
    EXPECT_GT(eTag("\xE0"), eTag("z"));
    EXPECT_FALSE(eTag("B") < eTag("b"));
}

TEST(Tag, CopiesAssignmentAndClearKeepTheCounts)
{
    eTag a("count_a");
    eTag b(a);
    eTag c;
    c = b;
    c = c;
    EXPECT_EQ(c, a);
    c.clear();
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(b, a);
}

TEST(TagCache, AnUnusedEntryStaysUntilOptimize)
{
    eTagCache& cache = eTagCache::The();
    cache.Optimize();
    const int before = cache.Size();
    {
        const eTag once("only_here_once");
        EXPECT_EQ(cache.Size(), before + 1);
    }
    EXPECT_EQ(cache.Size(), before + 1);
    cache.Optimize();
    EXPECT_EQ(cache.Size(), before);
    // The empty entry survives, and a held tag too.
    const eTag held("held_over_optimize");
    cache.Optimize();
    EXPECT_TRUE(eTag().empty());
    EXPECT_EQ(held.str(), "held_over_optimize");
    EXPECT_EQ(held, eTag("HELD_over_optimize"));
}

// Enough names to grow the table several times, then an Optimize that drops
// every other one: the held entries keep their addresses and are found by
// any spelling, the dropped names come back as new entries.
TEST(TagCache, ManyNamesSurviveGrowthAndOptimize)
{
    eTagCache& cache = eTagCache::The();
    cache.Optimize();
    const int before = cache.Size();
    constexpr int count = 3000;
    std::vector<eTag> held;
    std::vector<const char*> names;
    {
        std::vector<eTag> all;
        for (int i = 0; i < count; ++i)
            all.emplace_back(string("Grown_Name_") + std::to_string(i).c_str());
        EXPECT_EQ(cache.Size(), before + count);
        for (int i = 0; i < count; i += 2) {
            held.push_back(all[size_t(i)]);
            names.push_back(all[size_t(i)].c_str());
        }
    }
    cache.Optimize();
    EXPECT_EQ(cache.Size(), before + count / 2);
    for (int i = 0; i < count; ++i) {
        const eTag again(string("GROWN_name_") + std::to_string(i).c_str());
        if (i % 2 == 0) {
            ASSERT_EQ(again, held[size_t(i / 2)]) << i;
            ASSERT_EQ(again.c_str(), names[size_t(i / 2)]) << i;
        }
        ASSERT_EQ(again.str(), string("grown_name_") + std::to_string(i).c_str());
    }
    EXPECT_EQ(cache.Size(), before + count);
    held.clear();
    cache.Optimize();
    EXPECT_EQ(cache.Size(), before);
}

// Debug builds alone check the thread (optimised builds have no such test).
#ifndef NDEBUG
TEST(TagCache, MakingATagOnAnotherThreadIsAnErrorInDebugBuilds)
{
    string text;
    std::thread([&] { text = xTest::ErrorTextOf([] { eTag("from_worker"); }); }).join();
    EXPECT_EQ(text, "Tag \"from_worker\" made outside the main thread: the tag table has no lock "
                    "(tag_cache, 31)\n");
}
#endif

}  // namespace
