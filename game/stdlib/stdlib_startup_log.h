#pragma once
// The start-up log: lines of the std log on the channel "Startup", named by
// the function that writes them, and timed groups of steps.
//
//     StdLib::StartupLog group("MountDefault");    // ">>>> MountDefault starting...", indent raised
//     MountThings();
//     group.Step("resource.std");                   // ">> resource.std started in 0.0123 s"
//     group.End();                                  // indent lowered, ">>>> MountDefault started in ... s"
//
// A line is "<file>(<line>):   [Startup][<function>()] " then the debug
// indent (unless the line is written without it) and the text; file, line
// and function are the caller's. Times come from the performance counter.
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"

namespace StdLib {

// Where a line is written from: the caller's file, line and function, as the
// default arguments of Here take them at the call.
struct LogPlace {
    const char* file;
    unsigned line;
    const char* function;
};
constexpr LogPlace Here(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE(),
                        const char* function = __builtin_FUNCTION())
{
    return {file, line, function};
}

class GAME_API StartupLog {
public:
    // One line of the start-up log after the indent.
    static void Line(const string& text, LogPlace where = Here());
    // One line without the indent.
    static void FlatLine(const string& text, LogPlace where = Here());

    // Logs ">>>> " + name + " starting..." and raises the indent; the
    // group's clock starts just before the line.
    explicit StartupLog(const char* name, LogPlace where = Here());
    // Ends the group unless End did.
    ~StartupLog();
    StartupLog(const StartupLog&) = delete;
    StartupLog& operator=(const StartupLog&) = delete;

    // Logs ">> " + label + " started in " + seconds + " s": the seconds since
    // the previous step, or since the group began.
    void Step(const char* label, LogPlace where = Here());
    // Lowers the indent and logs ">>>> " + name + " started in " + the
    // group's seconds + " s".
    void End(LogPlace where = Here());
    // The same, the closing line naming the label instead.
    void End(const char* label, LogPlace where = Here());

    // Seconds with four decimals.
    static string Seconds(double seconds);

private:
    const char* name_;
    uint64_t start_;
    uint64_t last_;
    bool open_ = true;
};

} // namespace StdLib
