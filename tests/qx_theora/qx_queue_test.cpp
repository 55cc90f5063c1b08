/*
 * Checks a byte queue of fixed size that keeps records of varying length, each behind a 4-byte
 * header. The helpers push records whose bytes follow a pattern from a tag and pop them again, so
 * the order and the content are checked together. Most tests choose the sizes so that the head,
 * the tail and the free bytes can be worked out by hand, above all where a record has to go back
 * to the front of the buffer.
 */
#include <cstring>
#include <vector>

#include "qx_test_application.h"
#include "qx_theora/qx/qx_queue.h"

namespace {

using qxTest::TestApplication;
using Messages = std::vector<std::string>;

// A record of size bytes: its tag, then each byte one more than the one
// before, so that a byte out of place shows.
std::vector<unsigned char> record(int32_t size, unsigned char tag)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    // Each byte is 8 above the one before, modulo 256, so the pattern starts over after 32 bytes.
    for (int32_t i = 0; i < size; ++i)
        bytes[size_t(i)] = static_cast<unsigned char>(tag + 8 * i);
    return bytes;
}

bool push(qx::Queue& queue, int32_t size, unsigned char tag)
{
    std::vector<unsigned char> bytes = record(size, tag);
    return queue.push(bytes.data(), size);
}

// Pops one record and answers its tag, -1 when none was taken.
int popTag(qx::Queue& queue, int32_t expectedSize)
{
    // Has to hold the largest record popped through here, 40 bytes; a larger one would be lost and
    // answered as -1.
    unsigned char received[64];
    int32_t size = sizeof received;
    if (!queue.pop(received, size))
        return -1;
    EXPECT_EQ(size, expectedSize);
    for (int32_t i = 1; i < size; ++i)
        EXPECT_EQ(received[i], static_cast<unsigned char>(received[0] + 8 * i)) << i;
    return received[0];
}

TEST(QxQueue, ArgumentsUpToAThirdOfTheBuffer)
{
    TestApplication application;
    qx::Queue queue(88);
    unsigned char bytes[32] = {};
    EXPECT_FALSE(queue.push(bytes, 32));
    EXPECT_FALSE(queue.push(bytes, 0));
    EXPECT_FALSE(queue.push(nullptr, 4));
    EXPECT_EQ(application.messages(), (Messages(3, "Wrong arguments")));
    // A third of 88 is 29, the largest size taken. With the header the tail moves to 4 + 29 = 33.
    EXPECT_TRUE(queue.push(bytes, 29));
    EXPECT_EQ(queue.count(), 1);
    EXPECT_EQ(queue.tail(), 33);
}

TEST(QxQueue, FullThenOnePopLetsExactlyOneMoreIn)
{
    TestApplication application;
    qx::Queue queue(88);
    int pushed = 0;
    while (push(queue, 28, static_cast<unsigned char>(pushed + 1)))
        ++pushed;
    EXPECT_EQ(pushed, 2);
    EXPECT_EQ(popTag(queue, 28), 1);
    // Two records of 32 bytes reach 64, and the 24 bytes behind them are too few for a third.
    // After the pop the front has exactly 32 free, so the tail meets the head at 32 while the
    // queue is full, not empty.
    EXPECT_TRUE(push(queue, 28, 3));
    EXPECT_FALSE(push(queue, 28, 4));
    EXPECT_EQ(queue.count(), 2);
    EXPECT_EQ(popTag(queue, 28), 2);
    EXPECT_EQ(popTag(queue, 28), 3);
    EXPECT_EQ(popTag(queue, 28), -1);
    EXPECT_EQ(queue.count(), 0);
    EXPECT_TRUE(application.reports.empty());
}

