// The string pool: hashing, finding and adding, its limits and its other
// byte order.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/localization/localization_string_pool.h"

namespace {

using Localization::StringPool;
using Localization::StringPoolRef;

// A code is slot * kBuckets + bucket, so dividing it by kBuckets gives the slot and the remainder
// the bucket.
constexpr uint32_t kBuckets = StringPool::kBuckets;

struct PoolTest : testing::Test {
    StringPoolRef Add(const std::string& text) { return pool.AddString(text.data(), uint32_t(text.size())); }
    std::string Stored(StringPoolRef ref) const { return std::string(pool.GetString(ref), pool.GetEntry(ref).len); }
    // Throws the pool's report; its text.
    std::string Refused(const std::string& text)
    {
        try {
            Add(text);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        // Reached when Add took the string, so a missing refusal shows as a readable mismatch. An
        // exception of another type is not caught here and fails the test.
        return "accepted";
    }

    // The pool holds its buckets and over a million characters within itself, so it lives on the
    // heap. It must stay declared before the reference below, as members are initialised in order.
    std::unique_ptr<StringPool> owned = std::make_unique<StringPool>();
    StringPool& pool = *owned;
};

// Eight strings of one hash: each pair may be "Aa" or "BB", which hash alike.
std::vector<std::string> SameBucket()
{
    std::vector<std::string> texts;
    // Bit i of the counter picks pair i: 5 is binary 101 and gives "BBAaBB". The eight texts are
    // six characters long and fall into bucket 2,496.
    for (int bits = 0; bits < 8; ++bits) {
        std::string text;
        for (int i = 0; i < 3; ++i)
            text += (bits >> i & 1) ? "BB" : "Aa";
        texts.push_back(text);
    }
    return texts;
}

TEST_F(PoolTest, BytesAboveOneHundredTwentySevenHashAsSignedBytes)
{
    // Each step is hash * 31 + character: 65 * 31 + 97 and 66 * 31 + 66 both give 2,112.
    EXPECT_EQ(Localization::PoolHash("Aa", 2), 2112u);
    EXPECT_EQ(Localization::PoolHash("BB", 2), 2112u);
    // As a signed byte 0xE0 is -32, which is 0xFFFFFFE0 in 32 bits; as an unsigned one it would
    // hash to 224.
    EXPECT_EQ(Localization::PoolHash("\xE0", 1), 0xFFFFFFE0u);
    // The literal is in two parts because the hex escape would otherwise take the a as a further
    // digit.
    EXPECT_EQ(Localization::PoolHash("\xE0" "a", 2), 0xFFFFFFE0u * 31u + 97u);
    // The hash stops at a zero.
    EXPECT_EQ(Localization::PoolHash("a\0b", 3), 97u);
}

TEST_F(PoolTest, AStringIsStoredOnceAndStringsOfOneBucketTakeTheNextSlot)
{
    const StringPoolRef abc = Add("abc");
    EXPECT_EQ(pool.used, 4u);
    const StringPoolRef again = Add("abc");
    EXPECT_EQ(again.code, abc.code);
    EXPECT_EQ(pool.used, 4u);

    const StringPoolRef aa = Add("Aa");
    const StringPoolRef bb = Add("BB");
    EXPECT_EQ(aa.code, 2112u);
    // "Aa" holds slot 0 of the bucket, so "BB" gets slot 1: 19,200 + 2,112 = 21,312.
    EXPECT_EQ(bb.code, kBuckets + 2112u);
    EXPECT_EQ(Stored(bb), "BB");
    EXPECT_EQ(pool.buckets[2112].count, 2u);
    EXPECT_TRUE(pool.Contains("BB", 2));
    // "Bb" hashes to 66 * 31 + 98 = 2,144, an empty bucket here. With length 1 just "B" is looked
    // up, so a prefix of a pooled string is not found.
    EXPECT_FALSE(pool.Contains("Bb", 2));
    EXPECT_FALSE(pool.Contains("BB", 1));

    // The empty string: length 0, one zero byte.
    const StringPoolRef empty = Add("");
    EXPECT_EQ(Stored(empty), "");
    EXPECT_EQ(pool.used, 4u + 3u + 3u + 1u);

    // No address inside: offsets from the pool's start.
    for (const StringPoolRef ref : {abc, aa, bb, empty}) {
        EXPECT_EQ(ref.pool, 0u);
        EXPECT_GE(pool.GetEntry(ref).ptr, 1689608u);
        EXPECT_EQ(pool.GetEntry(ref).valueIdx, -1);
    }
    EXPECT_EQ(pool.GetEntry(abc).ptr, 1689608u);
}

TEST_F(PoolTest, TheStorageTakesAStringEndingAtItsLastByteAndRefusesOneByteMore)
{
    Add("a");
    // "a" took two bytes and the new string's zero needs one, which leaves 1,028,096 - 2 - 1 =
    // 1,028,093 characters.
    const uint32_t room = StringPool::kCharsCapacity - pool.used - 1;
    const std::string last(room, 'x');
    EXPECT_TRUE(pool.CanAddString(room));
    EXPECT_FALSE(pool.CanAddString(room + 1));
    EXPECT_EQ(Refused(last + "y"), "StackArray<1028096>: overflow 1028097");
    // A refused string must leave the pool as it was, or the one that fits exactly would no longer
    // fit below.
    EXPECT_EQ(pool.used, 2u);
    EXPECT_FALSE(pool.Contains((last + "y").data(), room + 1));

    const StringPoolRef ref = Add(last);
    EXPECT_EQ(pool.used, StringPool::kCharsCapacity);
    EXPECT_EQ(pool.chars[StringPool::kCharsCapacity - 1], 0);
    EXPECT_EQ(Stored(ref), last);
    // Even the empty string needs a byte for its zero.
    EXPECT_EQ(Refused(""), "StackArray<1028096>: overflow 1028097");
    // A pooled string is still found when the storage is full.
    EXPECT_EQ(Add("a").code, Add("a").code);
}

TEST_F(PoolTest, AFullBucketIsReportedWithItsStringsAndTheNewOne)
{
    const std::vector<std::string> texts = SameBucket();
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(Add(texts[i]).code / kBuckets, i);
    const uint32_t used = pool.used;
    std::string expected = "StringPool(19200, 7) references overflow:\r\n";
    for (const std::string& text : texts)
        expected += text + "\r\n";
    // The report lists the seven strings held, in slot order, and then the refused one.
    EXPECT_EQ(Refused(texts[7]), expected);
    EXPECT_EQ(pool.used, used);
    EXPECT_FALSE(pool.Contains(texts[7].data(), 6));

    int32_t distribution[StringPool::kSlots];
    Add("abc");
    pool.GetDistribution(distribution);
    const std::vector<int32_t> counts(distribution, distribution + StringPool::kSlots);
    // Element i counts the buckets holding i + 1 strings: "abc" is alone in its bucket, the other
    // holds seven. Empty buckets are not counted.
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 1}));
}

