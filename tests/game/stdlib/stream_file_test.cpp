/*
 * Tests reading and writing through file streams, and a text stream that formats into another
 * stream or into a file of its own. An atomic output collects its bytes in a temporary file next
 * to the target and replaces the target only on Commit. The tests work in temporary folders and
 * read the files back, because what is left on disk after success, abandonment or failure is what
 * counts.
 */
#include <gtest/gtest.h>
#include <string>

#include "game/stdlib/stdlib_stream_file.h"
#include "game/stdlib/stdlib_stream_text.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(FileStream, InputSeeksAndReads)
{
    TempFolder folder;
    WriteFileBytes(folder / "Units.txt", "0123456789");
    // The disk's spelling is found whatever the case, and '\' separates.
    const std::string name = folder.Path() + "UNITS.TXT";
    StdLib::FileStreamIn in(name.c_str());
    ASSERT_TRUE(in.IsOpen());
    EXPECT_EQ(in.GetName(), name);
    EXPECT_EQ(in.GetSize(), 10);
    // The second argument picks the origin: 0 the start, 1 the current position, 2 the end. Three
    // back from the end of 10 bytes is 7, so the read of 8 below gets only 3.
    in.Seek(-3, 2);
    EXPECT_EQ(in.GetPos(), 7);
    char buffer[8] = {};
    EXPECT_EQ(in.Read(buffer, 8), 3);
    EXPECT_EQ(std::string(buffer, 3), "789");
    EXPECT_TRUE(in.IsEOF());
    in.Seek(2, 0);
    in.Seek(3, 1);
    EXPECT_EQ(in.GetPos(), 5);
    EXPECT_EQ(in.GetDataPtr(), nullptr);

    // A memory stream made from another stream takes only what lies past the current position, 10
    // - 5 = 5 bytes.
    StdLib::MemoryStreamIn rest(in);
    EXPECT_EQ(rest.GetSize(), 5);

    in.Close();
    EXPECT_EQ(in.GetName(), "");
    const std::string missing = folder / "Missing.txt";
    EXPECT_FALSE(in.Open(missing.c_str()));
    // A failed open still keeps the name it tried, while Close clears it. Reads, size and position
    // then answer 0.
    EXPECT_EQ(in.GetName(), missing);
    EXPECT_EQ(in.Read(buffer, 4), 0);
    EXPECT_EQ(in.GetSize(), 0);
    EXPECT_EQ(in.GetPos(), 0);
    const std::wstring wide(name.begin(), name.end());
    EXPECT_TRUE(in.Open(wide.c_str()));
}

TEST(FileStream, OutputCountsWhatItWrote)
{
    TempFolder folder;
    const std::string name = folder / "Out.bin";
    WriteFileBytes(name, "old content that is longer");
    StdLib::FileStreamOut out(name.c_str());
    ASSERT_TRUE(out.IsOpen());
    const std::string hundred(100, 'h');
    EXPECT_EQ(out.Write(hundred.data(), 100), 100);
    // Moving back to the start does not shrink the size, which stays at the 100 bytes written.
    out.Seek(0, 0);
    EXPECT_EQ(out.GetSize(), 100);
    EXPECT_EQ(out.GetPos(), 0);
    EXPECT_FALSE(out.IsEOF());
    out.Close();
    EXPECT_EQ(ReadFileBytes(name), hundred);

    const std::string nowhere = folder / "No/Such/Folder.bin";
    EXPECT_FALSE(out.Open(nowhere.c_str()));
    EXPECT_EQ(out.GetName(), nowhere);
    EXPECT_EQ(out.Write("x", 1), 0);
}