TEST(QxQueue, ARecordCrossingTheEndWrapsWithOrWithoutAMarker)
{
    TestApplication application;
    // 96 bytes: two records of 28, then one that ends at 84 (12 bytes left,
    // room for the wrap marker) or at 94 (2 bytes left, the reader wraps by
    // position alone).
    for (int32_t third : {16, 26}) {
        qx::Queue queue(96);
        ASSERT_TRUE(push(queue, 28, 1));
        ASSERT_TRUE(push(queue, 28, 2));
        ASSERT_TRUE(push(queue, third, 3));
        EXPECT_EQ(queue.tail(), 64 + 4 + third);
        EXPECT_EQ(popTag(queue, 28), 1);
        ASSERT_TRUE(push(queue, 24, 4)) << third;
        // The new record needs 28 bytes and fits neither end, so it starts at 0 and stops short of
        // the head at 32.
        EXPECT_EQ(queue.tail(), 28);
        EXPECT_EQ(popTag(queue, 28), 2);
        EXPECT_EQ(popTag(queue, third), 3);
        EXPECT_EQ(popTag(queue, 24), 4);
        EXPECT_EQ(queue.count(), 0);
        EXPECT_EQ(queue.head(), queue.tail());
    }
    EXPECT_TRUE(application.reports.empty());
}

TEST(QxQueue, ARefusedWrapLeavesTheQueueAsItWas)
{
    TestApplication application;
    qx::Queue queue(88);
    // With their headers the records take 16, 32 and 28 bytes and end at 76. After the first pop
    // 12 bytes are free at the end and 16 at the front: the 28 needed are there in sum, but not in
    // one piece.
    ASSERT_TRUE(push(queue, 12, 1));
    ASSERT_TRUE(push(queue, 28, 2));
    ASSERT_TRUE(push(queue, 24, 3));
    EXPECT_EQ(popTag(queue, 12), 1);
    // 24 bytes at the front are free, the record needs 28 and wraps.
    EXPECT_FALSE(push(queue, 24, 4));
    EXPECT_EQ(queue.tail(), 76);
    EXPECT_EQ(popTag(queue, 28), 2);
    EXPECT_EQ(popTag(queue, 24), 3);
    EXPECT_EQ(popTag(queue, 0), -1);
    EXPECT_TRUE(application.reports.empty());
}

TEST(QxQueue, RecordsOfEverySizeComeBackWhole)
{
    TestApplication application;
    qx::Queue queue(120);
    // 40 is a third of 120, so the loop ends at the largest size allowed. Reports are left
    // unchecked, since odd sizes put later records on unaligned positions.
    for (int32_t size = 1; size <= 40; ++size) {
        ASSERT_TRUE(push(queue, size, static_cast<unsigned char>(size)));
        EXPECT_EQ(popTag(queue, size), size);
    }
}

TEST(QxQueue, ASmallReceiverLosesTheRecord)
{
    TestApplication application;
    qx::Queue queue(120);
    ASSERT_TRUE(push(queue, 20, 1));
    ASSERT_TRUE(push(queue, 8, 2));
    unsigned char small[8];
    int32_t size = sizeof small;
    EXPECT_FALSE(queue.pop(small, size));
    // The size needed comes back, but the record is gone: the next pop gives the second one.
    EXPECT_EQ(size, 20);
    EXPECT_EQ(popTag(queue, 8), 2);
    size = sizeof small;
    EXPECT_FALSE(queue.pop(small, size));
    // -1 tells an empty queue from a buffer that was too small.
    EXPECT_EQ(size, -1);
}

TEST(QxQueue, AnOddSizeMisalignsTheNextRecord)
{
    TestApplication application;
    qx::Queue queue(120);
    ASSERT_TRUE(push(queue, 5, 1));
    EXPECT_TRUE(application.reports.empty());
    ASSERT_TRUE(push(queue, 4, 2));
    // The first record ends at 4 + 5 = 9, no multiple of 4. The push is reported and still
    // succeeds, and both records stay readable.
    EXPECT_EQ(application.messages(), (Messages{"Attempt to return bad aligned block"}));
    EXPECT_EQ(popTag(queue, 5), 1);
    EXPECT_EQ(popTag(queue, 4), 2);
}

} // namespace
