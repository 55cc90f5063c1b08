/*
 * Drives the memory streams through short call sequences and checks position, size and bytes after
 * the steps. Within a test the calls on a stream share its position and size, so an expected value
 * often depends on the calls before it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/stdlib/stdlib_stream_memory.h"

namespace {

using StdLib::ByteArray;

TEST(MemoryStream, SeeksAreClampedAndReadsCut)
{
    const std::string ten = "0123456789";
    StdLib::MemoryStreamIn in(10, ten.data());
    struct Case {
        int offset, origin, position;
    };
    // Origin 0 counts from the start, 1 from the current position and 2 back from the end: {3, 2}
    // gives 10 - 3 = 7. The order matters: {-9, 1} starts at 4 and stops at 0, and the unknown
    // origin 7 keeps the 6 set before it. The last two would overflow a plain int sum.
    const Case seeks[] = {{3, 2, 7}, {20, 0, 10}, {-5, 0, 0}, {4, 1, 4}, {-9, 1, 0}, {-3, 2, 10},
                          {6, 0, 6}, {2, 7, 6},   {INT_MAX, 1, 10}, {INT_MIN, 2, 10}};
    for (const Case& c : seeks) {
        in.Seek(c.offset, c.origin);
        EXPECT_EQ(in.GetPos(), c.position) << c.offset << " " << c.origin;
    }
    in.Seek(3, 2);
    char buffer[8] = {};
    EXPECT_EQ(in.Read(buffer, 8), 3);
    EXPECT_EQ(std::string(buffer, 3), "789");
    EXPECT_EQ(in.Read(buffer, 8), 0);
    EXPECT_TRUE(in.IsEOF());
    in.Seek(2, 0);
    EXPECT_EQ(*in.GetDataPtr(), '2');
    EXPECT_EQ(in.GetName(), "");

    in.Close();
    EXPECT_FALSE(in.IsOpen());
    EXPECT_EQ(in.Read(buffer, 1), 0);
    in.Seek(3, 0);
    EXPECT_EQ(in.GetPos(), 0);
}

TEST(MemoryStream, InputFromAStreamOrACallersArray)
{
    const std::string text = "abcdef";
    StdLib::MemoryStreamIn source(6, text.data());
    source.Seek(2, 0);
    // Takes only what lies after the source's position: 6 - 2 = 4 bytes.
    StdLib::MemoryStreamIn rest(static_cast<StdLib::IStreamIn&>(source));
    EXPECT_EQ(rest.GetSize(), 4);
    char buffer[4];
    EXPECT_EQ(rest.Read(buffer, 4), 4);
    EXPECT_EQ(std::string(buffer, 4), "cdef");

    const ByteArray bytes{1, 2, 3};
    StdLib::MemoryStreamIn attached;
    EXPECT_TRUE(attached.Attach(bytes));
    // Equal pointers mean no copy, so the array must outlive the stream's use of it.
    EXPECT_EQ(attached.GetDataPtr(), bytes.data());
    EXPECT_FALSE(attached.Open(0, text.data()));
    EXPECT_FALSE(attached.Open(3, nullptr));
}

TEST(MemoryStream, OutputGrowsInWholeSteps)
{
    StdLib::MemoryStreamOut out(2048, 4096, -1);
    EXPECT_EQ(out.Capacity(), 4096);
    EXPECT_EQ(out.GetSize(), 0);
    const std::vector<char> bytes(5000, 'x');
    EXPECT_EQ(out.Write(bytes.data(), 5000), 5000);
    // 5000 bytes need two steps of 4096.
    EXPECT_EQ(out.Capacity(), 8192);
    EXPECT_EQ(out.GetSize(), 5000);
    out.Seek(100, 0);
    EXPECT_EQ(out.Write("0123456789", 10), 10);
    EXPECT_EQ(out.GetSize(), 5000);
    EXPECT_EQ(out.GetPos(), 110);
    EXPECT_EQ(out.GetBuffer()[100], '0');
    EXPECT_EQ(out.Write("a", 0), 0);
    out.Resize(6000);
    EXPECT_EQ(out.GetSize(), 6000);
    EXPECT_EQ(out.GetBuffer()[5999], 0);
    out.Seek(10, 2);
    EXPECT_EQ(out.GetPos(), 5990);

    // The maximum caps only what is reserved ahead.
    StdLib::MemoryStreamOut capped(100, 64, 100);
    // Steps of 64 would round 100 up to 128; the maximum holds it at 100.
    EXPECT_EQ(capped.Capacity(), 100);
    EXPECT_EQ(capped.Write(bytes.data(), 300), 300);
    EXPECT_EQ(capped.GetSize(), 300);

    StdLib::MemoryStreamOut stepless;
    EXPECT_FALSE(stepless.Open(10, 0, -1));
    EXPECT_FALSE(stepless.Open(10, -4, -1));
    EXPECT_TRUE(stepless.IsOpen());
    EXPECT_EQ(stepless.Write("ab", 2), 2);  // the defaults still write
}

TEST(MemoryStream, OutputIntoACallersArray)
{
    ByteArray array{9, 9};
    StdLib::MemoryStreamOut out;
    EXPECT_TRUE(out.Open(array, 0, 16, -1));
    // The two bytes present count as size, but writing starts at 0: both are replaced and a third
    // is added.
    EXPECT_EQ(out.GetSize(), 2);
    EXPECT_EQ(out.Write("\x01\x02\x03", 3), 3);
    EXPECT_EQ(array, (ByteArray{1, 2, 3}));
    out.Close();
    EXPECT_EQ(array, (ByteArray{1, 2, 3}));
    EXPECT_EQ(out.GetSize(), 0);
}

} // namespace
