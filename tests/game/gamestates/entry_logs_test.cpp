// The start of the game's logs and the io library's logger.
#include <gtest/gtest.h>

#include <string>

#include "game/gamestates/gamestates_app_logger.h"
#include "game/gamestates/gamestates_init_logs.h"
#include "tests/support/default_handler_child.h"
#include "tests/game/support/log_capture.h"
#include "io/folders.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end)
{
    // The size is compared first because the subtraction is unsigned: with a text shorter than the
    // end it would wrap round to a huge position and compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

TEST(EntryLogs, LoggingStartsOncePerProcess)
{
    // In a child: the start sets the process's profile name and flags.
    const ChildRun run = RunUnderDefaultHandler([] {
        // The capture must stand before the first InitLogsAtStatic, or the one line it writes
        // would be missed. The second object must add nothing.
        LogCapture lines(StdLib::LogManager::CHANNEL_STD);
        InitLogsAtStatic first;
        InitLogsAtStatic second;
        std::string text = std::to_string(Debug::g_DebugOutputFlags) + " " + xIo::ProfileName() + "\n";
        for (const std::string& line : lines.Lines())
            text += line;
        return text;
    });
    ASSERT_EQ(run.exitCode, 0);
    const std::string head = "7 varnholt\n";
    // Stops the test here if the head differs, since a text shorter than the head would make the
    // next substr throw.
    ASSERT_EQ(run.text.substr(0, head.size()), head);
    const std::string line = run.text.substr(head.size());
    // The source name and the line's end are checked apart, so what stands between the parentheses
    // may change freely.
    EXPECT_NE(line.find("gamestates_init_logs.cpp("), std::string::npos) << line;
    EXPECT_TRUE(EndsWith(line, "):   [Startup][InitLogsAtStatic()] Game started\r\n")) << line;
    // One line only.
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
}

TEST(EntryLogs, TheProfilerLoggerWritesLogLines)
{
    LogCapture lines(StdLib::LogManager::CHANNEL_STD);
    Game::AppLogger().WriteLine("open /set/registry/a.set");
    // Each call must return the same logger object.
    EXPECT_EQ(&Game::AppLogger(), &Game::AppLogger());
    ASSERT_EQ(lines.Lines().size(), 1u);
    EXPECT_NE(lines.Lines()[0].find("gamestates_app_logger.cpp("), std::string::npos) << lines.Lines()[0];
    EXPECT_TRUE(EndsWith(lines.Lines()[0], "):   [xIoProfiler][WriteLine()] open /set/registry/a.set\r\n"))
        << lines.Lines()[0];
}
