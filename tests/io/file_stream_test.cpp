// File streams: the temporary-name protocol of saving, failed writes that
// keep the old file, retried opens, buffer windows and case-blind names.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "io/file_stream.h"
#include "platform/message_box.h"
#include "support/console_capture.h"
#include "tests/support/temp_folder.h"

using namespace xIo;
namespace fs = std::filesystem;

namespace {

using FileName = eName<eFileNameTag>;

// Lets a test pull the disk out from under a stream: its descriptor is
// pointed at /dev/full, where every write fails as on a full disk.
class BreakableFileStream : public eFileStream {
public:
    // Must be called after a successful Open, since dup2 replaces whatever fd_ refers to. The
    // number in fd_ stays the same, so the stream notices nothing until its next write to the
    // descriptor fails. The ASSERT lines return from this helper only; the calling test carries
    // on.
    void FillDisk()
    {
        int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(full, 0);
        ASSERT_GE(dup2(full, fd_), 0);
        close(full);
    }
};

// Repeatable lower-case text in which a shift is visible. The step of 7 visits all 26 letters in a
// row of 26, and i / 26 moves each row on by one: index 0 gives 'a', index 1 'h', index 26 'b'.
// Data read from one row off therefore does not compare equal.
std::string Pattern(size_t n)
{
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = char('a' + (i * 7 + i / 26) % 26);
    return s;
}

}  // namespace

TEST(FileStream, WritingGoesThroughTheTemporaryName)
{
    TempFolder t;
    std::string name = t / "save.bin";
    WriteFileBytes(name, "old content");
    {
        // The inner scope matters: the stream's destructor finishes the save, and the checks after
        // the scope look at the result.
        eFileStream s;
        ASSERT_TRUE(s.Open(FileName(name), 6, 0x8000));
        EXPECT_TRUE(s.IsReadyToUse());
        s << int(42) << string("text");
        // Pushes the buffered bytes to disk, so that the half-way state can be seen: new data
        // under the temporary name, old content under the real one.
        s.Flush();
        EXPECT_TRUE(FileExists(name + ".tmp"));
        EXPECT_EQ(ReadFileBytes(name), "old content");
    }
    EXPECT_FALSE(FileExists(name + ".tmp"));
    // Four bytes of little-endian 42, one length byte 4, then the four letters: 9 bytes. The
    // explicit length is needed because the text holds zeros, at which a plain literal would end.
    EXPECT_EQ(ReadFileBytes(name), std::string("\x2A\0\0\0\x04text", 9));

    // In place: no temporary file.
    eFileStream direct;
    ASSERT_TRUE(direct.Open(FileName(name), 0x0406, 0x8000));
    direct.Write("xyz", 3);
    direct.Flush();
    EXPECT_FALSE(FileExists(name + ".tmp"));
    // Checked before Close: in this mode flushed bytes are already under the real name.
    EXPECT_EQ(ReadFileBytes(name), "xyz");
    direct.Close();
    EXPECT_FALSE(direct.IsReadyToUse());
    EXPECT_EQ(ReadFileBytes(name), "xyz");
}

