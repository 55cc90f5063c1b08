// Archive members: reading them, refusing to write them, and archives that
// are damaged.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "io/stream.h"
#include "io/folders.h"
#include "io/storage_zip.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/console_capture.h"
#include "tests/support/throwing_handler.h"

using namespace xIo;
using namespace xIo::xRepository;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class Archives : public RepositoryTest {};

// Member names take the same normal form as other resources: capitals become small, a backslash
// becomes a slash, and the mount point goes in front.
TEST_F(Archives, MembersReadBack)
{
    std::string big = Pattern(200000);
    std::string archive = WriteArchive("Pack.pak", {{"Stored.TXT", "plain bytes", false},
                                                    {"dir/Big.bin", big},
                                                    {"empty.set", ""},
                                                    {"back\\slash.set", "bs"}});
    MountZip(eName<eFileNameTag>(archive), "/data/", 0);
    EXPECT_THAT(ItemNames(), ElementsAre("/data/back/slash.set", "/data/dir/big.bin", "/data/empty.set",
                                         "/data/stored.txt"));
    EXPECT_EQ(Read("/data/stored.txt"), "plain bytes");
    EXPECT_EQ(Read("/data/dir/big.bin"), big);
    EXPECT_EQ(GetSize("/data/dir/big.bin"), 200000);
    EXPECT_EQ(Read("/data/empty.set"), "");
    EXPECT_EQ(Read("/data/back/slash.set"), "bs");
    // Members read again, in any order, from the one open archive.
    EXPECT_EQ(Read("/data/stored.txt"), "plain bytes");
    // All the reads above, including the repeated one, share a single opening of the archive file.
    EXPECT_EQ(archives.opened, 1);

    auto* member = dynamic_cast<eZipStorage*>(Items().at("/data/dir/big.bin").get());
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->Dump(), eName<eFileNameTag>(archive) + "[dir/big.bin]");
    // A member lies in no disk file of its own.
    EXPECT_EQ(File("/data/dir/big.bin"), "");
    // The earlier reads left no cached copy behind; only Load makes one. The read after it has to
    // give the same bytes from that copy.
    EXPECT_FALSE(member->IsLoaded());
    member->Load();
    EXPECT_TRUE(member->IsLoaded());
    EXPECT_EQ(Read("/data/dir/big.bin"), big);
}

// Members share the open archive, so unmounting one must not close it for the others. The file is
// removed from disk in between, which means that a second opening would fail and only the stream
// already open can serve "/b.set".
TEST_F(Archives, ArchiveStaysOpenWhileMembersLive)
{
    std::string archive = WriteArchive("p.pak", {{"a.set", "a"}, {"b.set", "b"}});
    MountZip(eName<eFileNameTag>(archive), "/", 0);
    Unmount("/a.set");
    std::filesystem::remove(archive);  // the open stream still reads it
    EXPECT_EQ(Read("/b.set"), "b");
    Unmount("/");
    EXPECT_TRUE(Items().empty());
}

// Once this call has left no factory to open files with, mounting an archive adds no items and
// does not stop the test.
TEST_F(Archives, NoFactoryNoArchive)
{
    xSystem::xFile::PurgeEmpty(nullptr);
    MountZip(eName<eFileNameTag>(WriteArchive("p.pak", {{"a.set", "a"}})), "/", 0);
    EXPECT_TRUE(Items().empty());
}

TEST_F(Archives, WritingAMemberIsRefused)
{
    std::string archive = WriteArchive("Pack.pak", {{"a.set", "a"}});
    MountZip(eName<eFileNameTag>(archive), "/", 0);
    // Clears a leftover from an earlier run, so that the check below speaks only of this write. A
    // file that is not there is no error for remove.
    std::filesystem::remove(".tmp");
    EXPECT_THAT(xTest::ErrorTextOf([] { delete GetStream("/a.set", 6, 0x8000); }),
                HasSubstr("Can't write read-only resource '" + eName<eFileNameTag>(archive) + "[a.set]'"));
    // The refusal has to come before a temporary file is made, either in the working folder or
    // next to the place where the resource would be written.
    EXPECT_FALSE(FileExists(".tmp"));
    EXPECT_FALSE(FileExists(ResourcePath() + "a.set.tmp"));
    EXPECT_EQ(Read("/a.set"), "a");
}

