/*
 * Checks the text cipher, which works on blocks of 16 bytes, each enciphered by itself and written
 * as 32 hex digits. A last block that is not full is filled with zeros, and Decrypt returns them
 * with the text. The pass phrase is shared by the whole process, so the test that changes it puts
 * the old one back.
 */
#include "loombase/text_cipher.h"

#include <gtest/gtest.h>

#include "loombase/text_cipher_key.h"
#include "support/throwing_handler.h"

namespace {

TEST(TextCipher, OutputIsThirtyTwoDigitsABlock)
{
    // A started block counts as a whole one: 17 bytes take two blocks and so 64 digits, while an
    // empty text takes none.
    const struct {
        size_t length;
        size_t digits;
    } cases[] = {{0, 0}, {1, 32}, {15, 32}, {16, 32}, {17, 64}, {32, 64}, {33, 96}};
    for (const auto& c : cases) {
        const string cipherText = xCipher::Encrypt(string(c.length, 'x'));
        EXPECT_EQ(cipherText.size(), c.digits) << c.length;
        EXPECT_EQ(cipherText.find_first_not_of("0123456789abcdef"), string::npos) << cipherText;
    }
}

TEST(TextCipher, RoundTripKeepsTheFillingZeros)
{
    EXPECT_EQ(xCipher::Decrypt(xCipher::Encrypt("abc")), string("abc") + string(13, '\0'));
    const string text = "a text of more than one block, with bytes \x01\xff in it";
    const string back = xCipher::Decrypt(xCipher::Encrypt(text));
    // The text has 50 bytes, so it takes four blocks and comes back with 14 zeros behind it.
    ASSERT_EQ(back.size(), 64u);
    EXPECT_EQ(back.substr(0, text.size()), text);
    EXPECT_EQ(back.substr(text.size()), string(64 - text.size(), '\0'));
    EXPECT_EQ(xCipher::Decrypt(""), "");
}

TEST(TextCipher, BlocksAreEncipheredEachByItself)
{
    const string twice = xCipher::Encrypt(string(32, 'q'));
    EXPECT_EQ(twice.substr(0, 32), twice.substr(32));
    EXPECT_NE(twice.substr(0, 32), xCipher::Encrypt(string(16, 'r')));
    // Upper-case digits read as well.
    string upper = twice;
    for (char& c : upper)
        c = char(toupper(c));
    EXPECT_EQ(xCipher::Decrypt(upper), string(32, 'q'));
}

TEST(TextCipher, APartialBlockIsAnError)
{
    // The first two lengths miss a whole block by one digit on either side.
    for (const string& text : {string(31, '0'), string(33, '0'), string("a")})
        EXPECT_EQ(xTest::ErrorTextOf([&] { xCipher::Decrypt(text); }),
                  "Cipher text is not a whole number of blocks (text_cipher, 41)\n")
            << text.size();
}

TEST(TextCipher, ANewPassPhraseKeysTheCipherAfresh)
{
    auto& phrase = xCipher::PassPhrase();
    const xCipher::ePassPhrase before = phrase.Value();
    EXPECT_EQ(before.text.size(), 14u);
    const string old = xCipher::Encrypt("hello");

    phrase = xCipher::ePassPhrase{"another phrase"};
    // The change takes two steps, the value and then OnChanged, and the old phrase goes back the
    // same way.
    phrase.OnChanged();
    const string changed = xCipher::Encrypt("hello");
    EXPECT_NE(changed, old);
    // Going through c_str() ends the result at the first filling zero.
    EXPECT_EQ(xCipher::Decrypt(changed).c_str(), string("hello"));

    phrase = before;
    phrase.OnChanged();
    EXPECT_EQ(xCipher::Encrypt("hello"), old);
}

TEST(TextCipher, HexConversions)
{
    const unsigned char bytes[] = {0x0A, 0xFF};
    EXPECT_EQ(xCipher::HexString(bytes, 2), "0aff");
    EXPECT_EQ(xCipher::HexString(bytes, 0), "");

    const struct {
        const char* hex;
        // Counted in bytes, not digits: with room for 1, the four digits "0AfF" give just 0x0A.
        int room;
        int written;
        unsigned char first;
        unsigned char second;
    } cases[] = {
        {"0AfF", 2, 2, 0x0A, 0xFF},
        {"0AfF", 1, 1, 0x0A, 0x00},
        {"0AfF", 0, 0, 0x00, 0x00},
        {"zz7g", 2, 2, 0x00, 0x70},  // other characters count 0
        {"123", 2, 1, 0x12, 0x00},   // a lone last digit is no pair
        {"", 2, 0, 0x00, 0x00},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so a byte that is not written shows as 0.
        unsigned char out[2] = {};
        EXPECT_EQ(xCipher::UnHexString(c.hex, out, c.room), c.written) << c.hex;
        EXPECT_EQ(out[0], c.first) << c.hex;
        EXPECT_EQ(out[1], c.second) << c.hex;
    }
}

}  // namespace
