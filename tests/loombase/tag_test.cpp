#include "loombase/tag.h"

#include <gtest/gtest.h>

#include <thread>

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

TEST(TagCache, MakingATagOnAnotherThreadIsAnErrorInDebugBuilds)
{
#ifdef NDEBUG
    GTEST_SKIP() << "checked in debug builds only";
#else
    string text;
    std::thread([&] { text = xTest::ErrorTextOf([] { eTag("from_worker"); }); }).join();
    EXPECT_EQ(text, "Tag \"from_worker\" made outside the main thread: the tag table has no lock "
                    "(tag_cache, 31)\n");
#endif
}

}  // namespace
