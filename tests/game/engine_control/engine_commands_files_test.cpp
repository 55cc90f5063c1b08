// The console's files: the file-name records byte for byte, the name pool
// filled exactly and by one character more, and the output names that
// would leave the profile folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/debug.h"
#include "engine_commands_support.h"
#include "game/engine_control/internal/engine_control_char_pool.h"
#include "game/engine_control/internal/engine_control_console_path.h"
#include "game/stdlib/internal/disk_name.h"
#include "io/repository.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/console_capture.h"
#include "tests/support/temp_folder.h"

namespace {

using Game::EngineControl::CharPool;

// Builds the expected record: the length in four bytes, lowest first, then the name without a
// closing zero. "b.txt" would give 5, 0, 0, 0 and its five characters. The braces make a list of
// chars, so zero bytes stay in the string.
std::string Record(const std::string& file)
{
    const uint32_t n = uint32_t(file.size());
    return std::string{char(n), char(n >> 8), char(n >> 16), char(n >> 24)} + file;
}

TEST(EngineCommandsFilesTest, TheFileSystemDumpIsALengthAndTheNameForEveryFileInNameOrder)
{
    TempFolder data;
    WriteFileBytes(data / "b.txt", "b");
    WriteFileBytes(data / "A/c.txt", "c");
    xIo::xRepository::Mount(xIo::eFileName(data.Path()), xIo::eResourceName("/fsdump/"), 0);
    // Every mounted item, in the map's name order, with the file behind it.
    std::string expected;
    // Other folders may be mounted besides this one, so the expected bytes are built from the
    // whole repository and not from the two files alone.
    for (const auto& [name, storage] : xIo::xRepository::Items())
        expected += Record(xIo::xRepository::File(name));
    RunCommand("vhDumpFileSystem");
    const std::string written = ProfileFileBytes("file_system.txt");
    // The path has to be asked for while the folder is mounted, since the repository resolves it
    // through the mount.
    const std::string b = xIo::xRepository::File(xIo::eResourceName("/fsdump/b.txt"));
    xIo::xRepository::Unmount(xIo::eResourceName("/fsdump/"));
    EXPECT_EQ(written, expected);
    EXPECT_EQ(b.substr(b.size() - 5), "b.txt");
    // Dump and expectation both walk the same items, so this check makes sure that the new file
    // was among them.
    EXPECT_NE(written.find(Record(b)), std::string::npos);
}

TEST(EngineCommandsFilesTest, ThePoolTakesTextsWithTheirZeroUpToItsCapacityExactly)
{
    CharPool pool;
    // Empty and null texts succeed with a null view and take no room: after both, Used() counts
    // just the first real text, 27 characters and its zero, 28.
    EXPECT_EQ(pool.Add("")->text, nullptr);
    EXPECT_EQ(pool.Add(nullptr)->length, 0u);
    const std::string first = "/gamedata/units/peasant.xml";
    const auto view = pool.Add(first.c_str());
    ASSERT_TRUE(view);
    EXPECT_EQ(std::string(view->text, view->length), first);
    EXPECT_EQ(pool.Used(), first.size() + 1);
    // The rest of the pool taken by one text and its zero.
    const std::string rest(CharPool::kCapacity - pool.Used() - 1, 'x');
    ASSERT_TRUE(pool.Add(rest.c_str()));
    EXPECT_EQ(pool.Used(), CharPool::kCapacity);
    ReportRecorder reports;
    // One character and its zero need two places, so the report asks for 4194304 + 2 = 4194306.
    // The refused text must leave Used() as it was.
    EXPECT_FALSE(pool.Add("y"));
    EXPECT_EQ(pool.Used(), CharPool::kCapacity);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Overflow: needed=4194306 max=4194304"), std::string::npos) << reports.lines[0];
}

TEST(EngineCommandsFilesTest, ThePoolTestWritesTheWholeBlockIntoTheProfileFolder)
{
    xTest::eConsoleCapture capture;
    RunCommand("vhTestCharPool");
    EXPECT_EQ(capture.Lines(), (strings{"Creating char pool to 4194304 chars\n",
                                        "Writting pool to file file_system_dump.txt\n", "Writting OK!!\n"}));
    const std::string block = ProfileFileBytes("file_system_dump.txt");
    // The file is the used count in four bytes followed by the full capacity, however little of it
    // is filled.
    ASSERT_EQ(block.size(), 4u + CharPool::kCapacity);
    // Each file name counts with its zero; items without a file are left out because an empty text
    // takes no room.
    uint32_t used = 0;
    for (const auto& [name, storage] : xIo::xRepository::Items())
        if (const std::string file = xIo::xRepository::File(name); !file.empty())
            used += uint32_t(file.size() + 1);
    // Three bytes are enough, as the capacity is far below 16777216. The uint8_t casts keep a byte
    // of 128 or more from turning negative before the shift.
    EXPECT_EQ(uint8_t(block[0]) | uint32_t(uint8_t(block[1])) << 8 | uint32_t(uint8_t(block[2])) << 16, used);
}

TEST(EngineCommandsFilesTest, OutputNamesThatLeaveTheProfileFolderAreRefused)
{
    TempFolder outside;
    const std::string link = StdLib::Internal::DiskPath(xIo::ProfilePath().c_str()) + "elsewhere";
    // A link left by an interrupted run would make symlink() fail, so it is removed first.
    std::filesystem::remove(link);
    ASSERT_EQ(symlink(outside.Path().c_str(), link.c_str()), 0);
    // The refusal is a level-2 warning, shown when the console asks for it.
    const int32_t level = xDebug::dbg_warning_level;
    xDebug::dbg_warning_level = 2;
    // Besides parent steps, absolute paths, a drive and the empty name, the last two go through
    // the link: they look like inner folders but lead outside, even with other capitals and a
    // backslash.
    for (const char* name : {"../stats.txt", "a/../../stats.txt", "/tmp/stats.txt", "\\stats.txt",
                             "C:\\file_system_dump.txt", "", "elsewhere/stats.txt", "Elsewhere\\stats.txt"}) {
        xTest::eConsoleCapture capture;
        EXPECT_FALSE(Game::EngineControl::ConsoleOutputPath(name)) << name;
        EXPECT_NE(capture.Text().find(std::string("Can't create stream ") + name), std::string::npos)
            << name << ": " << capture.Text();
    }
    xDebug::dbg_warning_level = level;
    const auto inside = Game::EngineControl::ConsoleOutputPath("dumps\\stats.txt");
    ASSERT_TRUE(inside);
    // The accepted name comes back with its backslash turned into a slash; "/dumps/stats.txt" is
    // 16 characters long.
    EXPECT_EQ(inside->substr(inside->size() - 16), "/dumps/stats.txt");
    // The statistics of a refused base go nowhere.
    RunCommand("vhDumpEntitiesStatistics", {Text("elsewhere/stats")});
    EXPECT_TRUE(FolderTree(outside.Path()).empty());
    // This removes the link itself and not the folder it points to, which belongs to the
    // TempFolder.
    std::filesystem::remove(link);
}

}  // namespace
