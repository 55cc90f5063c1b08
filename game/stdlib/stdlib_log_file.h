#pragma once
// A log output into a file: the file is made anew for every run, the
// previous run's file kept under the name + ".old"; missing folders are
// made. A file that cannot be opened leaves the output without effect.
//
//     StdLib::LogManager::FileOutput output("logs/Trace.log",
//         StdLib::LogManager::LOG_RELATIVE | StdLib::LogManager::LOG_TIMESTAMP);
//     output.Write("ready\r\n");       // "0.0120: ready" in <exe folder>/logs/Trace.log
#include <cstdint>
#include <cstdio>

#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_log.h"

namespace StdLib::LogManager {

enum eFileFlags : uint8_t {
    LOG_RELATIVE = 1,  // the name is relative to the executable's folder
    LOG_FLUSH = 2,     // flush after every line
    LOG_TIMESTAMP = 4, // "%.4f: " seconds since program load before every line
};

class GAME_API FileOutput : public ILogOutput {
public:
    // '\' and '/' both separate folders in the name.
    FileOutput(const char* name, uint8_t flags);
    ~FileOutput() override;
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    void Write(const char* line) override;
    void Flush();
    bool IsOpen() const { return file_ != nullptr; }
    // The full name the file was opened under (disk form).
    const string& FullName() const { return fullName_; }

private:
    std::FILE* file_ = nullptr;
    uint8_t flags_ = 0;
    string fullName_;
};

// Whether a log name is absolute: "\\" or a drive letter and ':' at its
// start, or a leading '/'.
GAME_API bool IsAbsoluteLogName(const char* name);

} // namespace StdLib::LogManager