TEST(FileStream, AFailedWriteKeepsTheOldFile)
{
    // The two cases fail at different moments. 100 bytes fit into the 0x8000 buffer, so the first
    // disk write comes with Close; 1000 bytes overflow a 16-byte buffer, so writing already fails
    // inside Write.
    struct Case {
        const char* what;
        int bufferSize;
        int bytes;
    } cases[] = {
        {"everything buffered until the close", 0x8000, 100},
        {"full disk in the middle of the writing", 16, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder t;
        std::string name = t / "options.set";
        WriteFileBytes(name, "good");
        xTest::eConsoleCapture console;
        BreakableFileStream s;
        ASSERT_TRUE(s.Open(FileName(name), 6, c.bufferSize));
        // Open has to succeed first, as the failure under test is one of writing, not of opening.
        s.FillDisk();
        std::string data = Pattern(size_t(c.bytes));
        s.Write(data.data(), c.bytes);
        s.Close();
        EXPECT_EQ(ReadFileBytes(name), "good");
        EXPECT_FALSE(FileExists(name + ".tmp"));
        // The failed state outlasts Close, so a caller can still ask afterwards whether the save
        // worked.
        EXPECT_TRUE(s.Enabled(eStateFailed));
        EXPECT_NE(console.Text().find(FileName(name) + " - write error!"), std::string::npos) << console.Text();
    }
}

TEST(FileStream, OpeningAMissingFile)
{
    TempFolder t;
    FileName missing(t / "missing.dat");
    eFileStream once;
    auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(once.Open(missing, 1, 0x8000));
    // The limit lies below one 500 ms retry pause, so even a single retry would fail the test.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(400));
    EXPECT_FALSE(once.IsOpen());
    // A stream that did not open counts as ended, so a loop reading until Eos stops at once.
    EXPECT_TRUE(once.Eos());
    EXPECT_FALSE(once.IsReadyToUse());

    // With the retry bit: six attempts 500 ms apart, then the user is asked;
    // the box's answer here is Cancel.
    xTest::eConsoleCapture console;
    testing::internal::CaptureStderr();
    eFileStream retried;
    started = std::chrono::steady_clock::now();
    EXPECT_FALSE(retried.Open(missing, 0x0201, 0x8000));
    auto elapsed = std::chrono::steady_clock::now() - started;
    std::string shown = testing::internal::GetCapturedStderr();
    // Six attempts have five pauses between them: 5 * 500 ms = 2500 ms.
    EXPECT_GE(elapsed, std::chrono::milliseconds(2500));
    EXPECT_FALSE(retried.IsOpen());
    EXPECT_NE(shown.find("Error writing filestream"), std::string::npos) << shown;
    EXPECT_NE(shown.find(missing), std::string::npos) << shown;
    // Compared whole, not searched: all the attempts together leave one line on the console.
    EXPECT_EQ(console.Text(), missing + " - open error! (stream_file, 107)\n");
}

TEST(FileStream, ARetriedOpenSucceedsWhenTheFileAppears)
{
    TempFolder t;
    std::string name = t / "late.dat";
    // At 700 ms the attempts at 0 and 500 ms have failed, and the one at about 1000 ms can find
    // the file.
    std::thread maker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        WriteFileBytes(name, "here");
    });
    eFileStream s;
    bool opened = s.Open(FileName(name), 0x0201, 0x8000);
    // Joined before the assertion: a failed ASSERT returns from the test, and destroying a thread
    // that is still joinable ends the whole process.
    maker.join();
    ASSERT_TRUE(opened);
    char text[4];
    s.Read(text, 4);
    EXPECT_EQ(std::string(text, 4), "here");
}

TEST(FileStream, ReadingInWindows)
{
    TempFolder t;
    std::string name = t / "data.bin";
    std::string data = Pattern(1000);
    WriteFileBytes(name, data.substr(0, 100));
    {
        eFileStream small;
        ASSERT_TRUE(small.Open(FileName(name), 1, 0x8000));
        // The requested 0x8000 is cut down to the file's 100 bytes.
        EXPECT_EQ(small.BufferSize(), 100);
        EXPECT_EQ(small.Size(), 100);
    }
    WriteFileBytes(name, data);
    eFileStream s;
    // A 7-byte window makes the read refill many times, the last time only partly: 1000 = 142 * 7
    // + 6.
    ASSERT_TRUE(s.Open(FileName(name), 1, 7));
    std::string back(1000, '\0');
    s.Read(back.data(), 1000);
    EXPECT_EQ(back, data);
    EXPECT_TRUE(s.Eos());
    // Reading exactly up to the end sets Eos but is no failure; only a read beyond it is, as the
    // end of this test shows.
    EXPECT_FALSE(s.Enabled(eStateFailed));

    // Jumps backwards and forwards, to the first and last byte and to 504, a multiple of the
    // window size (72 * 7).
    for (int at : {500, 3, 999, 0, 504}) {
        s.Seek(at, eSeekBegin);
        EXPECT_EQ(char(s.GetByte()), data[size_t(at)]) << at;
    }
    // An offset from the end counts backwards: 1000 - 4 = 996, so GetInt takes the last four
    // bytes.
    s.Seek(4, eSeekEnd);
    EXPECT_EQ(s.GetInt(), *reinterpret_cast<const int32_t*>(data.data() + 996));
    EXPECT_EQ(s.GetByte(), 0);  // past the end
    EXPECT_TRUE(s.Enabled(eStateFailed));
}

