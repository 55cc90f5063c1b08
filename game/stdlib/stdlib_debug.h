#pragma once
// The program's one road for broken assumptions, fatal stops and diagnostic
// message boxes. Where a message goes is decided by one word,
// Debug::g_DebugOutputFlags, which the program sets before anything reports.
//
//     Assert(index < count);
//     AssertEx(file != nullptr, "no file");
//     if (!loaded) Debug::FatalError("Cannot load %s", name);
//
// An assertion that fails writes its line to the error log and shows the
// assertion box: Cancel goes on as if the condition had held, OK (or no box
// shown) ends the process with exit code 1 once the logs are flushed. A
// fatal error always ends it so. Without a display the box answers Cancel
// unless the process chose another answer (platform/message_box.h).
#include <cstdint>

#include "game/game_api.h"

namespace Debug {

// Bits of g_DebugOutputFlags.
enum eOutputFlags : uint32_t {
    OUTPUT_MESSAGEBOX = 1, // show the message box
    OUTPUT_LOG = 2,        // a line to the error log (error styles) or the std log
    OUTPUT_DEBUGGER = 4,   // the text and CR LF to the debugger output
    OUTPUT_CONSOLE = 8,    // the text and CR LF to fd 2 (error styles) or fd 1
    OUTPUT_DEFAULT_TOOLS = OUTPUT_LOG | OUTPUT_DEBUGGER | OUTPUT_CONSOLE,
};

// Message-box styles the program uses: the icon bits decide the routing.
enum eMessageStyle : uint32_t {
    STYLE_ICON_STOP = 0x10,        // error style
    STYLE_ICON_QUESTION = 0x20,
    STYLE_ICON_EXCLAMATION = 0x30, // error style
    STYLE_ICON_INFORMATION = 0x40,
    STYLE_ERROR_MESSAGE = 0x40010, // OK, stop icon, topmost
    STYLE_INFO_MESSAGE = 0x40040,  // OK, information icon, topmost
    STYLE_STOP_DIALOG = 0x41031,   // OK and Cancel, exclamation, system-modal, topmost
};

// The answer codes of a box.
enum eAnswer : int {
    ANSWER_OK = 1,
    ANSWER_CANCEL = 2,
};

// Where messages go; 0 until the program sets it.
GAME_API extern uint32_t g_DebugOutputFlags;
// Callers write memory reports only when it is set; nothing sets it.
GAME_API extern bool g_MemoryLogEnabled;

// Sends the text to the outputs the flags choose; the box's answer when a
// box was shown, else ANSWER_OK. With the flags 0 it warns on the error log
// and uses OUTPUT_DEFAULT_TOOLS for this call only.
GAME_API int ShowMessageEx(const void* parent, const char* text, const char* caption, uint32_t style);
// Formats (at most 1024 characters) and shows with STYLE_ERROR_MESSAGE or
// STYLE_INFO_MESSAGE.
GAME_API int ShowMessage(bool error, const char* caption, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The assertion box; returns only when it is answered Cancel.
GAME_API void AssertMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The fatal-error box; the process always ends with exit code 1.
[[noreturn]] GAME_API void FatalError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The qualified name of a function from the compiler's signature text
// (__PRETTY_FUNCTION__): "int FileUtils::Size(const string&)" gives
// "FileUtils::Size".
GAME_API const char* QualifiedName(const char* signature, char* buffer, int size);

// What the assertion macros call once their condition failed.
GAME_API void AssertFailed(const char* condition, const char* file, const char* signature, int line);
GAME_API void AssertExFailed(const char* condition, const char* message, const char* file,
                             const char* signature, int line);

} // namespace Debug

#define Assert(condition)                                                                          \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::Debug::AssertFailed(#condition, __FILE__, __PRETTY_FUNCTION__, __LINE__);            \
    } while (0)

#define AssertEx(condition, message)                                                               \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::Debug::AssertExFailed(#condition, message, __FILE__, __PRETTY_FUNCTION__, __LINE__); \
    } while (0)
