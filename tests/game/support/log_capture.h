#pragma once
// What the game's tests observe of the log channels and the report channel.
//
//     LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
//     ...
//     EXPECT_EQ(errors.Lines(), (std::vector<std::string>{"abc\r\n"}));
//
//     ReportRecorder reports;
//     ...
//     EXPECT_EQ(reports.lines.front(), "units(120) : Unknown unit x");
#include <cstdint>
#include <string>
#include <vector>

#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_report.h"

// The lines of one channel while it lives.
class LogCapture : public StdLib::LogManager::ILogOutput {
public:
    explicit LogCapture(int channel) : channel_(channel) { StdLib::LogManager::AddOutput(channel_, *this); }
    ~LogCapture() override { StdLib::LogManager::RemoveOutput(channel_, *this); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(const char* line) override { lines_.push_back(line); }
    const std::vector<std::string>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

private:
    int channel_;
    std::vector<std::string> lines_;
};

// Takes the game's reports while it lives.
class ReportRecorder : public Game::IReportSink {
public:
    ReportRecorder() : previous_(Game::SetReportSink(this)) {}
    ~ReportRecorder() override { Game::SetReportSink(previous_); }
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;

    void Report(const string& line) override { lines.push_back(line); }

    std::vector<std::string> lines;

private:
    Game::IReportSink* previous_;
};

// Sets the output flags for its lifetime.
class OutputFlagsGuard {
public:
    explicit OutputFlagsGuard(uint32_t flags) : previous_(Debug::g_DebugOutputFlags)
    {
        Debug::g_DebugOutputFlags = flags;
    }
    ~OutputFlagsGuard() { Debug::g_DebugOutputFlags = previous_; }
    OutputFlagsGuard(const OutputFlagsGuard&) = delete;
    OutputFlagsGuard& operator=(const OutputFlagsGuard&) = delete;

private:
    uint32_t previous_;
};
