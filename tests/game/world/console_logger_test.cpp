// The console logger: its lines reach the previous log output and the std
// log while it lives, and nothing reaches the std log through it after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/log_capture.h"
#include "base/console.h"
#include "game/world/world_console_logger.h"

namespace {

class Collector : public xConsole::eOutput {
public:
    void Write(const string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// Puts the console's outputs back as they were.
class ConsoleLoggerTest : public ::testing::Test {
protected:
    ConsoleLoggerTest() : display_(xConsole::GetDisplay()), log_(xConsole::GetLog()) {}
    ~ConsoleLoggerTest() override { xConsole::SetOutput(display_, log_); }

private:
    xConsole::eOutput* display_;
    xConsole::eOutput* log_;
};

TEST_F(ConsoleLoggerTest, WithoutAPreviousOutputLinesReachOnlyTheStdLog)
{
    xConsole::SetOutput(xConsole::GetDisplay(), nullptr);
    LogCapture std(StdLib::LogManager::CHANNEL_STD);
    {
        Game::ConsoleLogger logger;
        ASSERT_EQ(xConsole::GetLog(), &logger);
        xConsole::GetLog()->Write("saved\n");
    }
    EXPECT_EQ(xConsole::GetLog(), nullptr);
    EXPECT_EQ(std.Lines(), (std::vector<std::string>{"saved\r\n"}));
}

TEST_F(ConsoleLoggerTest, AfterTheLoggerGoesThePreviousOutputTakesTheLinesAlone)
{
    Collector previous;
    Collector display;
    xConsole::SetOutput(&display, &previous);
    LogCapture std(StdLib::LogManager::CHANNEL_STD);
    {
        Game::ConsoleLogger logger;
        EXPECT_EQ(xConsole::GetDisplay(), &display);
        xConsole::GetLog()->Write("one\n");
    }
    EXPECT_EQ(xConsole::GetLog(), &previous);
    xConsole::GetLog()->Write("two\n");
    EXPECT_EQ(previous.texts, (std::vector<std::string>{"one\n", "two\n"}));
    EXPECT_EQ(std.Lines(), (std::vector<std::string>{"one\r\n"}));
    EXPECT_TRUE(display.texts.empty());
}

}  // namespace
