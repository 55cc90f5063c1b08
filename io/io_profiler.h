#pragma once
// Where the io library's own diagnostic lines go: the logger the application
// installs, or else the debugger output.
#include "io/io_api.h"

namespace xIo::xIoProfiler {

class IO_API Logger {
public:
    virtual ~Logger();
    virtual void WriteLine(const char* line) = 0;
};

// Observes the library's file traffic; the application may implement it.
class IO_API Profiler {
public:
    virtual ~Profiler();
    virtual void OnOpen(const char* name) = 0;
    virtual void OnRead(const char* name, int bytes) = 0;
    virtual void OnClose(const char* name) = 0;
};

// Installs the logger (not owned), replacing any earlier one.
IO_API void Init(Logger& logger);

// The longest log line; longer text is cut.
constexpr int maxLineLength = 4093;

// Writes one log line from printf-style text, whole and in order across
// threads.
IO_API void Log(const char* text, ...) __attribute__((format(printf, 1, 2)));

}  // namespace xIo::xIoProfiler
