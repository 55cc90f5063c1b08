#pragma once
// The two log channels: the std log (channel 0) and the error log (channel
// 1), written as text lines through two standard streams. Each finished
// line goes to the outputs of its channel and to the debugger output; an
// error line also goes to the std log, which so holds the whole story.
//
//     StdLib::LogManager::StdLog() << "Loading " << name << std::endl;
//     DEBUG_LOG(StdLib::LogManager::StdErr(), "Save", "cannot write " << file);
//
// Each channel's first output writes time-stamped lines into
// xIo::ProfilePath() + "Vh_Debug.log" (or "Vh_Error.log"), keeping the
// previous run's file as ".old". The channels are made by Init, or by the
// first line written, and live until the process ends.
#include <cstdint>
#include <ostream>

#include "base/string.h"
#include "game/game_api.h"

namespace StdLib::LogManager {

enum eChannel : int {
    CHANNEL_STD = 0,
    CHANNEL_ERROR = 1,
};

// Something that receives the finished lines of a channel; each line ends
// with CR LF.
class GAME_API ILogOutput {
public:
    virtual ~ILogOutput();
    virtual void Write(const char* line) = 0;
};

// The std log and the error stream.
GAME_API std::ostream& StdLog();
GAME_API std::ostream& StdErr();

// Makes the channels and their log files; Debug::g_DebugOutputFlags must be
// set first, else the program stops with the fatal-error box.
GAME_API void Init();
// Hands a line (ending in CR LF) to the channel's outputs; an error line
// also to the std log's. Other channel numbers are ignored.
GAME_API void Write(int channel, const char* line);
// Appends an output unless it is there already; the caller keeps it and
// removes it before destroying it.
GAME_API void AddOutput(int channel, ILogOutput& output);
// Removes its first occurrence.
GAME_API void RemoveOutput(int channel, ILogOutput& output);
// The channel's log file output.
GAME_API ILogOutput& GetFileOutput(int channel);
// Milliseconds of the monotonic clock when the program was loaded.
GAME_API uint32_t GetStartTicks();
// Milliseconds of the same clock now (they wrap: compare by difference).
GAME_API uint32_t GetTicks();
// Writes the text and an end of line to the std log.
GAME_API void LogLine(const char* text);
// Writes out whatever the log files hold back; the fatal stops call it
// before the process ends.
GAME_API void Flush();

// The log files' names: the profile folder, then "\Vh_Debug.log" and
// "\Vh_Error.log" ('\' is '/' at the disk).
GAME_API const string& GetStdLogFileName();
GAME_API const string& GetStdErrFileName();

} // namespace StdLib::LogManager

// One diagnostic line: file, "(", line, "):   [", category, "][", function,
// "()] ", text. The text may be a chain of stream insertions.
#define DEBUG_LOG(stream, category, text)                                                          \
    ((stream) << __FILE__ << "(" << __LINE__ << "):   [" << category << "][" << __func__           \
              << "()] " << text << std::endl)