TEST_F(PoolTest, TheTailIsClearedAndTheOtherByteOrderSwapsEveryWordButNotTheCharacters)
{
    Add("abc");
    // Index 10 lies behind the four bytes in use, so clearing must reach it and leave "abc" alone.
    pool.chars[10] = 'z';
    pool.ClearUnusedTail();
    EXPECT_EQ(pool.chars[10], 0);
    EXPECT_EQ(pool.chars[0], 'a');

    pool.SwapBytes();
    EXPECT_EQ(pool.bucketCount, 0x004B0000u);   // 19,200 = 0x4B00
    EXPECT_EQ(pool.used, 0x04000000u);
    // The bucket is worked out with the constant, since the pool's own bucketCount is already
    // swapped.
    const StringPool::Bucket& bucket = pool.buckets[Localization::PoolHash("abc", 3) % kBuckets];
    EXPECT_EQ(bucket.count, 0x01000000u);
    EXPECT_EQ(bucket.entries[0].ptr, 0x08C81900u);   // 1,689,608 = 0x0019C808
    EXPECT_EQ(bucket.entries[0].len, 0x03000000u);
    // Entries not in use are swapped too.
    EXPECT_EQ(bucket.entries[1].valueIdx, -1);
    EXPECT_EQ(pool.buckets[0].count, 0u);
    EXPECT_EQ(std::string(pool.chars, 3), "abc");
}

}  // namespace
