#include "base/cipher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/internal/cipher_path.h"

#include "crypt_hex.h"

using xCrypt::eCipher;

namespace {

std::string Encrypted(eCipher& cipher, const std::string& plainHex)
{
    const auto plain = FromHex(plainHex);
    unsigned char block[16];
    EXPECT_TRUE(cipher.Encrypt(block, plain.data()));
    return ToHex(block, 16);
}

const char* const StandardKey = "000102030405060708090a0b0c0d0e0f";
const char* const StandardPlain = "00112233445566778899aabbccddeeff";
const char* const StandardCipher = "69c4e0d86a7b0430d8cdb78070b4c55a";

}  // namespace

TEST(Cipher, PassPhraseKeyIsItsDigest)
{
    eCipher cipher("abc");
    EXPECT_EQ(cipher.HashStr(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(cipher.Hash(), 16), "900150983cd24fb0d6963f7d28e17f72");

    // The same key given as bytes and as digits enciphers alike.
    eCipher byBytes, byDigits;
    ASSERT_TRUE(byBytes.Init(FromHex("900150983cd24fb0d6963f7d28e17f72").data()));
    ASSERT_TRUE(byDigits.Init(string("900150983cd24fb0d6963f7d28e17f72")));
    const std::string expected = Encrypted(byBytes, StandardPlain);
    EXPECT_EQ(Encrypted(cipher, StandardPlain), expected);
    EXPECT_EQ(Encrypted(byDigits, StandardPlain), expected);

    ASSERT_TRUE(cipher.Init(""));
    EXPECT_EQ(cipher.HashStr(), "d41d8cd98f00b204e9800998ecf8427e");
    // A key given as bytes leaves the digest of the last pass phrase.
    ASSERT_TRUE(cipher.Init(FromHex(StandardKey).data()));
    EXPECT_EQ(cipher.HashStr(), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Cipher, StandardAnswerAndRoundTrips)
{
    eCipher cipher;
    ASSERT_TRUE(cipher.Init(FromHex(StandardKey).data()));
    // Decrypt first: the decryption schedule is derived on demand.
    const auto encrypted = FromHex(StandardCipher);
    unsigned char block[16];
    ASSERT_TRUE(cipher.Decrypt(block, encrypted.data()));
    EXPECT_EQ(ToHex(block, 16), StandardPlain);
    EXPECT_EQ(Encrypted(cipher, StandardPlain), StandardCipher);

    unsigned char plain[16], back[16];
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 16; ++i)
            plain[i] = static_cast<unsigned char>(round * 31 + i * 17);
        cipher.Encrypt(block, plain);
        EXPECT_NE(std::memcmp(block, plain, 16), 0);
        cipher.Decrypt(back, block);
        EXPECT_EQ(std::memcmp(back, plain, 16), 0) << "round " << round;
    }

    // A new key drops the old decryption schedule.
    ASSERT_TRUE(cipher.Init("another"));
    cipher.Encrypt(block, plain);
    cipher.Decrypt(back, block);
    EXPECT_EQ(std::memcmp(back, plain, 16), 0);
}

TEST(Cipher, HexadecimalKeys)
{
    const auto sameAs = [](const char* digits, const char* keyHex) {
        eCipher byDigits, byBytes;
        byDigits.Init(string(digits));
        byBytes.Init(FromHex(keyHex).data());
        return Encrypted(byDigits, StandardPlain) == Encrypted(byBytes, StandardPlain);
    };
    // 32 digits set all 16 bytes; more are ignored.
    EXPECT_TRUE(sameAs("000102030405060708090A0B0C0D0E0F", StandardKey));
    EXPECT_TRUE(sameAs("000102030405060708090a0b0c0d0e0fffee", StandardKey));
    // Fewer digits leave the other bytes 0; an odd last digit is a high half.
    EXPECT_TRUE(sameAs("0001020304", "00010203040000000000000000000000"));
    EXPECT_TRUE(sameAs("abc", "abc00000000000000000000000000000"));
    // Other characters count 0.
    EXPECT_TRUE(sameAs("zz1g", "00100000000000000000000000000000"));
    EXPECT_TRUE(sameAs("", "00000000000000000000000000000000"));
}

// Without a key nothing is enciphered: the block is neither copied through
// nor left as it was.
TEST(Cipher, WithoutKeyNothingIsEnciphered)
{
    const unsigned char plain[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    unsigned char out[16];

    eCipher cipher;
    std::memset(out, 0xaa, sizeof out);
    EXPECT_FALSE(cipher.Encrypt(out, plain));
    EXPECT_EQ(ToHex(out, 16), std::string(32, '0'));
    std::memset(out, 0xaa, sizeof out);
    EXPECT_FALSE(cipher.Decrypt(out, plain));
    EXPECT_EQ(ToHex(out, 16), std::string(32, '0'));

    // A refused key set-up drops the previous key.
    ASSERT_TRUE(cipher.Init("abc"));
    EXPECT_FALSE(cipher.Init(static_cast<const unsigned char*>(nullptr)));
    EXPECT_FALSE(cipher.Encrypt(out, plain));
}

// A buffer at a time gives the bytes of a call a block, in place or apart,
// for counts on both sides of the processor's groups of blocks, on both
// paths; without a key the whole buffer is zeroed.
TEST(Cipher, ABufferAtATimeGivesTheBytesOfACallABlock)
{
    eCipher cipher;
    ASSERT_TRUE(cipher.Init(StandardKey));
    for (const bool tables : {false, true}) {
        xCrypt::xRijndael::xInternal::ForceTables(tables);
        for (const size_t blocks : {size_t(0), size_t(1), size_t(7), size_t(8), size_t(9), size_t(33), size_t(100)}) {
            std::vector<unsigned char> plain(blocks * 16 + 1);
            for (size_t i = 0; i < plain.size(); ++i)
                plain[i] = static_cast<unsigned char>(i * 29 + 3);
            std::vector<unsigned char> one(plain.size()), apart(plain.size()), inPlace = plain;
            for (size_t b = 0; b < blocks; ++b)
                ASSERT_TRUE(cipher.Encrypt(one.data() + 16 * b, plain.data() + 16 * b));
            EXPECT_TRUE(cipher.Encrypt(apart.data(), plain.data(), blocks));
            EXPECT_TRUE(cipher.Encrypt(inPlace.data(), inPlace.data(), blocks));
            // The byte past the blocks is nobody's.
            one.back() = apart.back();
            EXPECT_EQ(apart, one) << blocks << (tables ? " tables" : "");
            inPlace.back() = one.back();
            EXPECT_EQ(inPlace, one) << blocks << (tables ? " tables" : "");
            EXPECT_TRUE(cipher.Decrypt(inPlace.data(), inPlace.data(), blocks));
            inPlace.back() = plain.back();
            EXPECT_EQ(inPlace, plain) << blocks << (tables ? " tables" : "");
        }
    }
    xCrypt::xRijndael::xInternal::ForceTables(false);

    eCipher keyless;
    std::vector<unsigned char> out(48, 0xaa);
    const std::vector<unsigned char> in(48, 1);
    EXPECT_FALSE(keyless.Encrypt(out.data(), in.data(), 3));
    EXPECT_EQ(out, std::vector<unsigned char>(48, 0));
    out.assign(48, 0xaa);
    EXPECT_FALSE(keyless.Decrypt(out.data(), in.data(), 3));
    EXPECT_EQ(out, std::vector<unsigned char>(48, 0));
}
