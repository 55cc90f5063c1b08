// The campaign records' text pool, markers, rebasing and victory names.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/campaigns/campaigns_char_pool.h"
#include "game/campaigns/campaigns_corpse_using_error.h"
#include "game/campaigns/campaigns_record_parts.h"
#include "game/stdlib/stdlib_stl_utils.h"
#include "tests/game/support/log_capture.h"

namespace {

using Campaigns::CharPool;
using StdLib::RefString;

// The count is in bytes and includes the closing NUL: North takes 5 + 1 = 6, while the reference's
// length leaves the NUL out and is 5.
TEST(CampaignCharPool, InterningSharesOneCopyAndGrowsTheCountOnce)
{
    CharPool pool;
    const RefString first = pool.Intern("North");
    const uint32_t count = pool.GetCount();
    const RefString second = pool.Intern(std::string("North"));
    EXPECT_EQ(first.str, second.str);
    EXPECT_EQ(first.len, 5);
    EXPECT_EQ(count, 6u);
    EXPECT_EQ(pool.GetCount(), count);
    EXPECT_STREQ(first.str, "North");
    // Case matters: another spelling is another text.
    EXPECT_NE(pool.Intern("north").str, first.str);
    EXPECT_EQ(pool.Find("North").str, first.str);
}

TEST(CampaignCharPool, EmptyAndUnknownTextsGiveEmptyReferencesWithoutGrowing)
{
    CharPool pool;
    EXPECT_TRUE(pool.Find("North").IsEmpty());
    EXPECT_TRUE(pool.Intern("").IsEmpty());
    // The cast picks the overload for character pointers; a bare nullptr does not say which one is
    // meant.
    EXPECT_TRUE(pool.Intern(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_TRUE(pool.Add("").IsEmpty());
    EXPECT_EQ(pool.GetCount(), 0u);
    // Fo is the start of the stored text and Fordx goes beyond it, so a match needs the same
    // length as well as the same characters. The count of 5 is Ford and its NUL.
    pool.Intern("Ford");
    EXPECT_TRUE(pool.Find("Fo").IsEmpty());
    EXPECT_TRUE(pool.Find("Fordx").IsEmpty());
    EXPECT_EQ(pool.GetCount(), 5u);
}

// With its NUL the text takes 1023 + 1 = 1024 bytes, the whole pool.
TEST(CampaignCharPool, ATextOf1023CharactersFillsAnEmptyPoolAndThenNothingElseFits)
{
    ReportRecorder reports;
    CharPool pool;
    const std::string full(1023, 'x');
    const RefString ref = pool.Intern(full);
    ASSERT_FALSE(ref.IsEmpty());
    EXPECT_EQ(pool.GetCount(), 1024u);
    EXPECT_TRUE(pool.IsIn(ref));
    // A text already in the pool is found before any room is asked for, so a full pool still
    // answers and reports nothing.
    EXPECT_EQ(pool.Intern(full).str, ref.str);
    EXPECT_TRUE(reports.lines.empty());
    // One more character needs 1024 + 1 + 1 = 1026 bytes. The refusal gives an empty reference,
    // leaves the count alone and makes one report, so callers have to check for an empty result.
    EXPECT_TRUE(pool.Intern("y").IsEmpty());
    EXPECT_EQ(pool.GetCount(), 1024u);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "Campaigns/CharPool(1) : Overflow: needed=1026 max=1024");
}

// Of the texts between the NULs that one added text holds, each is found
// apart, the first of equal ones; the whole text, NULs and all, never is.
TEST(CampaignCharPool, TheStringsOfATextWithNulsAreFoundApartAndTheFirstOfEqualOnes)
{
    CharPool pool;
    // The length is given because the view would otherwise end at the first NUL. Ford lies at
    // offset 0, Mill at 5, an empty string at 10 and the second Ford at 11, 15 bytes in all and 16
    // with the closing NUL.
    const std::string_view mixed("Ford\0Mill\0\0Ford", 15);
    const RefString whole = pool.Add(mixed);
    ASSERT_EQ(pool.GetCount(), 16u);
    EXPECT_EQ(pool.Find("Ford").str, whole.str);
    EXPECT_EQ(pool.Find("Mill").str, whole.str + 5);
    EXPECT_TRUE(pool.Find(mixed).IsEmpty());
    EXPECT_EQ(pool.Intern(mixed).str, whole.str + 16) << "never found, so added again";
    EXPECT_EQ(pool.GetCount(), 32u);
    // Add does not look for an existing copy: this Mill goes behind the 32 bytes already used, yet
    // lookups still give the earlier one at offset 5.
    const RefString later = pool.Add("Mill");
    EXPECT_EQ(pool.Intern("Mill").str, whole.str + 5);
    EXPECT_EQ(pool.Find("Mill").len, 4);
    EXPECT_NE(later.str, whole.str + 5);
}

// A pool filled to the last byte with as many strings as fit: every one is
// found at its own copy, also in a block copy of the pool, and no other.
TEST(CampaignCharPool, AFullPoolOfShortStringsFindsEachAtItsCopyAlsoInABlockCopy)
{
    // The 255 single characters take 2 bytes each and the 171 pairs 3 each: 510 + 513 = 1023. The
    // one byte left is too little for any further string with its NUL.
    CharPool pool;
    std::vector<std::string> texts;
    // Starts at 1 because the character 0 would end the string.
    for (int c = 1; c < 256; ++c)
        texts.emplace_back(1, char(c));
    // The capital turns over every 26 steps and the small letter then moves on: Aa, Ba and so on
    // to Za, then Ab, ending with Og at n = 170. No pair comes twice, so each text really adds
    // bytes.
    for (int n = 0; texts.size() < 255 + 171; ++n)
        texts.push_back({char('A' + n % 26), char('a' + n / 26)});
    std::vector<uint32_t> offsets;
    for (const std::string& text : texts) {
        // The count before interning is the offset at which a new text must land.
        offsets.push_back(pool.GetCount());
        ASSERT_FALSE(pool.Intern(text).IsEmpty()) << texts.size();
    }
    ASSERT_EQ(pool.GetCount(), 1023u);
    CharPool copy;
    // After a raw block copy, lookups must land in the copy's own characters, so whatever the pool
    // keeps for finding texts can't be pointers into the pool it was copied from.
    std::memcpy(static_cast<void*>(&copy), &pool, sizeof pool);
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(pool.Find(texts[i]).str, pool.Chars() + offsets[i]) << i;
        // Intern would add a text it failed to find, so the unchanged count checked at the end
        // shows that all were found.
        EXPECT_EQ(copy.Intern(texts[i]).str, copy.Chars() + offsets[i]) << i;
    }
    EXPECT_TRUE(pool.Find("Zz").IsEmpty());
    EXPECT_TRUE(pool.Find("AaB").IsEmpty());
    EXPECT_EQ(copy.GetCount(), 1023u);
}

// Both pools and the local array spell the same word, so only the address can tell them apart. An
// empty reference passes, which lets optional names go unset without failing a link check.
TEST(CampaignCharPool, IsInAcceptsEmptyReferencesAndOnlyTheOwnStorage)
{
    CharPool pool, other;
    const RefString own = pool.Intern("Mill");
    const RefString foreign = other.Intern("Mill");
    EXPECT_TRUE(pool.IsIn(own));
    EXPECT_FALSE(pool.IsIn(foreign));
    EXPECT_TRUE(pool.IsIn(RefString{}));
    const char outside[] = "Mill";
    EXPECT_FALSE(pool.IsIn(RefString{outside, 4}));
}

// Covers equal text at two addresses, one address, a differing last letter, and a shared start
// with different lengths. With length 0 the pointers don't count, so a null one equals a real one.
TEST(CampaignRefString, EqualByLengthThenPointerOrCharacters)
{
    const char a[] = "Ford", b[] = "Ford", c[] = "Fork";
    EXPECT_EQ((RefString{a, 4}), (RefString{b, 4}));
    EXPECT_EQ((RefString{a, 4}), (RefString{a, 4}));
    EXPECT_NE((RefString{a, 4}), (RefString{c, 4}));
    EXPECT_NE((RefString{a, 3}), (RefString{a, 4}));
    EXPECT_EQ((RefString{nullptr, 0}), (RefString{a, 0}));
}

// A null pointer must not be shifted, or it would turn into an address that looks set. This holds
// for the default reference and for one with length -1.
TEST(CampaignRecordParts, RebasingByDAndMinusDRestoresTheReferenceAndEmptiesStayNull)
{
    CharPool pool;
    RefString name = pool.Intern("Ford");
    RefString empty;
    RefString unset{nullptr, -1};
    const RefString before = name;
    const ptrdiff_t d = 4096;
    Campaigns::Rebase(name, d);
    Campaigns::Rebase(empty, d);
    Campaigns::Rebase(unset, d);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(name.str), reinterpret_cast<uintptr_t>(before.str) + 4096u);
    EXPECT_EQ(empty.str, nullptr);
    EXPECT_EQ(unset.str, nullptr);
    Campaigns::Rebase(name, -d);
    EXPECT_EQ(name.str, before.str);
    EXPECT_EQ(name.len, before.len);
}

