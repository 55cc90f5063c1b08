/*
 * Follows log text from the streams to its destinations: a stream gathers characters until a line
 * end, then hands the line to the outputs of its channel, among them a file and the debugger.
 * LogCapture is one more such output, added while it lives, which lets a test see the lines with
 * their CR LF. The file tests open FileOutput directly to check names, folders, time stamps and
 * the kept previous run. The last tests cover error reports, which go to a recorder if there is
 * one and otherwise to the log and the console.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/console.h"
#include "base/text.h"
#include "io/folders.h"
#include "game/stdlib/stdlib_console_raw_id.h"
#include "game/stdlib/stdlib_file_utils.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_log_file.h"
#include "game/stdlib/stdlib_report.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/console_capture.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace StdLib::LogManager;
using Lines = std::vector<std::string>;

std::string Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    // Searching on from at + 1 also counts matches that overlap.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return std::to_string(n);
}

// Whether the text is the lines in order, each after a "%.4f: " stamp.
bool Stamped(const std::string& text, const Lines& lines)
{
    size_t at = 0;
    for (const std::string& line : lines) {
        // Traced for "0.0123: abc\r\n": the digits end at 1, the dot and four decimals take at to
        // 6, and ": " with the five characters of the line takes it to 13, the size of the text.
        const size_t digits = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        if (at == digits || text.compare(at, 1, ".") != 0)
            return false;
        for (int i = 1; i <= 4; ++i)
            if (at + i >= text.size() || text[at + i] < '0' || text[at + i] > '9')
                return false;
        at += 5;
        if (text.compare(at, 2 + line.size(), ": " + line) != 0)
            return false;
        at += 2 + line.size();
    }
    // Text left over after the last line makes the answer false.
    return at == text.size();
}

TEST(Log, AnErrorLineReachesBothChannelsAndTheDebuggerTwice)
{
    LogCapture errors(CHANNEL_ERROR);
    // A variable named std does not disturb std::endl below: a name before "::" is looked up among
    // namespaces and types only.
    LogCapture std(CHANNEL_STD);
    testing::internal::CaptureStderr();
    StdErr() << "abc" << std::endl;
    // The debugger's text is read from stderr. An error line goes through both channels, and each
    // of them passes it on, hence two copies.
    EXPECT_EQ(Count(testing::internal::GetCapturedStderr(), "abc\r\n"), "2");
    EXPECT_EQ(errors.Lines(), Lines{"abc\r\n"});
    EXPECT_EQ(std.Lines(), Lines{"abc\r\n"});

    StdLog() << "std only" << std::endl;
    EXPECT_EQ(errors.Lines().size(), 1u);
    EXPECT_EQ(std.Lines().back(), "std only\r\n");

    // Both files hold the error line, stamped.
    Flush();
    for (const int channel : {CHANNEL_ERROR, CHANNEL_STD}) {
        // The names are lower-cased; the files lie where the folders are.
        const string& disk = dynamic_cast<FileOutput&>(GetFileOutput(channel)).FullName();
        std::ifstream file(disk, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        std::string line;
        bool found = false;
        // getline removes the LF but leaves the CR, so the LF is put back before the check. The
        // file may hold lines of other tests, so one match is enough.
        while (std::getline(text, line))
            found = found || Stamped(line + "\n", {"abc\r\n"});
        EXPECT_TRUE(found) << disk;
    }
}

TEST(Log, EveryLineEndEndsALine)
{
    struct Case {
        std::string streamed;
        Lines lines;
    };
    const std::string longLine(2000, 'x');
    // CR and LF each end a line by themselves, so CR LF yields an additional empty line. Length
    // does not split a line. The case without a line end must stay last, because its text waits in
    // the stream and would otherwise head the next case's first line.
    const Case cases[] = {
        {"one\r\ntwo\n", {"one\r\n", "\r\n", "two\r\n"}},
        {"a\rb\n\n", {"a\r\n", "b\r\n", "\r\n"}},
        {longLine + "\n", {longLine + "\r\n"}},
        {"held back", {}},
    };
    for (const Case& c : cases) {
        LogCapture std(CHANNEL_STD);
        StdLog() << c.streamed;
        EXPECT_EQ(std.Lines(), c.lines) << c.streamed;
    }
    // The held text goes out with the next line end.
    LogCapture std(CHANNEL_STD);
    StdLog() << std::endl;
    EXPECT_EQ(std.Lines(), Lines{"held back\r\n"});
}

TEST(Log, OutputsAreAddedOnceAndRemoved)
{
    LogCapture capture(CHANNEL_STD);
    // The capture added itself when it was built, so this is a second add; it must neither double
    // the line nor call for a second removal.
    AddOutput(CHANNEL_STD, capture);
    LogLine("once");
    RemoveOutput(CHANNEL_STD, capture);
    LogLine("gone");
    EXPECT_EQ(capture.Lines(), Lines{"once\r\n"});
    AddOutput(CHANNEL_STD, capture);  // the destructor removes it again
    EXPECT_EQ(&GetFileOutput(CHANNEL_STD) != &GetFileOutput(CHANNEL_ERROR), true);
}

TEST(Log, TheLogFilesLieInTheProfileFolder)
{
    OutputFlagsGuard flags(Debug::OUTPUT_LOG);
    Init();
    const string profile = xIo::ProfilePath();
    // The profile path ends in a separator, which is cut off here because the log name is joined
    // with a backslash.
    EXPECT_EQ(GetStdLogFileName(), profile.substr(0, profile.size() - 1) + "\\Vh_Debug.log");
    EXPECT_EQ(GetStdErrFileName(), profile.substr(0, profile.size() - 1) + "\\Vh_Error.log");
    // The profile folder's name is lower-cased; the files lie in the folder
    // on the disk, whatever its case.
    for (const int channel : {CHANNEL_STD, CHANNEL_ERROR}) {
        const string& disk = dynamic_cast<FileOutput&>(GetFileOutput(channel)).FullName();
        EXPECT_TRUE(std::filesystem::exists(disk.c_str())) << disk;
        EXPECT_TRUE(EqualNoCase(disk, profile + (channel == CHANNEL_STD ? "Vh_Debug.log" : "Vh_Error.log"))) << disk;
    }
}

TEST(LogFile, NamesThatAreAbsolute)
{
    // Absolute means a leading '/', two leading backslashes, or a letter and a colon, even with no
    // slash after it. One backslash or a digit before the colon is not enough.
    const std::pair<const char*, bool> cases[] = {
        {"/var/log/a.log", true}, {"\\\\server\\a.log", true}, {"C:\\a.log", true}, {"z:a", true},
        {"logs/a.log", false},    {"\\a.log", false},          {"1:a", false},      {"", false},
    };
    for (const auto& [name, absolute] : cases)
        EXPECT_EQ(IsAbsoluteLogName(name), absolute) << name;
}

std::string Read(const std::string& path)
{
    // Binary mode keeps the CR LF as written. A file that cannot be opened reads as empty text.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(LogFile, EachRunKeepsThePreviousOneAsOld)
{
    TempFolder folder;
    const std::string name = folder / "Deep/Er\\Run.log";
    const std::string disk = folder / "Deep/Er/Run.log";
    // The output is destroyed at the end of each pass, which closes the run before the next one
    // opens the same name. Opening moves the existing file to ".old", so after three runs "first"
    // is gone.
    for (const char* run : {"first\r\n", "second\r\n", "third\r\n"}) {
        FileOutput output(name.c_str(), LOG_FLUSH);
        ASSERT_TRUE(output.IsOpen());
        output.Write(run);
    }
    EXPECT_EQ(Read(disk), "third\r\n");
    EXPECT_EQ(Read(disk + ".old"), "second\r\n");

    // This opens yet another run, so the file holds just these two lines. Without LOG_FLUSH they
    // need the explicit Flush before they can be read back.
    FileOutput stamped(disk.c_str(), LOG_TIMESTAMP);
    stamped.Write("one\r\n");
    stamped.Write("two\r\n");
    stamped.Flush();
    EXPECT_TRUE(Stamped(Read(disk), {"one\r\n", "two\r\n"})) << Read(disk);

    FileOutput nowhere("", LOG_FLUSH);
    EXPECT_FALSE(nowhere.IsOpen());
    // Writing to an output that did not open has to be harmless.
    nowhere.Write("lost\r\n");
}

TEST(LogFile, FoldersAreFoundWhateverTheirCase)
{
    TempFolder folder;
    std::filesystem::create_directories(folder / "Profile");
    // The folders' names lower-cased, as the engine builds them.
    std::string lower = folder / "profile";
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return AsciiLower(c); });
    lower += "/Run.log";
    {
        FileOutput output(lower.c_str(), LOG_FLUSH);
        EXPECT_EQ(output.FullName(), folder / "Profile/Run.log");
        output.Write("found\r\n");
    }
    EXPECT_EQ(Read(folder / "Profile/Run.log"), "found\r\n");
    // The tree proves that no second folder named "profile" was made beside the existing one.
    EXPECT_EQ(FolderTree(folder.Path()), (std::vector<std::string>{"Profile", "Profile/Run.log"}));
}

TEST(LogFile, RelativeNamesLieBesideTheExecutable)
{
    const std::string folder = FileUtils::GetExecutableFolder();
    // Makes sure this is the folder of the test program before anything is created and removed in
    // it.
    ASSERT_TRUE(std::filesystem::exists(folder + "/game_tests"));
    {
        FileOutput output("gameLogTest\\Sub/Rel.log", LOG_RELATIVE | LOG_FLUSH);
        EXPECT_EQ(output.FullName(), folder + "/gameLogTest/Sub/Rel.log");
        output.Write("here\r\n");
    }
    EXPECT_EQ(Read(folder + "/gameLogTest/Sub/Rel.log"), "here\r\n");
    // This folder lies outside any TempFolder, so the test removes it itself.
    std::filesystem::remove_all(folder + "/gameLogTest");
}

TEST(Report, TheLineNamesItsPlace)
{
    constexpr xDebug::eWhere kUnknownUnit{"units", 120};
    {
        // While the recorder lives it receives the reports as plain lines. Its scope ends before
        // the second half, so that the next report reaches the log and the console.
        ReportRecorder reports;
        Game::ReportError(kUnknownUnit, "Unknown unit x");
        Game::ReportError(kUnknownUnit, string("again"));
        EXPECT_EQ(reports.lines, (Lines{"units(120) : Unknown unit x", "units(120) : again"}));
    }
    LogCapture errors(CHANNEL_ERROR);
    xTest::eConsoleCapture console;
    Game::ReportError(kUnknownUnit, "to the log");
    EXPECT_EQ(errors.Lines(), Lines{"units(120) : to the log\r\n"});
    // The same report ends in CR LF in the log but in a single LF on the console.
    EXPECT_EQ(console.Text(), "units(120) : to the log\n");
}

TEST(Report, ARawIdOnAConsoleLineIsItsName)
{
    xTest::eConsoleCapture console;
    // The id is built from a name and must print as that name, not as a number.
    xConsole::eWriter(0) << "Spawned " << xEntity::xRaw::eId("units/peasant") << xConsole::endl;
    EXPECT_EQ(console.Text(), "Spawned units/peasant\n");
}

} // namespace
