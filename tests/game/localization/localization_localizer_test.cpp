// The localizer's lookups: keys and texts with keys, their reports and
// error counts, the entity texts and the key listings.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../support/log_capture.h"
#include "../support/test_localizer.h"
#include "game/localization/localization_localizer_text.h"

namespace {

// A text report of the not-found report.
std::string NotFound(const std::string& key) { return "ERROR: Localization error: " + key + " is not found. It's bad."; }

// Gives each test seven records. Keys are set in mixed case and looked up in other cases, and some
// records have a sheet or a comment so that the listings can tell them apart.
struct LocalizerTest : testing::Test {
    LocalizerTest()
    {
        texts.Set("#NAME", "Bob");
        texts.Set("#Gold", "100");
        texts.Set("#A", "x", "Units", "first letter");
        // Spelled differently from "Units" on purpose: the sheet listing must return both.
        texts.Set("#B", "y", "units");
        texts.Set("#warrior_name", "Warrior", "Units");
        texts.Set("#warrior_desc", "Swings a sword");
        // The value is stored in the same pool as the keys, which lets a later test look up a
        // string that is pooled but is no key.
        texts.Set("#plain", "Value");
    }
    // The report LocalizeText throws, or "" when it gives out.
    std::string Thrown(const string& text, string& out)
    {
        try {
            texts->LocalizeText(text, out);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }

    // A lone '#' fails an assertion that goes on.
    OutputFlagsGuard flags{Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG};
    // Declared after the flags, so the guard is in force while the localizer is built and until it
    // is gone.
    TestLocalizer texts;
};

TEST_F(LocalizerTest, KeysInATextAreReplacedUpToTheirFirstOtherCharacter)
{
    struct Case {
        std::string text;
        std::string out;     // when nothing is thrown
        std::string thrown;  // the report
        int errors;
    };
    const std::string lone = "a # b";
    // An unknown key that another character ends is counted twice, once for the key and once for
    // the report that quotes the whole text. A key that runs to the end of the text gives the
    // plain report and one error: "Take #X now" counts 2, "Take #X" counts 1. In "#a#b" the second
    // '#' ends the first key and starts the next.
    const Case cases[] = {
        {"Hello #Name!", "Hello Bob!", "", 0},
        {"Gold: #GOLD", "Gold: 100", "", 0},
        {"#A.#B", "x.y", "", 0},
        {"#a#b", "xy", "", 0},
        {"no key at all", "no key at all", "", 0},
        {"", "", "", 0},
        {"Take #X now", "", "ERROR: Localization error: " + NotFound("#X") + " while localizing text \"Take #X now\"", 2},
        {"Take #X", "", NotFound("#X"), 1},
        {lone, "", "ERROR: Localization error: " + NotFound("#") + " while localizing text \"a # b\"", 2},
        {"Hello #", "", NotFound("#"), 1},
        // A pooled text that is no key: reported with its stored form.
        {"#tip!", "", "ERROR: Localization error: " + NotFound("#TIP") + " while localizing text \"#tip!\"", 2},
    };
    // Pools "#TIP" as a value without making it a key, which the last case depends on.
    texts.Set("#hint", "#TIP");
    for (const Case& c : cases) {
        // The count is static and shared by the localizers, so only its growth during the call is
        // compared.
        const int32_t before = Localization::LocalizerText::GetErrorCount();
        string out = "old";
        EXPECT_EQ(Thrown(c.text, out), c.thrown) << c.text;
        // LocalizeText replaces "old" only on success; after a throw the output still holds it.
        EXPECT_EQ(out, c.thrown.empty() ? c.out : "old") << c.text;
        EXPECT_EQ(Localization::LocalizerText::GetErrorCount() - before, c.errors) << c.text;
    }
    // In place.
    string text = "#name and #gold";
    texts->LocalizeInPlace(text);
    EXPECT_EQ(text, "Bob and 100");
}

TEST_F(LocalizerTest, AKeyAppendsItsTextAndAPooledTextThatIsNoKeyAppendsTheKeyWithoutItsHash)
{
    string out;
    texts->LocalizeKey("#a", 2, out);
    texts->LocalizeKey("#a", 2, out);
    // Unlike LocalizeText, LocalizeKey appends, so two calls give the text twice.
    EXPECT_EQ(out, "xx");

    // "Value" is pooled as a text: found, but it has no record.
    EXPECT_TRUE(texts->HasKey("#plain", 6));
    EXPECT_FALSE(texts->HasKey("#Value", 6));
    // Puts "VALUE" itself into the pool. HasKey asks only whether the string is pooled, so it
    // answers true here although no record has that key.
    texts.Set("#V", "VALUE");
    EXPECT_TRUE(texts->HasKey("VALUE", 5));
    out.clear();
    try {
        texts->LocalizeKey("value", 5, out);
        ADD_FAILURE() << "no report";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), NotFound("VALUE"));
    }
    // The key without its first character, in the caller's spelling, is appended before the report
    // is thrown, so the output has changed despite the exception.
    EXPECT_EQ(out, "alue");
}

