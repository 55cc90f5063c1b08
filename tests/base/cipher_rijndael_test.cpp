/*
 * Checks a Rijndael block cipher against fixed answers, and its processor and table paths against
 * each other. SetupEncrypt builds a schedule from the key and SetupDecrypt derives the decryption
 * schedule from that one, so it has to run second. RunBlocks produces the result of one block
 * after another, which the tests of many blocks take as their reference. The choice of path is
 * state outside the schedules: eTablesForced switches it for a scope, and the tests that use it
 * create it before they set up a key.
 */
#include "base/cipher_rijndael.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/internal/cipher_path.h"
#include "crypt_hex.h"
#include "platform/cpu_features.h"

using namespace xCrypt::xRijndael;

namespace {

// One known answer, each field in hexadecimal digits. The length of the key text selects the
// variant: 32, 48 or 64 digits give 16, 24 or 32 bytes.
struct eVector {
    const char* key;
    const char* plain;
    const char* cipher;
};

// The cipher's own self-test answers and the worked examples of the standard.
const eVector Vectors[] = {
    {"e8e9eaebedeeeff0f2f3f4f5f7f8f9fa", "014baf2278a69d331d5180103643e99a", "6743c3d1519ab4f2cd9a78ab09a511bd"},
    {"04050607090a0b0c0e0f10111314151618191a1b1d1e1f20", "76777475f1f2f3f4f8f9e6e777707172",
     "5d1ef20dced6bcbc12131ac7c54788aa"},
    {"08090a0b0d0e0f10121314151718191a1c1d1e1f21222324262728292b2c2d2e", "069a007fc76a459f98baf917fedf9521",
     "080e9517eb1677719acf728086040ae3"},
    {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {"000102030405060708090a0b0c0d0e0f1011121314151617", "00112233445566778899aabbccddeeff",
     "dda97ca4864cdfe06eaf70a0ec0d7191"},
    {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "00112233445566778899aabbccddeeff",
     "8ea2b7ca516745bfeafc49904b496089"},
};

// Every block through the tables while it lives, whatever the processor has.
struct eTablesForced {
    eTablesForced() { xInternal::ForceTables(true); }
    // Ends the forcing outright instead of restoring an earlier setting, so these objects must not
    // be nested: the end of an inner one would lift the forcing of the outer one as well.
    ~eTablesForced() { xInternal::ForceTables(false); }
    // A copy would run the destructor a second time and lift the forcing while the first object
    // still lives.
    eTablesForced(const eTablesForced&) = delete;
    eTablesForced& operator=(const eTablesForced&) = delete;
};

void ExpectKnownAnswers()
{
    for (const eVector& v : Vectors) {
        const auto key = FromHex(v.key);
        const auto plain = FromHex(v.plain);
        const auto cipher = FromHex(v.cipher);
        eSchedule enc, dec;
        // A failed assertion here returns from this helper only, and the vectors after it are not
        // checked.
        ASSERT_TRUE(SetupEncrypt(enc, key.data(), static_cast<unsigned>(key.size()))) << v.key;
        // Four rounds beyond the ten of a 16-byte key at most: 16 / 4 + 6 = 10, 24 / 4 + 6 = 12,
        // 32 / 4 + 6 = 14.
        EXPECT_EQ(enc.rounds, static_cast<int>(key.size() / 4 + 6));
        SetupDecrypt(dec, enc);

        unsigned char block[BlockSize];
        Encrypt(enc, block, plain.data());
        EXPECT_EQ(ToHex(block, BlockSize), v.cipher) << v.key;
        Decrypt(dec, block, block);  // in place
        EXPECT_EQ(ToHex(block, BlockSize), v.plain) << v.key;
    }
}

// The blocks enciphered or deciphered one after another, on the path in use,
// under a key of the given length.
// The schedules of the tests' key of the given length.
void TestKey(unsigned keyLength, eSchedule& enc, eSchedule& dec)
{
    unsigned char key[32];
    // Only the first keyLength bytes are set. Adding the length makes keys of different lengths
    // differ from their first byte on: 16, 24 or 32.
    for (unsigned i = 0; i < keyLength; ++i)
        key[i] = static_cast<unsigned char>(i * 37 + keyLength);
    EXPECT_TRUE(SetupEncrypt(enc, key, keyLength));
    SetupDecrypt(dec, enc);
}

std::vector<unsigned char> RunBlocks(unsigned keyLength, bool decrypt, const std::vector<unsigned char>& in)
{
    eSchedule enc, dec;
    TestKey(keyLength, enc, dec);
    std::vector<unsigned char> out(in.size());
    // The size of the input must be a multiple of BlockSize, or the last step would read and write
    // past the buffers.
    for (size_t at = 0; at < in.size(); at += BlockSize) {
        if (decrypt)
            Decrypt(dec, out.data() + at, in.data() + at);
        else
            Encrypt(enc, out.data() + at, in.data() + at);
    }
    return out;
}

}  // namespace

TEST(Rijndael, KnownAnswersInBothDirections)
{
    ExpectKnownAnswers();
}

TEST(Rijndael, KnownAnswersOnTheTablePath)
{
    const eTablesForced tables;
    ExpectKnownAnswers();
}

TEST(Rijndael, ProcessorAndTablePathsAgree)
{
    if (!xPlatform::HasAesInstructions())
        GTEST_SKIP() << "the processor has no AES instructions";
    // Without this check both runs below could take the tables, and their agreement would prove
    // nothing.
    ASSERT_TRUE(xInternal::UsesAesInstructions());
    std::vector<unsigned char> blocks(64 * BlockSize);
    // The product alone repeats every 256 bytes, that is every 16 blocks. The shifted term breaks
    // this: byte 0 is 0, while byte 256 is 0 + 8.
    for (size_t i = 0; i < blocks.size(); ++i)
        blocks[i] = static_cast<unsigned char>(i * 131 + (i >> 5));
    for (unsigned keyLength : {16u, 24u, 32u}) {
        for (bool decrypt : {false, true}) {
            const auto processor = RunBlocks(keyLength, decrypt, blocks);
            std::vector<unsigned char> tables;
            {
                // The inner scope ends the forcing before the next pass, whose first run needs the
                // processor path again.
                const eTablesForced forced;
                ASSERT_FALSE(xInternal::UsesAesInstructions());
                tables = RunBlocks(keyLength, decrypt, blocks);
            }
            EXPECT_EQ(processor, tables) << keyLength << (decrypt ? " decrypt" : " encrypt");
            // Two paths that merely copied their input would agree too, so the result must also
            // differ from it.
            EXPECT_NE(processor, blocks) << keyLength;
        }
    }
}

// Eight at a time and the rest one by one give what one block after
// another gives, on either path, in place too.
TEST(Rijndael, ManyBlocksAtOnceMatchOneByOne)
{
    // 19 blocks make two groups of eight and a rest of three.
    std::vector<unsigned char> blocks(19 * BlockSize);
    for (size_t i = 0; i < blocks.size(); ++i)
        blocks[i] = static_cast<unsigned char>(i * 29 + 3);
    for (bool tablesOnly : {false, true}) {
        // The guard cannot be copied and is wanted in one pass only, so a pointer holds it: null
        // leaves the path alone, otherwise the tables stay forced until this pass ends.
        const auto forced = tablesOnly ? std::make_unique<eTablesForced>() : nullptr;
        for (unsigned keyLength : {16u, 24u, 32u}) {
            eSchedule enc, dec;
            TestKey(keyLength, enc, dec);
            for (bool decrypt : {false, true}) {
                std::vector<unsigned char> many = blocks;
                if (decrypt)
                    DecryptBlocks(dec, many.data(), many.data(), 19);
                else
                    EncryptBlocks(enc, many.data(), many.data(), 19);
                // RunBlocks builds its schedules through TestKey too, so the same length means the
                // same key on both sides.
                EXPECT_EQ(many, RunBlocks(keyLength, decrypt, blocks)) << keyLength << tablesOnly;
            }
        }
    }
}

TEST(Rijndael, RefusesOtherKeyLengths)
{
    // As long as the longest length tried, so that even 33 stays inside the array.
    const unsigned char key[33] = {};
    eSchedule schedule;
    for (unsigned length : {0u, 15u, 17u, 20u, 31u, 33u}) {
        // A value no set-up gives, so the 0 expected below must have been written by the refused
        // call itself.
        schedule.rounds = 99;
        EXPECT_FALSE(SetupEncrypt(schedule, key, length)) << length;
        EXPECT_EQ(schedule.rounds, 0);
    }
    EXPECT_FALSE(SetupEncrypt(schedule, nullptr, 16));
}

TEST(Rijndael, SelfTestNamesTheFirstFailingComparison)
{
    const eKnownAnswer good[] = {
        {Vectors[0].key, Vectors[0].plain, Vectors[0].cipher, "128 enc", "128 dec"},
        {Vectors[1].key, Vectors[1].plain, Vectors[1].cipher, "192 enc", "192 dec"},
        {Vectors[2].key, Vectors[2].plain, Vectors[2].cipher, "256 enc", "256 dec"},
    };
    EXPECT_EQ(SelfTest(good, 3), nullptr);

    eKnownAnswer bad[3] = {good[0], good[1], good[2]};
    // The altered answer spoils both directions of this entry, so getting the encryption name
    // shows that encryption is compared first. Entry 0 is still right and must be passed over.
    bad[1].cipher = "5d1ef20dced6bcbc12131ac7c54788ab";  // last bit flipped
    EXPECT_STREQ(SelfTest(bad, 3), "192 enc");
}

// Whole groups of 32 blocks go through the rounds together where the
// processor has AES on 512-bit vectors; with a rest behind them, into
// another buffer or in place, they give what one block after another gives.
TEST(Rijndael, GroupsAndTheirRestMatchOneByOne)
{
    // 32 is one whole group with no rest; 75 is two groups and a rest of 11, itself eight blocks
    // and three more.
    for (size_t count : {32u, 75u}) {
        std::vector<unsigned char> blocks(count * BlockSize);
        for (size_t i = 0; i < blocks.size(); ++i)
            blocks[i] = static_cast<unsigned char>(i * 53 + (i >> 7));
        for (unsigned keyLength : {16u, 24u, 32u}) {
            eSchedule enc, dec;
            TestKey(keyLength, enc, dec);
            for (bool decrypt : {false, true}) {
                const auto one = RunBlocks(keyLength, decrypt, blocks);
                // The separate buffer starts zeroed, so blocks that were skipped would show up in
                // the comparison.
                std::vector<unsigned char> apart(blocks.size()), inPlace = blocks;
                if (decrypt) {
                    DecryptBlocks(dec, apart.data(), blocks.data(), count);
                    DecryptBlocks(dec, inPlace.data(), inPlace.data(), count);
                } else {
                    EncryptBlocks(enc, apart.data(), blocks.data(), count);
                    EncryptBlocks(enc, inPlace.data(), inPlace.data(), count);
                }
                EXPECT_EQ(apart, one) << count << " " << keyLength << decrypt;
                EXPECT_EQ(inPlace, one) << count << " " << keyLength << decrypt;
            }
        }
    }
}