TEST(FileStream, AnAtomicOutputReplacesTheFileOnlyWhenComplete)
{
    TempFolder folder;
    const std::string name = folder / "Slot1.sav";
    WriteFileBytes(name, "previous");
    {
        StdLib::FileStreamOut out;
        ASSERT_TRUE(out.OpenAtomic(name.c_str()));
        out.Write("new", 3);
        // Until the commit the new bytes exist only under the temporary name, and the target still
        // reads as before.
        EXPECT_EQ(ReadFileBytes(name), "previous");
        EXPECT_TRUE(FileExists(name + ".tmp"));
        EXPECT_TRUE(out.Commit());
    }
    EXPECT_EQ(ReadFileBytes(name), "new");
    EXPECT_FALSE(FileExists(name + ".tmp"));
    {
        // Not closed: a stream left behind keeps the old file.
        StdLib::FileStreamOut out;
        ASSERT_TRUE(out.OpenAtomic(name.c_str()));
        out.Write("half", 4);
    }
    EXPECT_EQ(ReadFileBytes(name), "new");
    EXPECT_FALSE(FileExists(name + ".tmp"));
    // A target that cannot be replaced (a folder with a file in it) fails
    // the commit and leaves no temporary file.
    const std::string folderName = folder / "Slot2.sav";
    WriteFileBytes(folder / "Slot2.sav/inside", "x");
    StdLib::FileStreamOut out;
    // Opening succeeds because it touches only the temporary file; the clash with the folder shows
    // up when Commit tries to replace the target.
    ASSERT_TRUE(out.OpenAtomic(folderName.c_str()));
    EXPECT_EQ(out.Write("new", 3), 3);
    EXPECT_FALSE(out.Commit());
    EXPECT_FALSE(FileExists(folderName + ".tmp"));
    EXPECT_EQ(ReadFileBytes(folder / "Slot2.sav/inside"), "x");
}

TEST(FileStream, AShortWriteAnswersWhatWasWrittenAndFails)
{
    TempFolder folder;
    const std::string name = folder / "Full.sav";
    WriteFileBytes(name, "kept");
    {
        // The old file is written before the limit takes hold. Of the 25 bytes asked for, 10 fit,
        // and the stream must remember the failure.
        FileSizeLimit full(10);
        ASSERT_TRUE(full.Set());
        StdLib::FileStreamOut out;
        ASSERT_TRUE(out.OpenAtomic(name.c_str()));
        const std::string bytes(25, 'b');
        EXPECT_EQ(out.Write(bytes.data(), 25), 10);
        EXPECT_TRUE(out.Failed());
        EXPECT_EQ(out.GetSize(), 10);
        // Commit refuses after a short write, so a file cut off at 10 bytes never takes the place
        // of the good one.
        EXPECT_FALSE(out.Commit());
    }
    EXPECT_EQ(ReadFileBytes(name), "kept");
    EXPECT_FALSE(FileExists(name + ".tmp"));
}

TEST(TextStream, NumbersAndTextForwarded)
{
    StdLib::MemoryStreamOut memory;
    StdLib::TextStreamOut text(memory);
    ASSERT_TRUE(text.IsOpen());
    text << true;
    text.WriteChar(' ');
    // An unsigned char is written as the number 65, not as the letter A. No separators are added
    // either, so -3 and 4000000000 run together in the result.
    text << static_cast<unsigned char>(65);
    text.WriteChar(' ');
    text << -3 << 4000000000u;
    text.WriteText(string(" "));
    text << 1.5f;
    text.WriteText(" ");
    text << 0.25;
    text.WriteText("");
    text.Printf("%s", "");
    const StdLib::ByteArray& bytes = memory.GetBuffer();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "true 65 -34000000000 1.500000 0.250000");

    memory.Seek(0, 0);
    const std::string long5000(5000, 'p');
    StdLib::MemoryStreamOut cut;
    StdLib::TextStreamOut capped(cut);
    capped.Printf("%s", long5000.c_str());
    // A single Printf puts out at most 4095 characters; the other 905 are dropped.
    EXPECT_EQ(cut.GetSize(), 4095);

    // Closing only lets go of the stream that was passed in: it stays open for its owner, while
    // the text stream then writes nothing and has no name.
    text.Close();
    EXPECT_TRUE(memory.IsOpen());
    EXPECT_FALSE(text.IsOpen());
    EXPECT_EQ(text.Write("x", 1), 0);
    EXPECT_EQ(text.GetName(), "");
}

TEST(TextStream, AFileOfItsOwn)
{
    TempFolder folder;
    const std::string name = folder / "Report.txt";
    {
        // Given a name, the text stream opens the file itself, and leaving the block without Close
        // must be enough to get the text onto the disk.
        StdLib::TextStreamOut text(name.c_str());
        ASSERT_TRUE(text.IsOpen());
        EXPECT_EQ(text.GetName(), name);
        text.Printf("%d units", 3);
        EXPECT_EQ(text.GetSize(), 7);
    }
    EXPECT_EQ(ReadFileBytes(name), "3 units");
}

} // namespace
