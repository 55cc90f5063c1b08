#pragma once
// The application object of the video module's tests: it keeps every report,
// debugger line and log record, and a fatal error throws its message.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "qx_theora/qx/qx_application.h"
#include "qx_theora/qx/qx_assert.h"
#include "qx_theora/qx/qx_log.h"

namespace qxTest {

struct Report {
    std::string expression;
    std::string message;
};

class TestApplication : public qx::VideoModuleApp {
public:
    // With assertEntry the reports go through the library's own entry too.
    explicit TestApplication(bool assertEntry = false) : assertEntry_(assertEntry) {}

    bool onAssert(const char* file, int32_t line, const char* function, const char* expression,
                  const char* message) override
    {
        reports.push_back({expression, message});
        return assertEntry_ ? qx::Application::onAssert(file, line, function, expression, message) : true;
    }
    void debugOutput(const char* file, int32_t line, const char* function, const char* text) override
    {
        lines.push_back(std::string(file) + "(" + std::to_string(line) + "): " + function + ": " + text);
    }
    [[noreturn]] void fatalError(const char* message) override { throw std::runtime_error(message); }
    void startUp() { setInitialized(true); }

    // The messages reported, in order.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const Report& report : reports)
            texts.push_back(report.message);
        return texts;
    }

    std::vector<Report> reports;
    std::vector<std::string> lines;

private:
    bool assertEntry_;
};

struct LoggedRecord {
    int32_t level;
    std::string text;
    std::string tag;
    std::string function;
    bool nested;
};

// A tracer that keeps what reaches it, in the process-wide list while it lives.
class RecordingTracer : public qx::ILogTracer {
public:
    RecordingTracer() { qx::logTracers().add(this); }
    void trace(const qx::LogRecord& record) override { keep(record, false); }
    void traceNested(const qx::LogRecord& record) override { keep(record, true); }
    void flush() override { ++flushes; }

    std::vector<LoggedRecord> records;
    int flushes = 0;

private:
    void keep(const qx::LogRecord& record, bool nested)
    {
        records.push_back({record.level, record.message->getStr(), record.tag != nullptr ? record.tag : "",
                           record.function != nullptr ? record.function : "", nested});
    }
};

} // namespace qxTest
