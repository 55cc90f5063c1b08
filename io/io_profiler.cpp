/*
 * Formats each log line into a fixed stack buffer and passes it, under one process-wide lock, to
 * the installed logger or, while there is none, to the debugger output.
 */
#include "io/io_profiler.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "platform/debug_output.h"

namespace xIo::xIoProfiler {
namespace {

struct eLog {
    // Recursive, so that a logger whose WriteLine itself calls Log on the same thread does not
    // deadlock.
    std::recursive_mutex lock;
    Logger* logger = nullptr;
};

eLog& TheLog()
{
    static eLog log;
    return log;
}

}  // namespace

Logger::~Logger() = default;
Profiler::~Profiler() = default;

void Init(Logger& logger)
{
    std::lock_guard<std::recursive_mutex> guard(TheLog().lock);
    TheLog().logger = &logger;
}

void Log(const char* text, ...)
{
    eLog& log = TheLog();
    std::lock_guard<std::recursive_mutex> guard(log.lock);
    // The line, its line feed and the terminating zero.
    char line[maxLineLength + 2];
    int n = 0;
    if (text) {
        va_list args;
        va_start(args, text);
        n = std::vsnprintf(line, maxLineLength + 1, text, args);
        va_end(args);
    }
    // vsnprintf returns the uncut length, or a negative value on error: 5000 becomes 4093, and -1
    // gives an empty line.
    n = n < 0 ? 0 : n > maxLineLength ? maxLineLength : n;
    line[n] = 0;
    if (log.logger) {
        log.logger->WriteLine(line);
    } else {
        line[n] = '\n';
        line[n + 1] = 0;
        xPlatform::DebugOutput(line);
    }
}

}  // namespace xIo::xIoProfiler