TEST_F(LocalizerTest, AKeyOfSixtyTwoCharactersAfterItsHashIsTheLongestInAText)
{
    // The '#' and 62 letters make 63 characters, in an array of 64.
    const std::string longest = "#" + std::string(62, 'k');
    texts.Set(longest, "long");
    string out;
    texts->LocalizeText("<" + longest + ">", out);
    EXPECT_EQ(out, "<long>");
    texts->LocalizeText(longest, out);
    EXPECT_EQ(out, "long");
    const int32_t before = Localization::LocalizerText::GetErrorCount();
    // With one more letter the key has 64 characters and the report says 65, so a place beyond the
    // key's own characters is needed. The next text ends in a key of 65 characters and is stopped
    // at the same number.
    EXPECT_EQ(Thrown("<" + longest + "k>", out), "StackArray<64>: overflow 65");
    EXPECT_EQ(Thrown(longest + "kk", out), "StackArray<64>: overflow 65");
    // The overflow comes from the array and is not counted as a localization error.
    EXPECT_EQ(Localization::LocalizerText::GetErrorCount(), before);
}

TEST_F(LocalizerTest, EntityTextsAreValidatedFirst)
{
    string out;
    texts->LocalizeEntityName("warrior", out);
    texts->LocalizeEntityDescription("warrior", out);
    // Both entity calls append, so the description follows the name with nothing between them.
    EXPECT_EQ(out, "WarriorSwings a sword");
    texts->ValidateEntity("warrior", true);
    // "plain" is itself a key, but the entity needs "#plain_name". Its description is missing too,
    // and the report names the name key because that is looked up first.
    for (const auto& [name, description, key] : {std::tuple{"archer", false, "#archer_name"},
                                                 std::tuple{"plain", true, "#plain_name"}}) {
        try {
            texts->ValidateEntity(name, description);
            ADD_FAILURE() << name;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), NotFound(key));
        }
    }
    // A description without its name key: the name is checked first.
    texts.Set("#archer_desc", "Shoots");
    // The description exists, yet the missing "#archer_name" still makes the call throw.
    EXPECT_THROW(texts->LocalizeEntityDescription("archer", out), std::runtime_error);
}

TEST_F(LocalizerTest, CommentsAndKeysAreListedInRecordOrderAndSheetsMatchWithoutRegardToCase)
{
    EXPECT_EQ(texts->GetKeyComment("#a"), "first letter");
    EXPECT_EQ(texts->GetKeyComment("#B"), "");
    // None of these strings is pooled: the value was stored as "Value", without a hash and in its
    // own case.
    for (const char* missing : {"#Z", "#plain_x", "#VALUE"}) {
        try {
            texts->GetKeyComment(missing);
            ADD_FAILURE() << missing;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), NotFound(missing));
        }
    }
    Localization::KeyList keys;
    texts->GetSheetKeys("units", keys);
    // Records of "Units" and "units" come together in the order they were set, with keys in their
    // stored upper case. "#warrior_desc" was set without a sheet and is left out.
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()),
              (std::vector<std::string>{"#A", "#B", "#WARRIOR_NAME"}));
    keys.clear();
    // A sheet must match by its whole name; a beginning of it finds nothing.
    texts->GetSheetKeys("Unit", keys);
    EXPECT_TRUE(keys.empty());
    texts->GetAllKeys(keys);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()),
              (std::vector<std::string>{"#NAME", "#GOLD", "#A", "#B", "#WARRIOR_NAME", "#WARRIOR_DESC", "#PLAIN"}));

    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    texts->DumpRecords();
    ASSERT_EQ(log.Lines().size(), 8u);
    EXPECT_NE(log.Lines()[0].find("Data contains 7 records"), std::string::npos);
    EXPECT_NE(log.Lines()[3].find("key='#A' val='x' sheet='Units'"), std::string::npos);
}

TEST(LocalizerEmptyTest, ALocalizerThatLoadedNothingReportsTheCodePage)
{
    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    // Code page 0 means that no texts have been loaded, and it makes the text and entity calls
    // refuse to work.
    TestLocalizer empty(TestLocalizer::kOwn, 0);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines()[0].find("Localizer started but not initialized"), std::string::npos);
    // Mode 2 is the state before any load; the localized texts give 0 and the reference texts 1.
    EXPECT_EQ(empty->GetMode(), 2);
    // An absolute value, unlike the differences taken elsewhere: the count must stand at zero
    // after construction, even when earlier tests in the process raised it.
    EXPECT_EQ(Localization::LocalizerText::GetErrorCount(), 0);
    string out;
    const auto thrown = [&](auto&& call) {
        try {
            call();
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    // Refused although the text has no key in it, so the code page is checked before the text is
    // searched.
    EXPECT_EQ(thrown([&] { empty->LocalizeText("plain", out); }), "ERROR: CodePage number not set");
    EXPECT_EQ(thrown([&] { empty->ValidateEntity("warrior", false); }), "ERROR: CodePage number not set");
    EXPECT_EQ(thrown([&] { empty->LocalizeEntityName("warrior", out); }), "ERROR: CodePage number not set");
    EXPECT_EQ(thrown([&] { empty->LocalizeEntityDescription("warrior", out); }), "ERROR: CodePage number not set");
    EXPECT_FALSE(empty->HasKey("#a", 2));
    // LocalizeKey does not check the code page and reports a plain missing key. A string that is
    // not pooled is named as the caller spelled it.
    EXPECT_EQ(thrown([&] { empty->LocalizeKey("#a", 2, out); }), NotFound("#a"));
    // Four code page reports and one missing key; HasKey adds nothing when it answers false.
    EXPECT_EQ(Localization::LocalizerText::GetErrorCount(), 5);
    EXPECT_EQ(out, "");
}

}  // namespace
