/*
 * Checks the file reader, and a writer that failed to open, against real files in a temporary
 * folder. The fixture writes the bytes, a stream opens them by name, and the tests compare the
 * results, the position and the reports gathered by the TestApplication. Wrong arguments and calls
 * on a stream that is not open give a failure value and a report, while reaching the end of the
 * file gives only the failure value.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "qx_test_application.h"
#include "qx_theora/qx/qx_stream_posix.h"
#include "support/temp_folder.h"

namespace {

using qxTest::RecordingTracer;
using qxTest::TestApplication;

class QxStream : public ::testing::Test {
protected:
    // Writes the bytes and returns the path, ready for a stream to open. A second call with the
    // default name replaces the first file.
    std::string file(const std::string& bytes, const std::string& name = "f.bin")
    {
        WriteFileBytes(folder_ / name, bytes);
        return folder_ / name;
    }

    TestApplication application_;
    TempFolder folder_;
};

// maxLen counts the closing zero: 5 leaves room for four characters, and 1 gives an empty text
// that still counts as success.
struct TextCase {
    std::string bytes;
    int32_t maxLen;
    char terminator;
    std::string stored;
    bool answer;
};

TEST_F(QxStream, ReadStringStopsAtTheLimitAfterTheTerminatorAndAtTheEnd)
{
    const std::vector<TextCase> cases = {
        {"abcdefg", 5, 0, "abcd", true},
        {"ab\ncd", 64, '\n', "ab\n", true},
        {"", 64, '\n', "", false},
        {"xyz", 64, '\n', "xyz", true}, // the end after some bytes
        {"abc", 1, 0, "", true},
    };
    for (const TextCase& c : cases) {
        qx::StreamReadPosix stream(file(c.bytes).c_str(), 1, qx::FILE_OPEN_EXISTING);
        char buffer[64];
        // A buffer without any zero shows whether readString closes the text itself, also when it
        // answers false.
        std::memset(buffer, 'Z', sizeof buffer);
        EXPECT_EQ(stream.readString(buffer, c.maxLen, c.terminator), c.answer) << c.bytes;
        EXPECT_EQ(std::string(buffer), c.stored) << c.bytes;
    }
    EXPECT_TRUE(application_.reports.empty());
}

TEST_F(QxStream, ReadStringUnicodeNarrowsUnitsAndKeepsTheTerminator)
{
    // The length is given because the bytes contain zeros. They are the little-endian units
    // 0x0041, 0x03A9 and 0x0042; the middle one does not fit in a char and comes back as a percent
    // sign.
    const std::string units("\x41\x00\xA9\x03\x42\x00", 6);
    qx::StreamReadPosix stream(file(units).c_str(), 1, qx::FILE_OPEN_EXISTING);
    char buffer[16];
    EXPECT_TRUE(stream.readStringUnicode(buffer, sizeof buffer, '\n'));
    EXPECT_STREQ(buffer, "A%B");

    // This replaces the file behind the first reader, which is not used again.
    qx::StreamReadPosix line(file(std::string("a\0\n\0b\0", 6)).c_str(), 1, qx::FILE_OPEN_EXISTING);
    EXPECT_TRUE(line.readStringUnicode(buffer, sizeof buffer, '\n'));
    EXPECT_STREQ(buffer, "a\n");
    // Size 2 leaves room for one character and the zero.
    EXPECT_TRUE(line.readStringUnicode(buffer, 2, '\n'));
    EXPECT_STREQ(buffer, "b");
    EXPECT_FALSE(line.readStringUnicode(buffer, sizeof buffer, '\n'));
    EXPECT_STREQ(buffer, "");
}

TEST_F(QxStream, TextReadersRefuseMissingOrTooSmallBuffers)
{
    qx::StreamReadPosix stream(file("abc").c_str(), 1, qx::FILE_OPEN_EXISTING);
    char buffer[4];
    EXPECT_FALSE(stream.readString(nullptr, 4, 0));
    EXPECT_FALSE(stream.readStringAnsi(nullptr, 4, 0));
    EXPECT_FALSE(stream.readStringUnicode(buffer, 0, 0)); // no room for the zero
    EXPECT_FALSE(stream.readBuffer(nullptr, 1, 1));
    ASSERT_EQ(application_.reports.size(), 4u);
    EXPECT_EQ(application_.reports[0].expression, "FALSE");
    EXPECT_EQ(application_.reports[3].expression, "pBuf != NULL");
    for (const std::string& message : application_.messages())
        EXPECT_EQ(message, "Wrong arguments");
    // A refused call must not move the position.
    EXPECT_EQ(stream.tell(), 0);
}

TEST_F(QxStream, ReadBufferCountsAShortRead)
{
    qx::StreamReadPosix stream(file("abcdef").c_str(), 1, qx::FILE_OPEN_EXISTING);
    char buffer[8] = {};
    int32_t count = -1;
    EXPECT_TRUE(stream.readBuffer(buffer, 2, 2, &count));
    // The count is in bytes, 2 * 2, and not in items.
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(stream.isEOF());
    // Only two of the eight bytes are left: the call fails, yet it delivers them and counts them.
    EXPECT_FALSE(stream.readBuffer(buffer, 1, 8, &count));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(std::string(buffer, 2), "ef");
    EXPECT_TRUE(stream.isEOF());
}

TEST_F(QxStream, AlignedSeeksMoveToTheNextMultiple)
{
    qx::StreamReadPosix stream(file(std::string(64, 'x')).c_str(), 1, qx::FILE_OPEN_EXISTING);
    // The factor 10 is no power of two, so rounding with a bit mask would fail here. A position
    // already on a multiple, 0 and 30, stays.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{25, 30}, {30, 30}, {0, 0}, {31, 40}};
    for (auto [from, to] : cases) {
        ASSERT_EQ(stream.seek(from, qx::MOVE_BEGIN), from);
        EXPECT_EQ(stream.seek(10, qx::MOVE_ALIGN), to) << from;
    }
    EXPECT_EQ(stream.seek(-4, qx::MOVE_END), 60);
    EXPECT_EQ(stream.seek(2, qx::MOVE_CURRENT), 62);
    // A zero factor and an unknown method are reported and answer the unchanged position. A seek
    // before the start answers -1 without a report, hence two messages for three bad calls.
    EXPECT_EQ(stream.seek(0, qx::MOVE_ALIGN), 62);
    EXPECT_EQ(stream.seek(5, 9), 62);
    EXPECT_EQ(stream.seek(-1, qx::MOVE_BEGIN), -1);
    EXPECT_EQ(application_.messages(), (std::vector<std::string>{"Wrong align factor", "Wrong move method"}));
}

TEST_F(QxStream, SizesFromTwoGigabytesAreCutAndLoggedEachCall)
{
    const std::string name = folder_ / "big.bin";
    const int handle = ::open(name.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(handle, 0);
    // 3 << 30 is 3221225472, above the int32_t maximum of 2147483647.
    ASSERT_EQ(::ftruncate(handle, 3LL << 30), 0); // sparse: nothing is written
    ::close(handle);
    RecordingTracer tracer;
    qx::StreamReadPosix stream(name.c_str(), 1, qx::FILE_OPEN_EXISTING);
    EXPECT_EQ(stream.getFileSize(), 2147483647);
    EXPECT_EQ(stream.getFileSize(), 2147483647);
    ASSERT_EQ(tracer.records.size(), 2u);
    EXPECT_EQ(tracer.records[0].text, "File size overflow - truncated to maxint");
    EXPECT_EQ(tracer.records[0].level, 2);
    EXPECT_EQ(tracer.records[0].tag, "Qx");
}

TEST_F(QxStream, AStreamThatDidNotOpenReportsEveryCall)
{
    qx::StreamReadPosix reader((folder_ / "missing").c_str(), 1, qx::FILE_OPEN_EXISTING);
    qx::StreamWritePosix writer((folder_ / "no/such/folder").c_str(), 0, qx::FILE_OPEN_CREATE_ALWAYS);
    char buffer[4];
    EXPECT_FALSE(reader.isOpen());
    EXPECT_EQ(reader.getFileSize(), -1);
    EXPECT_EQ(reader.tell(), -1);
    EXPECT_FALSE(reader.readString(buffer, 4, 0));
    EXPECT_FALSE(writer.isOpen());
    EXPECT_EQ(writer.seek(0, qx::MOVE_BEGIN), -1);
    EXPECT_FALSE(writer.writeBuffer("a", 1, 1));
    // Three calls on the reader and two on the writer. Neither isOpen nor the failed opening
    // itself adds a report.
    ASSERT_EQ(application_.reports.size(), 5u);
    for (const qxTest::Report& report : application_.reports) {
        EXPECT_EQ(report.message, "File was not opened");
        EXPECT_EQ(report.expression, "_hFile != INVALID_HANDLE_VALUE");
    }
}

} // namespace
