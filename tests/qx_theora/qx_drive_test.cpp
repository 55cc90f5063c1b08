/*
 * Exercises the local, network and prefix drives directly, without a running file manager. The
 * fixture mounts a root drive, and most tests send real files in a temporary folder through it,
 * comparing the returned FILE_ codes with the sizes, dates and attributes handed back. What a
 * drive returns by pointer belongs to the caller: streams, searches and readers are deleted, and
 * loaded blocks go to virtualFree. Wrong calls are read from the application's messages and log
 * lines from a RecordingTracer.
 */
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "qx_test_application.h"
#include "qx_theora/qx/qx_async.h"
#include "qx_theora/qx/qx_drive_local.h"
#include "qx_theora/qx/qx_drive_network.h"
#include "qx_theora/qx/qx_drive_translate.h"
#include "qx_theora/qx/qx_find_file.h"
#include "qx_theora/qx/qx_stream.h"
#include "support/temp_folder.h"

namespace {

using qxTest::RecordingTracer;
using qxTest::TestApplication;

class QxDrive : public ::testing::Test {
protected:
    // A drive accepts no path until it is mounted, so each test would fail without this.
    QxDrive() { root_.mountDrive(); }

    // Declared first, so it is built before the drive and destroyed after it.
    TestApplication application_;
    TempFolder folder_;
    qx::DriveLocal root_{qx::DriveLocal::rootLetter};
};

// One path and, for each of the three kinds of drive, whether it should take it.
struct AcceptCase {
    const char* name;
    bool root, letter, network;
};

TEST_F(QxDrive, EachKindAcceptsItsOwnPaths)
{
    RecordingTracer tracer;
    qx::DriveLocal letter('c');
    qx::DriveNetwork network;
    EXPECT_FALSE(letter._isPathAccepted("c:/x")); // unmounted: nothing
    letter.mountDrive();
    // Mounting a letter without a root folder logs a line, but the drive then accepts paths all
    // the same: acceptance goes by the form of the name.
    ASSERT_EQ(tracer.records.size(), 1u);
    EXPECT_EQ(tracer.records[0].text, "mountDrive: no root dir for drive C:\\");
    // A letter matches in either case but needs a slash of either kind after the colon, so "c:"
    // and "c:x" fail. A network name needs server, share and the backslash after the share.
    // Forward slashes make "//server/share/a" a root path.
    const std::vector<AcceptCase> cases = {
        {"/tmp/a", true, false, false},      {"c:/x", false, true, false},
        {"C:\\x", false, true, false},       {"c:", false, false, false},
        {"c:x", false, false, false},        {"d:/x", false, false, false},
        {"tmp/a", false, false, false},      {"\\\\server\\share\\a", false, false, true},
        {"\\\\server\\share\\", false, false, true}, {"\\\\server\\", false, false, false},
        {"\\\\server\\share", false, false, false},  {"//server/share/a", true, false, false},
    };
    for (const AcceptCase& c : cases) {
        EXPECT_EQ(root_._isPathAccepted(c.name), c.root) << c.name;
        EXPECT_EQ(letter._isPathAccepted(c.name), c.letter) << c.name;
        EXPECT_EQ(network._isPathAccepted(c.name), c.network) << c.name;
    }
    EXPECT_EQ(root_.getCaps(), 0x1FFFFF20u);
    EXPECT_EQ(network.getCaps(), 0x071CDB22u);
    // A letter without a root folder has no capabilities to offer. All the calls up to here leave
    // one report between them.
    EXPECT_EQ(letter.getCaps(), 0u);
    EXPECT_EQ(application_.messages(), std::vector<std::string>{"Prohibited result"});
    EXPECT_EQ(root_.sendCommand(7), qx::FILE_ERROR_NOT_SUPPORTED);
    EXPECT_EQ(network.sendCommand(7), qx::FILE_ERROR_NOT_SUPPORTED);
    // The name has the right form for this drive, but nothing can be opened through it.
    EXPECT_EQ(network.openRead("\\\\server\\share\\a", 1, qx::FILE_OPEN_EXISTING), nullptr);
}

TEST_F(QxDrive, FileSizesFromTwoGigabytesAreTooBig)
{
    const std::string big = folder_ / "big.bin";
    const int handle = ::open(big.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(handle, 0);
    // 3 << 30 is 3221225472 bytes, above the 2147483647 that an int32_t can hold. The file is only
    // stretched, so it takes hardly any disk space.
    ASSERT_EQ(::ftruncate(handle, 3LL << 30), 0); // sparse
    ::close(handle);
    WriteFileBytes(folder_ / "small.bin", "abc");
    // A mark that the three failing calls must leave as it is; only a success may write the size.
    int32_t size = -1;
    EXPECT_EQ(root_.getFileSize(big.c_str(), size), qx::FILE_ERROR_TOO_BIG);
    // A folder counts as not found, while a name that does not exist gives the general failure;
    // callers can tell the two apart.
    EXPECT_EQ(root_.getFileSize(folder_.Path().c_str(), size), qx::FILE_ERROR_NOT_FOUND);
    EXPECT_EQ(root_.getFileSize((folder_ / "none").c_str(), size), qx::FILE_ERROR_FAILED);
    EXPECT_EQ(size, -1);
    EXPECT_EQ(root_.getFileSize((folder_ / "small.bin").c_str(), size), qx::FILE_OK);
    EXPECT_EQ(size, 3);
    RecordingTracer tracer;
    EXPECT_EQ(root_.loadFileMem(big.c_str(), size), nullptr);
    ASSERT_EQ(tracer.records.size(), 1u);
    EXPECT_EQ(tracer.records[0].text, "Can't request file information: " + big);
}

TEST_F(QxDrive, WholeFilesLoadIntoPagesOrBuffers)
{
    WriteFileBytes(folder_ / "empty", "");
    WriteFileBytes(folder_ / "eleven", "0123456789A");
    const qx::Path empty((folder_ / "empty").c_str()), eleven((folder_ / "eleven").c_str());
    int32_t size = -1;
    // An empty file still gives a block, so null means failure and a size of 0 does not.
    void* block = root_.loadFileMem(empty, size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(size, 0);
    qx::virtualFree(block);
    block = root_.loadFileMem(eleven, size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::string(static_cast<char*>(block), 11), "0123456789A");
    qx::virtualFree(block);

    RecordingTracer tracer;
    char buffer[11];
    // Going in, size is the room in the buffer. Ten is one short of the file's eleven bytes, so
    // the load is refused and size keeps its value.
    size = 10;
    EXPECT_FALSE(root_.loadFileMem(eleven, buffer, size));
    EXPECT_EQ(size, 10);
    size = 11;
    EXPECT_TRUE(root_.loadFileMem(eleven, buffer, size));
    EXPECT_EQ(std::string(buffer, 11), "0123456789A");
    size = 0;
    EXPECT_TRUE(root_.loadFileMem(empty, nullptr, size)); // nothing to read
    // One record in all: the short buffer was logged, and the null buffer for the empty file was
    // not.
    ASSERT_EQ(tracer.records.size(), 1u);
    EXPECT_EQ(tracer.records[0].text, "Buffer size is less than file size " + (folder_ / "eleven"));
    EXPECT_EQ(tracer.records[0].level, 1);
}

TEST_F(QxDrive, FoldersAndFilesAreMadeMovedAndRemoved)
{
    const std::string deep = folder_ / "a/b/c";
    // The parents "a" and "a/b" are missing, and without the flag only the last folder would be
    // made. With it the whole chain is.
    EXPECT_EQ(root_.createDirectory(deep.c_str(), false), qx::FILE_ERROR_FAILED);
    EXPECT_EQ(root_.createDirectory(deep.c_str(), true), qx::FILE_OK);
    EXPECT_EQ(root_.createDirectory(deep.c_str(), false), qx::FILE_OK); // already there
    uint32_t attributes = 0;
    EXPECT_EQ(root_.getFileAttrib(deep.c_str(), attributes), qx::FILE_OK);
    EXPECT_EQ(attributes, qx::FILE_ATTR_DIRECTORY);
    WriteFileBytes(deep + "/f", "x");
    EXPECT_EQ(root_.moveFile((deep + "/f").c_str(), (folder_ / "g").c_str()), qx::FILE_OK);
    WriteFileBytes(deep + "/f", "y");
    EXPECT_EQ(root_.moveFile((deep + "/f").c_str(), (folder_ / "g").c_str()), qx::FILE_ERROR_FAILED); // never replaces
    // The refused move left "f" where it was, so the folder is not empty and stays.
    EXPECT_EQ(root_.removeDirectory(deep.c_str()), qx::FILE_ERROR_FAILED);
    EXPECT_EQ(root_.deleteFile((deep + "/f").c_str()), qx::FILE_OK);
    EXPECT_EQ(root_.removeDirectory(deep.c_str()), qx::FILE_OK);
    EXPECT_EQ(root_.fileExists(deep.c_str()), qx::FILE_ERROR_NOT_FOUND);
    EXPECT_EQ(root_.fileExists((folder_ / "g").c_str()), qx::FILE_OK);

    const qx::Path g((folder_ / "g").c_str());
    EXPECT_EQ(root_.setFileAttrib(g, qx::FILE_ATTR_READONLY), qx::FILE_OK);
    root_.getFileAttrib(g, attributes);
    EXPECT_EQ(attributes, qx::FILE_ATTR_READONLY);
    // Writing 0 takes the read-only mark off again, which the write stream opened next relies on.
    EXPECT_EQ(root_.setFileAttrib(g, 0), qx::FILE_OK);
    qx::StreamWrite* stream = root_.openWrite(g, 0, qx::FILE_OPEN_EXISTING);
    EXPECT_NE(stream, nullptr);
    delete stream;
    // A missing file gives "not found" here, unlike getFileSize, which answers with the general
    // failure.
    EXPECT_EQ(root_.getFileAttrib((folder_ / "none").c_str(), attributes), qx::FILE_ERROR_NOT_FOUND);
}

TEST_F(QxDrive, DatesAreSetAndReadInUniversalTime)
{
    WriteFileBytes(folder_ / "f", "x");
    const qx::Path f((folder_ / "f").c_str());
    // A leap day two seconds before midnight: a slip in the calendar or a shift by the local time
    // zone would land on another date. The 250 milliseconds must survive as well.
    qx::DateTime date;
    date.year = 2024;
    date.month = 2;
    date.day = 29;
    date.hour = 23;
    date.minute = 59;
    date.second = 58;
    date.msecond = 250;
    EXPECT_EQ(root_.setFileDate(f, qx::FILE_DATE_MODIFICATION, date), qx::FILE_OK);
    qx::DateTime read;
    EXPECT_EQ(root_.getFileDate(f, qx::FILE_DATE_MODIFICATION, read), qx::FILE_OK);
    EXPECT_EQ(std::vector<int>({read.year, read.month, read.day, read.hour, read.minute, read.second, read.msecond}),
              std::vector<int>({2024, 2, 29, 23, 59, 58, 250}));
    // The creation date cannot be set on this drive, even with a valid time.
    EXPECT_EQ(root_.setFileDate(f, qx::FILE_DATE_CREATION, date), qx::FILE_ERROR_NOT_SUPPORTED);
    date.month = 13;
    EXPECT_EQ(root_.setFileDate(f, qx::FILE_DATE_ACCESS, date), qx::FILE_ERROR_FAILED);
    // A value outside the known kinds is both refused and reported. The bad month above only
    // failed, so the list below holds one message.
    EXPECT_EQ(root_.getFileDate(f, static_cast<qx::FileDateType>(3), read), qx::FILE_ERROR_FAILED);
    EXPECT_EQ(root_.getFileDate((folder_ / "none").c_str(), qx::FILE_DATE_ACCESS, read), qx::FILE_ERROR_NOT_FOUND);
    EXPECT_EQ(application_.messages(), std::vector<std::string>{"Wrong FileDateType parameter"});
}

TEST_F(QxDrive, SearchesAndReadersComeFromTheDrive)
{
    WriteFileBytes(folder_ / "a.ogv", "x");
    // The search comes back already standing on its first match, so the name can be read before
    // any step. No match gives null, not a finished search.
    qx::FindFile* search = root_.findFirst((folder_ / "*.ogv").c_str());
    ASSERT_NE(search, nullptr);
    EXPECT_FALSE(search->isFinished());
    EXPECT_STREQ(search->getFileName(), "a.ogv");
    delete search;
    EXPECT_EQ(root_.findFirst((folder_ / "*.txt").c_str()), nullptr);
    EXPECT_EQ(root_.openRead((folder_ / "none").c_str(), 1, qx::FILE_OPEN_EXISTING), nullptr);
    qx::AsyncRead* reader = root_.createAsyncRead();
    ASSERT_NE(reader, nullptr);
    delete reader;
}

TEST_F(QxDrive, APrefixDriveWithoutATargetAnswersItsTable)
{
    RecordingTracer tracer;
    qx::DriveTranslate drive("/nowhere", "doc"); // no manager: no drive holds the folder
    ASSERT_EQ(drive.target(), nullptr);
    EXPECT_EQ(tracer.records.at(0).text, "Can't find drive to handle standard folder: /nowhere");
    uint64_t bytes = 0;
    int32_t size = 0;
    // Without a target each call has a fixed answer: zero, a failure code or null. getBufferSize
    // hands back the size it was asked about.
    EXPECT_EQ(drive.getCaps(), 0u);
    EXPECT_EQ(drive.mountDrive(), qx::FILE_ERROR_NOT_SUPPORTED);
    EXPECT_EQ(drive.getMaxPathLength(), 0);
    EXPECT_EQ(drive.getBufferSize(11), 11);
    EXPECT_EQ(drive.getDiskSize(bytes), qx::FILE_ERROR_FAILED);
    EXPECT_EQ(drive.deleteFile("doc:/a"), qx::FILE_ERROR_FAILED);
    EXPECT_EQ(drive.getFileSize("doc:/a", size), qx::FILE_ERROR_FAILED);
    EXPECT_EQ(drive.openRead("doc:/a", 1, qx::FILE_OPEN_EXISTING), nullptr);
    EXPECT_EQ(drive.createAsyncRead(), nullptr);
    qx::Path full;
    // Translation needs no target, since it only puts the folder in place of "doc:".
    EXPECT_STREQ(drive.translateFullName(full, "doc:/a/b.txt").getStr(), "/nowhere/a/b.txt");
    // A bare prefix has no path behind it to translate, and its two reports come last in the list.
    drive.translateFullName(full, "doc");
    EXPECT_EQ(application_.messages(), (std::vector<std::string>{"File manager was not inited", "Invalid filename",
                                                                  "Index out of range"}));
}

} // namespace
