/*
 * Checks the path helpers, which split and join plain text paths with either slash as the
 * separator. The tests compare the returned strings with small tables, and where reports matter a
 * TestApplication built before the calls gathers what refused arguments cause.
 */
#include "qx_test_application.h"
#include "qx_theora/qx/qx_path.h"

namespace {

using qxTest::TestApplication;

TEST(QxPath, RemoveFilenameResolvesDotsAndTrailingSeparators)
{
    TestApplication application;
    // The dots count as if they were resolved first: a/b/c/.. stands for a/b, and dropping its
    // last name leaves a.
    const std::pair<const char*, const char*> cases[] = {
        {"a/b/c.txt", "a/b"}, {"a/b/", "a"}, {"a/b/.", "a"}, {"a/b/c/..", "a"}, {"file.txt", ""},
        {"c:\\x\\y", "c:\\x"}, {"/root", ""},
    };
    for (const auto& [path, folder] : cases)
        EXPECT_STREQ(qx::removeFilename(path).getStr(), folder) << path;
    EXPECT_TRUE(application.reports.empty());
    EXPECT_STREQ(qx::removeFilename("").getStr(), "");
    ASSERT_EQ(application.reports.size(), 1u);
    EXPECT_EQ(application.reports[0].message, "Wrong arguments");
}

TEST(QxPath, CombinePathJoinsWithTheSeparatorInUse)
{
    TestApplication application;
    struct Case {
        const char* base;
        const char* relative;
        const char* joined;
    };
    // The separator comes from the base, else from the relative part, else it is a backslash: x
    // with a/b gives x/a/b, x with y gives x\y.
    const Case cases[] = {
        {"c:\\x", "y", "c:\\x\\y"},     {"c:/x", "y", "c:/x/y"},       {"c:\\x\\", "\\y", "c:\\x\\y"},
        {"c:\\x\\y", "..\\z", "c:\\x\\z"}, {"c:\\x", ".\\z", "c:\\x\\z"}, {"x", "y", "x\\y"},
        {"x", "a/b", "x/a/b"},          {"", "y", "y"},                {"x", "", "x"},
        {"c:/x/", "y", "c:/x/y"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(qx::combinePath(c.base, c.relative).getStr(), c.joined) << c.base << " + " << c.relative;
    EXPECT_TRUE(application.reports.empty());
}

TEST(QxPath, FileNameAndSeparators)
{
    EXPECT_STREQ(qx::getFilename("a\\b/c.ogg").getStr(), "c.ogg");
    EXPECT_STREQ(qx::getFilename("c.ogg").getStr(), "c.ogg");
    EXPECT_STREQ(qx::getFilename("a/").getStr(), "");
    // The first separator found decides when a path mixes both kinds; 0 means there is none.
    EXPECT_EQ(qx::findPathSeparator("ab\\c/d"), '\\');
    EXPECT_EQ(qx::findPathSeparator("abc"), 0);
    EXPECT_TRUE(qx::isPathSeparator('/'));
    EXPECT_FALSE(qx::isPathSeparator(':'));
}

} // namespace
