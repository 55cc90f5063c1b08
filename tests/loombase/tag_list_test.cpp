#include "loombase/tag_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/sdl_text.h"
#include "support/throwing_handler.h"

namespace {

std::vector<eTag> List(const char* text)
{
    std::vector<eTag> list;
    FromString(&list, text, ',');
    return list;
}

std::vector<eTag> Loaded(const char* text, std::vector<eTag> list, eTagNameConverter converter = nullptr)
{
    xTest::eTextReader r(text);
    Load(r.reader, &list, converter);
    return list;
}

TEST(TagList, FromStringAppliesEachPieceAsAnEdit)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"a,b,,-a,b", "b"},
        {"", ""},
        {nullptr, ""},
        {"X,y,x,-z", "x,y"},
        {"a,b,a,-a,-a", "b"},
        {",,", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToString(List(c.text), ','), c.expected) << (c.text ? c.text : "(null)");
    // The list is cleared first.
    std::vector<eTag> list = List("old");
    FromString(list, "new", ',');
    EXPECT_EQ(ToString(list, ' '), "new");
}

// Past a few tags the edits look tags up through an index; the answers
// must stay those of a search from the front.
TEST(TagList, LongListsKeepTheEditsOrderAndFirstOccurrences)
{
    string names;
    for (int i = 0; i < 20; ++i)
        names += "t" + std::to_string(i) + ",";
    const struct {
        string text;
        string expected;
    } cases[] = {
        {names + "-t3,t3,-t0,t0,t19,-t19,-nothing,T7",
         "t1,t2,t4,t5,t6,t7,t8,t9,t10,t11,t12,t13,t14,t15,t16,t17,t18,t3,t0"},
        {names + "-t5,-t5,t5,-t5,,t20", "t0,t1,t2,t3,t4,t6,t7,t8,t9,t10,t11,t12,t13,t14,t15,t16,t17,t18,t19,t20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToString(List(c.text.c_str()), ','), c.expected) << c.text;

    // A list given to Load may hold a tag twice: each removal takes the
    // first occurrence left, and the tag is added again only once none is.
    std::vector<eTag> start = List(names.c_str());
    start.insert(start.begin() + 2, eTag("t18"));
    EXPECT_EQ(ToString(Loaded("\"-t18 t18 -t18 t18 t18 -t1 t21\"", start), ','),
              "t0,t2,t3,t4,t5,t6,t7,t8,t9,t10,t11,t12,t13,t14,t15,t16,t17,t19,t18,t21");
    EXPECT_EQ(ToString(Loaded("\"-t18\" \"t18\"", start), ','),
              "t0,t1,t2,t3,t4,t5,t6,t7,t8,t9,t10,t11,t12,t13,t14,t15,t16,t17,t18,t19");
}

// A text of 400,000 pieces (3 MB), as a damaged or hostile file may hold, is
// edited in one pass over it.
TEST(TagList, AHugeTextIsEditedInOnePass)
{
    constexpr int count = 200000;
    string text;
    for (int i = 0; i < count; ++i)
        text += "n" + std::to_string(i) + ",";
    for (int i = 0; i < count; i += 2)
        text += "-n" + std::to_string(i) + ",";
    for (int i = 0; i < count; i += 4)
        text += "n" + std::to_string(i) + ",,";
    const std::vector<eTag> list = List(text.c_str());
    ASSERT_EQ(list.size(), size_t(count / 2 + count / 4));
    EXPECT_EQ(list.front(), eTag("n1"));
    EXPECT_EQ(list[count / 2 - 1], eTag("n" + std::to_string(count - 1)));
    EXPECT_EQ(list[count / 2], eTag("n0"));
    EXPECT_EQ(list.back(), eTag("n" + std::to_string(count - 4)));
}

TEST(TagList, ToStringSeparatesByTheCharacter)
{
    EXPECT_EQ(ToString(List("x,y,z"), ' '), "x y z");
    EXPECT_EQ(ToString(xTags::ZERO, ' '), "");
}

TEST(TagList, HasAndHasAny)
{
    const std::vector<eTag> ab = List("a,b");
    const struct {
        const char* b;
        bool has;
        bool hasAny;
    } cases[] = {
        {"", true, false},
        {"a", true, true},
        {"b,a", true, true},
        {"a,c", false, true},
        {"c", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(xTags::Has(ab, List(c.b)), c.has) << c.b;
        EXPECT_EQ(xTags::HasAny(ab, List(c.b)), c.hasAny) << c.b;
    }
}

TEST(TagList, SetAppendsMissingTagsAndResetRemovesFirstOccurrences)
{
    std::vector<eTag> list = List("a,b");
    xTags::Set(list, List("c,a,d"));
    EXPECT_EQ(ToString(list, ','), "a,b,c,d");
    // A duplicate from elsewhere loses its first occurrence only.
    list.push_back(eTag("a"));
    xTags::Reset(list, List("a,d,missing"));
    EXPECT_EQ(ToString(list, ','), "b,c,a");
}

TEST(TagList, StoreWritesTheDifferenceFromTheDefaults)
{
    const std::vector<eTag> list = List("a,c"), defaults = List("a,b");
    EXPECT_EQ(xTest::Written([&](xIo::xSdl::eWriter& w) { Store(w, list, &defaults); }), "\"c\" \"-b\"");
    EXPECT_EQ(xTest::Written([&](xIo::xSdl::eWriter& w) { Store(w, list, nullptr); }), "\"a\" \"c\"");
}

TEST(TagList, LoadReadsEditsOntoTheList)
{
    const struct {
        const char* text;
        const char* start;
        const char* expected;
    } cases[] = {
        {"\"c -b\"", "a,b", "a,c"},                 // one string of edits
        {"\"c\" \"-b\"", "a,b", "a,c"},             // one edit per string
        {"\"c d\" \"e\"", "a", "a,c d,e"},          // several strings: no split
        {"clear \"x y\"", "a,b", "x,y"},
        {"CLEAR", "a", ""},
        {"", "a", "a"},
        {"5", "a", "a"},                            // what follows is left unread
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToString(Loaded(c.text, List(c.start)), ','), c.expected) << c.text;
}

TEST(TagList, StoredDifferenceLoadsBackOntoTheDefaults)
{
    const std::vector<eTag> list = List("a,c,d"), defaults = List("a,b,e");
    const string text = xTest::Written([&](xIo::xSdl::eWriter& w) { Store(w, list, &defaults); });
    EXPECT_EQ(ToString(Loaded(text.c_str(), defaults), ','), "a,c,d");
}

// A string stored alone is read back split at blanks; a tag holding one
// must still come back whole.
TEST(TagList, ATagWithABlankStoredAloneLoadsBackWhole)
{
    const struct {
        const char* list;
        const char* defaults;  // null: stored without defaults
        const char* stored;
    } cases[] = {
        {"red team", nullptr, "\"red team\" \"red team\""},
        {"a,c d", "a", "\"c d\" \"c d\""},
        {"a", "a,c d", "\"-c d\" \"-c d\""},
        {"red team,blue", nullptr, "\"red team\" \"blue\""},  // two strings: as before
        {"red", nullptr, "\"red\""},
    };
    for (const auto& c : cases) {
        const std::vector<eTag> list = List(c.list);
        const std::vector<eTag> defaults = c.defaults ? List(c.defaults) : std::vector<eTag>();
        const std::vector<eTag>* given = c.defaults ? &defaults : nullptr;
        const string text = xTest::Written([&](xIo::xSdl::eWriter& w) { Store(w, list, given); });
        EXPECT_EQ(text, c.stored) << c.list;
        EXPECT_EQ(Loaded(text.c_str(), defaults), list) << c.list;
    }
    // Through a converter too: the second string converts as the first.
    const eTagNameConverter prefixed = [](const string& name) { return string("unit " + name); };
    EXPECT_EQ(ToString(Loaded("\"red\" \"red\"", {}, prefixed), ','), "unit red");
}

TEST(TagList, LoadPassesEveryStringThroughTheConverter)
{
    const eTagNameConverter prefixed = [](const string& name) { return string("unit_" + name); };
    // A string standing alone is converted whole, then split.
    EXPECT_EQ(ToString(Loaded("\"a b\"", {}, prefixed), ','), "unit_a,b");
    EXPECT_EQ(ToString(Loaded("\"a\" \"b\"", {}, prefixed), ','), "unit_a,unit_b");
}

TEST(TagList, AnIdentifierOtherThanClearIsAnError)
{
    EXPECT_THAT(xTest::ErrorTextOf([] { Loaded("reset \"a\"", {}); }),
                testing::StartsWith("SDL: unexpected token (tag_list, 61)"));
}

}  // namespace