TEST(FileStream, SeekingBackToPatchKeepsEveryByte)
{
    TempFolder t;
    std::string name = t / "patched.bin";
    std::string expected = Pattern(100);
    {
        eFileStream s;
        // With a 16-byte buffer the start of the 100 bytes has long left memory when it is
        // patched, so the stream has to return to parts already written out.
        ASSERT_TRUE(s.Open(FileName(name), 6, 16));
        s.Write(expected.data(), 100);
        s.Seek(0, eSeekBegin);
        s.Write("HEAD", 4);
        s.Seek(10, eSeekBegin);
        s.Write("MID", 3);
        s.Seek(0, eSeekEnd);
        s.Write("tail", 4);
        // Past the end: the gap reads as zeros.
        s.Seek(110, eSeekBegin);
        // The file is 104 bytes long after "tail", so writing at 110 leaves a gap of 110 - 104 = 6
        // zeros.
        s.Write("!", 1);
    }
    expected.replace(0, 4, "HEAD");
    expected.replace(10, 3, "MID");
    expected += "tail" + std::string(6, '\0') + "!";
    EXPECT_EQ(ReadFileBytes(name), expected);
}

TEST(FileStream, Trunc)
{
    TempFolder t;
    std::string name = t / "cut.bin";
    eFileStream s;
    ASSERT_TRUE(s.Open(FileName(name), 0x0406, 8));
    s.Write("0123456789abcdef", 16);
    // Goes back from the end of the second 8-byte window into the first. Trunc cuts at the current
    // position, so bytes 0 to 4 remain.
    s.Seek(5, eSeekBegin);
    s.Trunc();
    EXPECT_EQ(s.Size(), 5);
    s.Close();
    EXPECT_EQ(ReadFileBytes(name), "01234");
}

TEST(FileStream, LowerCasedNamesReachMixedCaseFiles)
{
    TempFolder t;
    fs::create_directories(t / "Saves/Slot1");
    WriteFileBytes(t / "Saves/Slot1/Game.SAV", "saved");
    FileName lower(t / "saves/slot1/game.sav");
    {
        eFileStream s;
        ASSERT_TRUE(s.Open(lower, 1, 0x8000));
        char text[5];
        s.Read(text, 5);
        EXPECT_EQ(std::string(text, 5), "saved");
    }
    {
        eFileStream s;
        ASSERT_TRUE(s.Open(lower, 6, 0x8000));
        s.Write("again", 5);
    }
    // The existing file was replaced, not joined by a lower-case twin.
    EXPECT_EQ(ReadFileBytes(t / "Saves/Slot1/Game.SAV"), "again");
    // The count also shows that no temporary file was left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(t / "Saves/Slot1"), fs::directory_iterator()), 1);
}