// Damages a good archive of two members.
struct Damage {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything; each finds
    // its place in the bytes it is given.
    void (*apply)(std::string& bytes);
    // The part of the warning between the archive's name and the bracket that closes the message.
    const char* reason;
};


// Appends the low count bytes of value, lowest first, as zip files store numbers: 0x06054b50 in 4
// bytes becomes 50 4B 05 06, which starts with "PK".
void Put(std::string& bytes, uint64_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes.push_back(char(value >> (8 * i)));
}

TEST_F(Archives, Zip64EndRecordIsFollowed)
{
    std::string path = WriteArchive("z64.pak", {{"a.set", "alpha"}, {"b.set", Pattern(3000)}});
    std::string bytes = ReadFileBytes(path);
    size_t end = EndRecord(bytes);
    // The directory size is at offset 12 of the end record. Its two low bytes are enough: two
    // entries of 46 bytes plus a short name each stay far below 65536.
    uint64_t size = uint8_t(bytes[end + 12]) | uint64_t(uint8_t(bytes[end + 13])) << 8;
    uint64_t offset = FirstEntry(bytes);
    // The directory followed by a zip64 end record, its locator and an end
    // record that defers to it.
    bytes.resize(end);
    // The new record starts where the old end record stood, directly behind the directory. The
    // locator needs this offset.
    uint64_t record = bytes.size();
    // Each pair is a value and its width in bytes. The 44 counts what follows the size field in
    // the 56-byte record: 56 - 4 - 8. In the last record, fields filled with ones tell the reader
    // to take the value from the zip64 record, so a reader that ignores it finds no usable
    // directory.
    const std::pair<uint64_t, int> fields[] = {
        // zip64 end record: signature, its size, versions, disks, entries,
        // directory size and offset
        {0x06064b50, 4}, {44, 8}, {45, 2}, {45, 2}, {0, 4}, {0, 4}, {2, 8}, {2, 8}, {size, 8}, {offset, 8},
        // locator: signature, disk, where the record is, disks
        {0x07064b50, 4}, {0, 4}, {record, 8}, {1, 4},
        // end record with every field deferring to the zip64 one
        {0x06054b50, 4}, {0, 4}, {0xFFFF, 2}, {0xFFFF, 2}, {0xFFFFFFFF, 4}, {0xFFFFFFFF, 4}, {0, 2}};
    for (auto [value, count] : fields)
        Put(bytes, value, count);
    WriteFileBytes(path, bytes);
    MountZip(eName<eFileNameTag>(path), "/", 0);
    EXPECT_THAT(ItemNames(), ElementsAre("/a.set", "/b.set"));
    EXPECT_EQ(Read("/a.set"), "alpha");
    EXPECT_EQ(Read("/b.set"), Pattern(3000));
}

// Each Damage in the table below runs as a test of its own, with a fresh fixture.
class DamagedArchives : public RepositoryTest, public ::testing::WithParamInterface<Damage> {};

// One bad archive among the mods: nothing of it is mounted, a warning names
// it, and mounting goes on.
TEST_P(DamagedArchives, AreWarnedOfAndMountNothing)
{
    std::string path = WriteArchive("d/Bad.pak", {{"a.set", Pattern(5000)}, {"b.set", "b"}});
    WriteArchive("d/Good.pak", {{"good.set", "good"}});
    Write("d/z.set", "z");
    std::string bytes = ReadFileBytes(path);
    // The damage is done to a complete, valid archive, so that one defect alone explains the
    // warning.
    GetParam().apply(bytes);
    WriteFileBytes(path, bytes);
    // Installed before the mount, because a damaged archive has to end in a warning and not in an
    // error that stops the mounting of its neighbours.
    xTest::eThrowingHandlerGuard errors;
    xTest::eConsoleCapture console;
    Mount(eName<eFileNameTag>(temp / "d"), "/", 0);
    // The comparison ends inside the bracket, so the number that follows is left open.
    EXPECT_THAT(console.Text(), HasSubstr("Corrupt or truncated archive " + eName<eFileNameTag>(path) + ": " +
                                          GetParam().reason + " (stream_zip, "));
    EXPECT_THAT(ItemNames(), ElementsAre("/good.set", "/z.set"));
    EXPECT_EQ(Read("/good.set"), "good");
}