// LevelStart has 10 characters and gets 6 signs; the second label has 17 and loses its last.
// Neither leaves room for a NUL, so the strings are built with an explicit length.
TEST(CampaignRecordParts, MarkersAreTheLabelPaddedWithAtSigns)
{
    const Campaigns::Marker marker("LevelStart");
    EXPECT_EQ(std::string(marker.bytes, sizeof marker.bytes), "LevelStart@@@@@@");
    const Campaigns::Marker full("CampaignStartXYZW");
    EXPECT_EQ(std::string(full.bytes, sizeof full.bytes), "CampaignStartXYZ");
    static_assert(sizeof(Campaigns::Marker) == 16);
}

// Only 1 to 3 have names. The rest give an empty text, among them -3, which a level read from a
// file holds when its condition is missing or unknown.
TEST(CampaignRecordParts, VictoryNames)
{
    const struct {
        int condition;
        const char* name;
    } cases[] = {{1, "bronzeVictory"}, {2, "silverVictory"}, {3, "goldVictory"}, {0, ""}, {4, ""}, {-3, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Campaigns::VictoryName(c.condition), c.name) << c.condition;
}

// The first four values are in order, the equal 2s included, and the fifth breaks it with 3 after
// 5. So the same array passes with length 4 and fails with 5.
TEST(StlUtilsCheckSorted, EqualNeighboursAndShortRangesPass)
{
    const int values[] = {1, 2, 2, 5, 3};
    EXPECT_TRUE((StlUtils::CheckSorted<int, std::less<int>>(values, 0)));
    EXPECT_TRUE((StlUtils::CheckSorted<int, std::less<int>>(values + 4, 1)));
    EXPECT_TRUE((StlUtils::CheckSorted<int, std::less<int>>(values, 4)));
    EXPECT_FALSE((StlUtils::CheckSorted<int, std::less<int>>(values, 5)));
}

// The source strings and the error they were given to are gone before the checks, and one string
// is overwritten while the error still lives. Texts that were merely referred to would show up as
// wrong here.
TEST(CampaignCorpseUsingError, ACopyOwnsItsTexts)
{
    Campaigns::CorpseUsingError copy("", "", "");
    {
        std::string corpse = "Guard", level = "Ford";
        const Campaigns::CorpseUsingError error("Trying to use not existent corpse", corpse, level);
        copy = error;
        corpse.assign(40, 'z');
    }
    EXPECT_STREQ(copy.what(), "Trying to use not existent corpse");
    EXPECT_EQ(copy.GetCorpse(), "Guard");
    EXPECT_EQ(copy.GetLevel(), "Ford");
}

} // namespace