TEST(FileStream, ASaveNeverFollowsOrReusesWhatStandsAtItsTemporaryName)
{
    struct Case {
        const char* what;
        int mode;
        // Puts something at the temporary name before the save. The folder is joined to file names
        // directly, so it must end in a slash.
        void (*plant)(const std::string& temporary, const std::string& folder);
    } cases[] = {
        {"a link to another file", 6,
         [](const std::string& temporary, const std::string& folder) {
             fs::create_symlink(folder + "victim.txt", temporary);
         }},
        {"a link to a missing file", 0x0206,
         [](const std::string& temporary, const std::string& folder) {
             // The target does not exist: creating the temporary file through this link would
             // bring planted.txt into being.
             fs::create_symlink(folder + "planted.txt", temporary);
         }},
        {"a link, writing without starting empty", 2,
         [](const std::string& temporary, const std::string& folder) {
             fs::create_symlink(folder + "victim.txt", temporary);
         }},
        {"a stale file", 6,
         [](const std::string& temporary, const std::string&) { WriteFileBytes(temporary, "stale bytes"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder t;
        std::string name = t / "save.bin";
        WriteFileBytes(t / "victim.txt", "precious");
        c.plant(name + ".tmp", t.Path());
        {
            eFileStream s;
            ASSERT_TRUE(s.Open(FileName(name), c.mode, 0x8000));
            s.Write("new", 3);
        }
        EXPECT_EQ(ReadFileBytes(t / "victim.txt"), "precious");
        EXPECT_FALSE(FileExists(t / "planted.txt"));
        // Renaming a planted link into place would leave the save itself as a link.
        EXPECT_FALSE(fs::is_symlink(name));
        // Leftovers would show here: "new" written over "stale bytes" without emptying it gives
        // "newle bytes".
        EXPECT_EQ(ReadFileBytes(name), "new");
        EXPECT_FALSE(FileExists(name + ".tmp"));
    }
}

TEST(FileStream, AFileHoldsExactlyWhatWasWrittenToIt)
{
    struct Case {
        const char* what;
        int mode;
        const char* existing;   // nullptr: no file
        const char* temporary;  // a stale temporary, or nullptr
        void (*use)(eFileStream&);
        // A std::string, not a pointer, because one expected content holds zeros.
        std::string expected;
    } cases[] = {
        {"read and write starts from the file", 3, "0123456789", nullptr,
         [](eFileStream& s) {
             // Reading and writing share one position: after four bytes read, "AB" replaces "45".
             char head[4];
             s.Read(head, 4);
             EXPECT_EQ(std::string(head, 4), "0123");
             s.Write("AB", 2);
         },
         "0123AB6789"},
        {"read and write, nothing written", 3, "content", nullptr, [](eFileStream&) {}, "content"},
        {"read and write of a new file", 0x0203, nullptr, nullptr, [](eFileStream& s) { s.Write("new", 3); },
         "new"},
        {"writing beside a stale temporary", 2, "good", "stale bytes here",
         [](eFileStream& s) { s.Write("x", 1); }, "xood"},
        // Seeks inside the 16-byte window and beyond it.
        {"a seek past the end without a write", 6, nullptr, nullptr,
         [](eFileStream& s) {
             // Only a write makes the file longer; moving the position to 10 leaves it at three
             // bytes.
             s.Write("abc", 3);
             s.Seek(10, eSeekBegin);
         },
         "abc"},
        {"a seek past the end in place", 0x0406, nullptr, nullptr,
         [](eFileStream& s) {
             s.Write("abc", 3);
             s.Seek(0, eSeekBegin);
             s.Seek(12, eSeekBegin);
         },
         "abc"},
        {"seeks past the end of a file read and written", 3, "abc", nullptr,
         [](eFileStream& s) {
             // From the end of three bytes this gives position 1, then 1 + 40 = 41, beyond the
             // 16-byte window, then 14, back inside it.
             s.Seek(2, eSeekEnd);
             s.Seek(40, eSeekCurrent);
             s.Seek(14, eSeekBegin);
         },
         "abc"},
        {"a write after a seek past the end", 0x0403, "abc", nullptr,
         [](eFileStream& s) {
             // The write at 5 makes the file six bytes long, with zeros at 3 and 4. The later seek
             // to 15 adds nothing.
             s.Seek(5, eSeekBegin);
             s.Write("!", 1);
             s.Seek(15, eSeekBegin);
         },
         std::string("abc\0\0!", 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder t;
        std::string name = t / "data.bin";
        if (c.existing)
            WriteFileBytes(name, c.existing);
        // The stale bytes must not reach the result: mode 2 writes "x" over the start of "good",
        // giving "xood".
        if (c.temporary)
            WriteFileBytes(name + ".tmp", c.temporary);
        {
            eFileStream s;
            ASSERT_TRUE(s.Open(FileName(name), c.mode, 16));
            c.use(s);
        }
        EXPECT_EQ(ReadFileBytes(name), c.expected);
        EXPECT_FALSE(FileExists(name + ".tmp"));
    }
}
