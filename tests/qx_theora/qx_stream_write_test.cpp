/*
 * Checks the file writer by writing to one temporary file and reading it back, or by asking the
 * stream for its size and position. The tests that read back close the stream first, by ending its
 * block. They cover the text forms, the open flags and the reports for bad arguments.
 */
#include <string>
#include <vector>

#include "qx_test_application.h"
#include "qx_theora/qx/qx_stream_posix.h"
#include "support/temp_folder.h"

namespace {

using qxTest::TestApplication;

class QxStreamWrite : public ::testing::Test {
protected:
    TestApplication application_;
    TempFolder folder_;
    // Built from folder_, so it has to be declared after it.
    std::string name_ = folder_ / "out.bin";
};

TEST_F(QxStreamWrite, TextWritersStopAfterTheTerminator)
{
    {
        qx::StreamWritePosix stream(name_.c_str(), 3, qx::FILE_OPEN_CREATE_ALWAYS);
        ASSERT_TRUE(stream.isOpen());
        EXPECT_TRUE(stream.writeString("ab\ncd", '\n'));
        EXPECT_TRUE(stream.writeStringAnsi("xy", 0));
        // Each character becomes two bytes with the low one first, so the text up to the semicolon
        // takes 4.
        EXPECT_TRUE(stream.writeStringUnicode("A;B", ';'));
        EXPECT_TRUE(stream.writeString("no end", ';')); // the zero ends a text without the terminator
        EXPECT_TRUE(stream.writeZeros(2500));
        EXPECT_TRUE(stream.flush());
        // The parts are "ab" with its newline, "xy" with its zero, two units, and "no end" with
        // its zero: 3 + 3 + 4 + 7 = 17 bytes before the zeros.
        EXPECT_EQ(stream.getFileSize(), 3 + 3 + 4 + 7 + 2500);
    }
    const std::string bytes = ReadFileBytes(name_);
    EXPECT_EQ(bytes.substr(0, 17), std::string("ab\nxy\0A\0;\0no end\0", 17));
    EXPECT_EQ(bytes.substr(17), std::string(2500, '\0'));
}

TEST_F(QxStreamWrite, NullTextsAreReportedWithTheirOwnSpelling)
{
    qx::StreamWritePosix stream(name_.c_str(), 0, qx::FILE_OPEN_CREATE_ALWAYS);
    EXPECT_FALSE(stream.writeString(nullptr, 0));
    EXPECT_FALSE(stream.writeStringAnsi(nullptr, 0));
    EXPECT_FALSE(stream.writeStringUnicode(nullptr, 0));
    EXPECT_FALSE(stream.writeBuffer(nullptr, 1, 1));
    EXPECT_EQ(application_.messages(),
              (std::vector<std::string>{"wrong arguments", "Wrong arguments", "Wrong arguments", "Wrong arguments"}));
    // None of the refused calls may leave a byte in the file.
    EXPECT_EQ(stream.getFileSize(), 0);
}

TEST_F(QxStreamWrite, AlignedSeeksRaiseTheLargestFactor)
{
    qx::StreamWritePosix stream(name_.c_str(), 0, qx::FILE_OPEN_CREATE_ALWAYS);
    EXPECT_EQ(stream.getMaxAlign(), 0);
    stream.writeBuffer("abc", 1, 3);
    EXPECT_EQ(stream.seek(16, qx::MOVE_ALIGN), 16);
    // 16 is a multiple of 4 already, so nothing moves, and the smaller factor does not lower the
    // maximum.
    EXPECT_EQ(stream.seek(4, qx::MOVE_ALIGN), 16);
    EXPECT_EQ(stream.getMaxAlign(), 16);
}

struct OpenCase {
    bool exists;
    uint8_t flags;
    bool opens;
    std::string after; // the file after writing "N"
};

TEST_F(QxStreamWrite, OpenFlagsChooseTheDisposition)
{
    // "Nld" means opened at the start without being cut, so only the first byte changes; "oldN"
    // means written at the end. Flags of 0 open nothing and leave the file alone, without a
    // report.
    const std::vector<OpenCase> cases = {
        {false, qx::FILE_OPEN_EXISTING, false, ""},
        {true, qx::FILE_OPEN_EXISTING, true, "Nld"},
        {true, qx::FILE_OPEN_CREATE_NEW, false, "old"},
        {false, qx::FILE_OPEN_CREATE_NEW, true, "N"},
        {true, qx::FILE_OPEN_CREATE_ALWAYS, true, "N"},
        {true, qx::FILE_OPEN_ALWAYS, true, "Nld"},
        {false, qx::FILE_OPEN_ALWAYS, true, "N"},
        {true, qx::FILE_OPEN_APPEND, true, "oldN"},
        {true, 0, false, "old"},
    };
    for (const OpenCase& c : cases) {
        // Each case must start without the file the one before may have left.
        std::remove(name_.c_str());
        if (c.exists)
            WriteFileBytes(name_, "old");
        {
            qx::StreamWritePosix stream(name_.c_str(), 1, c.flags);
            EXPECT_EQ(stream.isOpen(), c.opens) << int(c.flags);
            if (stream.isOpen())
                stream.writeBuffer("N", 1, 1);
        }
        EXPECT_EQ(FileExists(name_) ? ReadFileBytes(name_) : "", c.after) << int(c.flags);
    }
    EXPECT_TRUE(application_.reports.empty());
}

TEST_F(QxStreamWrite, AnUnknownShareParameterIsReportedAndTheFileStillOpens)
{
    qx::StreamWritePosix stream(name_.c_str(), 7, qx::FILE_OPEN_CREATE_ALWAYS);
    EXPECT_TRUE(stream.isOpen());
    EXPECT_EQ(application_.messages(), std::vector<std::string>{"Wrong share parameter"});
}

TEST_F(QxStreamWrite, AFolderIsNoStream)
{
    // POSIX open() accepts a folder for reading, so a valid descriptor alone would not prove that
    // there is a file.
    qx::StreamReadPosix stream(folder_.Path().c_str(), 1, qx::FILE_OPEN_EXISTING);
    EXPECT_FALSE(stream.isOpen());
}

} // namespace
