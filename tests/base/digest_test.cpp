/*
 * Compares MD5 digests with known answers, for messages of many lengths and for the same data
 * written in pieces. The order of calls is any number of Writes, one Final, then GetBuf, whose 16
 * bytes are compared as lower-case hexadecimal text. The last test fixes what happens when that
 * order is not kept.
 */
#include "base/digest.h"

#include <gtest/gtest.h>

#include <string>

#include "crypt_hex.h"

namespace {

std::string Digest(const std::string& message)
{
    xCrypt::eMD5 md5;
    md5.Write(reinterpret_cast<const unsigned char*>(message.data()), static_cast<unsigned>(message.size()));
    md5.Final();
    return ToHex(md5.GetBuf(), xCrypt::eMD5::DigestSize);
}

}  // namespace

TEST(Digest, PublishedAnswers)
{
    const struct {
        std::string message;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    // The longest message fills exactly 15625 blocks of 64 bytes, so its padding needs a block of
    // its own.
    for (const auto& c : cases)
        EXPECT_EQ(Digest(c.message), c.digest) << "message of " << c.message.size() << " bytes";
}

// The padding takes one more block once fewer than 9 bytes are left in the
// last one.
TEST(Digest, LengthsAroundThePadding)
{
    // The padding needs one marker byte and eight length bytes. 55 + 9 = 64 still fits one block,
    // while 56 + 9 = 65 takes a second; 119 and 120 repeat this one block later.
    const struct {
        size_t length;
        const char* digest;
    } cases[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"}, {56, "3b0c8ac703f828b04c6c197006d17218"},
        {63, "b06521f39153d618550606be297466d5"}, {64, "014842d480b571495a4a0363793f7367"},
        {65, "c743a45e0d2e6a95cb859adae0248435"}, {119, "8a7bd0732ed6a28ce75f6dabc90e1613"},
        {120, "5f61c0ccad4cac44c75ff505e1f1e537"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Digest(std::string(c.length, 'a')), c.digest) << c.length << " bytes";
}

TEST(Digest, PiecewiseWritesGiveTheSameDigest)
{
    unsigned char data[100];
    // The cast wraps the values at 256; the 100 bytes all differ, so a lost, repeated or swapped
    // piece changes the input.
    for (int i = 0; i < 100; ++i)
        data[i] = static_cast<unsigned char>(i * 7 + 3);

    xCrypt::eMD5 whole;
    whole.Write(data, 100);
    whole.Final();

    // Sizes below, just under, equal to and just over the block of 64 bytes, to test the buffering
    // between calls.
    for (unsigned piece : {1u, 10u, 63u, 64u, 65u}) {
        xCrypt::eMD5 parts;
        // The last piece is cut to what is left: with pieces of 63 the second call writes 37
        // bytes.
        for (unsigned at = 0; at < 100; at += piece)
            parts.Write(data + at, at + piece <= 100 ? piece : 100 - at);
        parts.Final();
        EXPECT_EQ(ToHex(parts.GetBuf(), 16), ToHex(whole.GetBuf(), 16)) << "pieces of " << piece;
    }
}

TEST(Digest, FinalTwiceAndWritesAfterFinalChangeNothing)
{
    xCrypt::eMD5 md5;
    md5.Write(reinterpret_cast<const unsigned char*>("abc"), 3);
    md5.Final();
    // Ignored, as the digest is already final: the result stays that of "abc".
    md5.Write(reinterpret_cast<const unsigned char*>("def"), 3);
    md5.Final();
    EXPECT_EQ(ToHex(md5.GetBuf(), 16), "900150983cd24fb0d6963f7d28e17f72");
}