// The offsets follow the zip format: in the end record 10 is the entry count, 12 the directory's
// size and 16 its offset; in a directory entry 10 is the method, 24 the unpacked size and 42 the
// place of the local header. TooManyEntries claims 64 entries, which need at least 64 * 46 = 2944
// bytes, far more than two entries take. InflatesTooFar claims 268435456 bytes for a packed member
// of at most a few thousand, while deflate reaches only about 1032 to 1.
INSTANTIATE_TEST_SUITE_P(
    Repository, DamagedArchives,
    ::testing::Values(
        Damage{"HalfLength", [](std::string& b) { b.resize(b.size() / 2); }, "no end of central directory record"},
        Damage{"LastByteCut", [](std::string& b) { b.pop_back(); }, "no end of central directory record"},
        Damage{"Tiny", [](std::string& b) { b = "PK"; }, "too short for a zip archive"},
        Damage{"DirectoryTooLarge", [](std::string& b) { Put32(b, EndRecord(b) + 12, 0x7FFFFFF0); },
               "the central directory is larger than the archive"},
        Damage{"DirectoryOffsetPastEnd", [](std::string& b) { Put32(b, EndRecord(b) + 16, 0x7FFFFFF0); },
               "the central directory lies outside the archive"},
        Damage{"TooManyEntries", [](std::string& b) { b[EndRecord(b) + 10] = char(0x40); },
               "the central directory is too small for its entries"},
        Damage{"HugeMember", [](std::string& b) { Put32(b, FirstEntry(b) + 24, 0xFFFFFFF0); },
               "member a.set is larger than the archive can hold"},
        Damage{"InflatesTooFar", [](std::string& b) { Put32(b, FirstEntry(b) + 24, 0x10000000); },
               "member a.set has sizes that do not match"},
        Damage{"MemberOutsideTheArchive", [](std::string& b) { Put32(b, FirstEntry(b) + 42, 0x7FFFFFF0); },
               "member a.set lies outside the archive"},
        Damage{"UnknownMethod", [](std::string& b) { b[FirstEntry(b) + 10] = char(14); },
               "member a.set is stored in a form that cannot be read"},
        Damage{"BrokenEntry", [](std::string& b) { b[FirstEntry(b)] = 'X'; },
               "its central directory is damaged"}),
    [](const auto& info) { return std::string(info.param.what); });

// The directory stays intact here, so the archive mounts without complaint and the damage shows
// only when the member is inflated. Its neighbour must remain readable.
TEST_F(Archives, DamagedMemberDataReadsAsZerosOfItsSize)
{
    // The first member's data starts after a local header of 30 bytes and the 5 letters of its
    // name, so bytes 60 to 79 lie inside the data and no header is touched.
    std::string path = WriteArchive("Bad.pak", {{"a.set", Pattern(5000)}, {"b.set", "fine"}});
    std::string bytes = ReadFileBytes(path);
    // Flip bytes in the middle of the first member's deflate data.
    for (size_t i = 60; i < 80; ++i)
        bytes[i] = char(~bytes[i]);
    WriteFileBytes(path, bytes);
    MountZip(eName<eFileNameTag>(path), "/", 0);
    EXPECT_EQ(Read("/b.set"), "fine");
    xTest::eThrowingHandlerGuard errors;
    // The order matters: the uncached pass has to come first, because Load leaves a copy in the
    // item that later reads would use.
    for (bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "from the cached copy" : "inflated when opened");
        xTest::eConsoleCapture console;
        // Load runs while the console is being captured, since in this pass the inflating, and
        // with it the warning, may happen there and not in Read.
        if (cached)
            dynamic_cast<eZipStorage*>(Items().at("/a.set").get())->Load();
        // The reader gets the full 5000 bytes, all zero, and none of the part that was inflated
        // before the damage.
        EXPECT_EQ(Read("/a.set"), std::string(5000, '\0'));
        EXPECT_THAT(console.Text(), HasSubstr("Corrupt or truncated archive " + eName<eFileNameTag>(path) +
                                              ": member a.set cannot be read, its data is damaged or cut short"));
    }
}

}  // namespace
