/*
 * Checks where an eValue keeps its bytes, inline or on the heap, and what copies, moves,
 * comparison, clearing and unpacking do to them. Bytes builds values of a chosen length, and the
 * tests compare data pointers to tell a reused or handed over block from a new one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "rix/value.h"
#include "rix/value_pack.h"
#include "support/throwing_handler.h"

using xRix::eValue;

namespace {

// length may be 0 to 64, the size of the local array. The type is the same for each length, so two
// results differ only in length and fill.
eValue Bytes(int length, uint8_t fill)
{
    uint8_t data[64];
    std::memset(data, fill, sizeof data);
    eValue v;
    v.Pack(data, &typeid(uint8_t[64]), length);
    return v;
}

TEST(Value, StorageInlineUpToTwelveBytesThenHeap)
{
    EXPECT_FALSE(Bytes(12, 1).OnHeap());
    EXPECT_TRUE(Bytes(13, 1).OnHeap());

    eValue v = Bytes(20, 7);
    ASSERT_TRUE(v.OnHeap());
    const uint8_t* block = v.Data();
    const int four = 4;
    // Four bytes would fit inline, but Pack keeps the block it has: the size falls to 4 while the
    // capacity stays 20.
    v.Pack(&four, &typeid(int), sizeof four);
    EXPECT_TRUE(v.OnHeap());
    EXPECT_EQ(v.Data(), block);  // the block is reused
    EXPECT_EQ(v.Size(), 4);
    EXPECT_EQ(v.Capacity(), 20);
}

// A heap value copied onto a heap block that holds as much takes its
// bytes in place; onto a smaller one it gets a block of its own size.
TEST(Value, CopiesReuseAHeapBlockThatHoldsThem)
{
    eValue target = Bytes(30, 1);
    const uint8_t* block = target.Data();
    const eValue twenty = Bytes(20, 2);
    target = twenty;
    EXPECT_EQ(target.Data(), block);
    EXPECT_EQ(target, twenty);
    EXPECT_EQ(target.Capacity(), 30);
    const eValue forty = Bytes(40, 3);
    target = forty;
    EXPECT_EQ(target, forty);
    EXPECT_NE(target.Data(), forty.Data());
    EXPECT_EQ(target.Capacity(), 40);
}

TEST(Value, CopiesNeverShareBytes)
{
    eValue a = Bytes(30, 3);
    eValue b(a);
    EXPECT_NE(a.Data(), b.Data());
    EXPECT_EQ(a, b);
    eValue c = Bytes(5, 9);
    c = a;
    EXPECT_NE(c.Data(), a.Data());
    EXPECT_EQ(c, a);
    // Assigning a value to itself must not free or lose its bytes.
    c = c;
    EXPECT_EQ(c, a);
}

// Every source length (none, inline, the inline limit, heap) onto every
// kind of target (empty, inline, heap): a copy equals the source and holds
// storage of its own; a move hands the heap block over and leaves the
// source a default value.
TEST(Value, CopiesAndMovesAcrossStorages)
{
    const int sources[] = {0, 4, 12, 13, 40};
    const int targets[] = {-1, 5, 30};  // -1: a default value
    auto target = [](int length) { return length < 0 ? eValue() : Bytes(length, 2); };
    for (int length : sources) {
        for (int before : targets) {
            SCOPED_TRACE(testing::Message() << length << " bytes onto " << before);
            eValue source = Bytes(length, 8);
            // The flag shows whether info travels along with the bytes in copies and moves.
            source.info.SetFlag(xRix::eValueInfo::eReadOnly, true);
            // Taken before source is moved from, as the later comparisons need something to
            // compare with.
            const eValue original(source);
            EXPECT_EQ(original.Size(), length);
            EXPECT_EQ(original.OnHeap(), length > eValue::inlineCapacity);

            eValue copied = target(before);
            copied = source;
            EXPECT_EQ(copied, original);
            EXPECT_EQ(copied.Size(), length);
            // Storage follows the source's length, not the target's history: 4 bytes copied onto a
            // 30-byte heap value end up inline, unlike a Pack, which keeps the block.
            EXPECT_EQ(copied.OnHeap(), length > eValue::inlineCapacity);
            // With length 0 there are no bytes to share, so the pointers are not compared.
            EXPECT_TRUE(length == 0 || copied.Data() != source.Data());
            EXPECT_TRUE(copied.info.Flag(xRix::eValueInfo::eReadOnly));

            const uint8_t* block = source.Data();
            eValue assigned = target(before);
            assigned = std::move(source);
            EXPECT_EQ(assigned, original);
            EXPECT_EQ(assigned.Size(), length);
            EXPECT_TRUE(assigned.info.Flag(xRix::eValueInfo::eReadOnly));
            // Only a heap block can change hands; inline bytes live inside each object, so their
            // address differs after a move.
            if (original.OnHeap()) {
                EXPECT_EQ(assigned.Data(), block);
            }
            EXPECT_TRUE(source.Empty());
            EXPECT_EQ(source.Size(), 0);
            EXPECT_FALSE(source.OnHeap());
            EXPECT_FALSE(source.info.Flag(xRix::eValueInfo::eReadOnly));

            eValue constructed(std::move(assigned));
            EXPECT_EQ(constructed, original);
            EXPECT_TRUE(assigned.Empty());
            EXPECT_EQ(assigned.Size(), 0);
            eValue& same = constructed;
            constructed = std::move(same);  // onto itself: nothing changes
            EXPECT_EQ(constructed, original);
        }
    }
}

TEST(Value, AssigningEmptyLeavesNoBytesAndNoType)
{
    eValue v;
    xRix::Pack(5, &v);
    v = eValue();
    EXPECT_TRUE(v.Empty());
    EXPECT_EQ(v.Size(), 0);
    EXPECT_EQ(v.Type(), nullptr);
}

TEST(Value, Equality)
{
    auto boxed = [](auto x) {
        eValue v;
        xRix::Pack(x, &v);
        return v;
    };
    struct eCase {
        eValue a, b;
        bool equal;
    };
    // Floats compare with a tolerance: at 1.0 a difference of 0.000005 passes and 0.0001 does not.
    // The type counts too, so int 1 differs from float 1, and two empty values are not equal.
    const eCase cases[] = {
        {boxed(1.0f), boxed(1.000005f), true},
        {boxed(1.0f), boxed(1.0001f), false},
        {boxed(1), boxed(1.0f), false},
        {boxed(7), boxed(7), true},
        {boxed(7), boxed(8), false},
        {eValue(), eValue(), false},
        {boxed(string("ab")), boxed(string("ab")), true},
        {boxed(string("ab")), boxed(string("abc")), false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].a == cases[i].b, cases[i].equal) << "case " << i;
        EXPECT_EQ(cases[i].a != cases[i].b, !cases[i].equal) << "case " << i;
    }
}

TEST(Value, StatesOfTheBox)
{
    eValue v;
    EXPECT_TRUE(v.Empty());
    v.PackStr("abc", &typeid(string));
    // Three characters and the closing zero.
    EXPECT_EQ(v.Size(), 4);
    EXPECT_STREQ(v.UnpackStr(&typeid(string)), "abc");
    // A void value has a type but no bytes, which sets it apart from a value with no type at all.
    v.SetToVoid();
    EXPECT_EQ(*v.Type(), typeid(void));
    EXPECT_EQ(v.Size(), 0);
    v.info.editKind = 1;
    v.Clear();
    EXPECT_TRUE(v.Empty());
    // Clear resets info as well as the bytes: the 1 set above is gone.
    EXPECT_EQ(v.info.editKind, 3);
}

TEST(Value, UnpackNeverReadsBeyondTheHeldBytes)
{
    xTest::eThrowingHandlerGuard guard;
    eValue v;
    // No closing zero within the three held bytes, so UnpackStr must answer an empty text and not
    // search on past them.
    const char noZero[3] = {'a', 'b', 'c'};
    v.Pack(noZero, &typeid(string), 3);
    EXPECT_STREQ(v.UnpackStr(&typeid(string)), "");

    const short small = 0x1234;
    // Two bytes are packed under the type int, and the Unpack below asks for four.
    v.Pack(&small, &typeid(int), sizeof small);
    int wide = -1;
    v.Unpack(&wide, &typeid(int), sizeof wide);
    // Only the two held bytes are checked, which are the low half on a little-endian machine; the
    // upper half is left open.
    EXPECT_EQ(wide & 0xFFFF, 0x1234);
}

}  // namespace
