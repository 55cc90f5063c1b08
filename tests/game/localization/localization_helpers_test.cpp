// Keys: the key characters, the stored form and the entity keys.
#include <gtest/gtest.h>

#include <string>

#include "../support/log_capture.h"
#include "game/localization/localization_helpers.h"

namespace {

// The samples alone could miss a stray character, so the count closes the set: 26 + 26 + 10 + 1 =
// 63 entries may be true out of 256.
TEST(LocalizationHelpersTest, OnlyLatinLettersDigitsAndUnderscoreAreKeyCharacters)
{
    bool table[256];
    Localization::BuildKeyCharTable(table);
    int count = 0;
    for (bool isKey : table)
        count += isKey;
    EXPECT_EQ(count, 26 + 26 + 10 + 1);
    // Both ends of each range are probed, where an off-by-one bound would show.
    for (const unsigned char c : {'_', 'a', 'z', 'A', 'Z', '0', '9'})
        EXPECT_TRUE(table[c]) << c;
    // '@' and '[' border A-Z, '`' and '{' border a-z, '/' and ':' border the digits. Taking each
    // as unsigned char keeps '\xE0' at index 224 where plain char is signed and would give a
    // negative index.
    for (const unsigned char c : {'#', '-', ' ', '.', '@', '[', '`', '{', '/', ':', '\0', '\xE0', '\xFF'})
        EXPECT_FALSE(table[c]) << int(c);
}

TEST(LocalizationHelpersTest, TheStoredFormUpperCasesOnlyTheAsciiLetters)
{
    const std::pair<const char*, std::string> cases[] = {
        {"#unit_Name_2", "#UNIT_NAME_2"},
        {"#caf\xE0", "#CAF\xE0"},
        {"#{z}`a", "#{Z}`A"},
        {"#", "#"},
    };
    for (const auto& [key, stored] : cases) {
        // The old content must vanish, because the conversion replaces the output and does not
        // append to it.
        string out = "previous";
        Localization::KeyConvertForward(key, uint32_t(std::char_traits<char>::length(key)), out);
        EXPECT_EQ(out, stored) << key;
    }
}

TEST(LocalizationHelpersTest, AKeyShorterThanItsLengthIsAssertedAndFilledWithZeros)
{
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    string out;
    Localization::KeyConvertForward("#ab", 5, out);
    // The length argument is needed: built from the literal alone, the expected string would end
    // at the first zero, after "#AB".
    EXPECT_EQ(out, std::string("#AB\0\0", 5));
    ASSERT_FALSE(errors.Lines().empty());
    EXPECT_NE(errors.Lines()[0].find("AssertEx(Expected key length not equals real) failed"), std::string::npos);
    // A longer key gives len characters.
    Localization::KeyConvertForward("#abcd", 3, out);
    EXPECT_EQ(out, "#AB");
}

TEST(LocalizationHelpersTest, EntityKeysAddTheirSuffixesAndAnEmptyNameIsAsserted)
{
    string key = "old";
    Localization::GenerateEntityNameKey("warrior", key);
    EXPECT_EQ(key, "#warrior_name");
    Localization::GenerateEntityDescKey("warrior", key);
    EXPECT_EQ(key, "#warrior_desc");
    // "warrior" has 7 characters, and '#' with "_desc" adds 6, so the buffer holds at least the 13
    // characters of the key.
    EXPECT_GE(key.capacity(), 7u + 6u);

    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    Localization::GenerateEntityNameKey("", key);
    // The assertion does not stop the call: the key is still built around the empty name.
    EXPECT_EQ(key, "#_name");
    ASSERT_FALSE(errors.Lines().empty());
    EXPECT_NE(errors.Lines()[0].find("AssertEx(entity name is empty) failed"), std::string::npos);
}

}  // namespace
