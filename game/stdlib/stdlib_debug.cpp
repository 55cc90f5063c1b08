/*
 * Formats failure and information texts and hands them to ShowMessageEx, which reads
 * g_DebugOutputFlags and sends them to a box, the logs, the console and the debugger output. A
 * failed assertion runs from AssertFailed or AssertExFailed through AssertMessage to the stop
 * dialog, whose answer decides between going on and EndProcess. FatalError takes the same dialog
 * but ends the process whatever the answer.
 */
#include "game/stdlib/stdlib_debug.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "game/stdlib/internal/c_locale.h"
#include "game/stdlib/stdlib_log.h"
#include "platform/debug_output.h"
#include "platform/debugger.h"
#include "platform/message_box.h"

namespace Debug {

uint32_t g_DebugOutputFlags = 0;
bool g_MemoryLogEnabled = false;

namespace {

// Dialog and message texts are cut to this many characters.
constexpr int maxMessage = 1024;

constexpr char assertCaption[] = "Assert failed! Cancel to continue.";
constexpr char fatalCaption[] = "Application aborted! Cancel to debug.";

void WriteConsole(int fd, const char* text)
{
    const size_t length = std::strlen(text);
    // The console takes what it takes: a short or failed write is skipped.
    if (::write(fd, text, length) < 0 || ::write(fd, "\r\n", 2) < 0)
        return;
}

// Ends the process with exit code 1 once the logs are written out; no exit
// handler or static destructor runs, so none can get in the way.
[[noreturn]] void EndProcess()
{
    // The break comes first, while the process and its unflushed state can still be inspected.
    xPlatform::BreakIntoDebugger();
    StdLib::LogManager::Flush();
    // _exit does not flush the stdio buffers, so text still held there would be lost without this
    // call.
    std::fflush(nullptr);
    ::_exit(1);
}

int ShowStopDialog(const char* caption, const char* format, va_list args)
{
    char text[maxMessage + 1];
    StdLib::Internal::VFormatC(text, sizeof text, format, args);
    return ShowMessageEx(nullptr, text, caption, STYLE_STOP_DIALOG);
}

} // namespace

int ShowMessageEx(const void* parent, const char* text, const char* caption, uint32_t style)
{
    (void)parent;
    if (!text)
        text = "";
    uint32_t flags = g_DebugOutputFlags;
    // The fallback goes into the local copy, so the global stays 0 and the warning comes again
    // with each call. The fallback holds no OUTPUT_MESSAGEBOX bit, so no box is shown.
    if (flags == 0) {
        DEBUG_LOG(StdLib::LogManager::StdErr(), "MessageBox",
                  "g_DebugOutputFlags not intialized! reset g_DebugOutputFlags to OUTPUT_DEFAULT_TOOLS");
        flags = OUTPUT_DEFAULT_TOOLS;
    }
    // Exclamation (0x30) contains the stop bit (0x10), so both count as errors: STYLE_STOP_DIALOG
    // 0x41031 & 0x10 gives 0x10, while STYLE_INFO_MESSAGE 0x40040 & 0x10 gives 0.
    const bool error = (style & STYLE_ICON_STOP) == STYLE_ICON_STOP;

    // This answer stands when no box is shown, and it makes AssertMessage end the process.
    int result = ANSWER_OK;
    if (flags & OUTPUT_MESSAGEBOX) {
        xPlatform::eMessageBoxParams params;
        params.size = sizeof params;
        params.style = style;
        params.caption = caption;
        params.text = text;
        result = static_cast<int>(xPlatform::ShowMessageBox(params));
    }
    if (flags & OUTPUT_LOG)
        DEBUG_LOG(error ? StdLib::LogManager::StdErr() : StdLib::LogManager::StdLog(), "MessageBox", text);
    if (flags & OUTPUT_CONSOLE)
        WriteConsole(error ? STDERR_FILENO : STDOUT_FILENO, text);
    if (flags & OUTPUT_DEBUGGER) {
        xPlatform::DebugOutput(text);
        xPlatform::DebugOutput("\r\n");
    }
    return result;
}

int ShowMessage(bool error, const char* caption, const char* format, ...)
{
    char text[maxMessage + 1];
    va_list args;
    va_start(args, format);
    StdLib::Internal::VFormatC(text, sizeof text, format, args);
    va_end(args);
    return ShowMessageEx(nullptr, text, caption, error ? STYLE_ERROR_MESSAGE : STYLE_INFO_MESSAGE);
}

void AssertMessage(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int answer = ShowStopDialog(assertCaption, format, args);
    va_end(args);
    // Whatever is not ANSWER_OK goes on, not just ANSWER_CANCEL.
    if (answer != ANSWER_OK) {
        xPlatform::BreakIntoDebugger();
        return;
    }
    EndProcess();
}

void FatalError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ShowStopDialog(fatalCaption, format, args);
    va_end(args);
    EndProcess();
}

const char* QualifiedName(const char* signature, char* buffer, int size)
{
    // With no room for even the closing zero the buffer is left untouched and a constant empty
    // text is returned.
    if (size < 1)
        return "";
    buffer[0] = 0;
    if (!signature)
        return buffer;
    // The name is the last word before the parameter list, outside any
    // template argument list.
    const char* start = signature;
    const char* end = signature + std::strlen(signature);
    // Counts open '<', so that spaces and parentheses inside template arguments neither start nor
    // end the name.
    int depth = 0;
    for (const char* p = signature; *p; ++p) {
        if (*p == '<')
            ++depth;
        else if (*p == '>' && depth > 0)
            --depth;
        else if (depth == 0 && *p == ' ')
            start = p + 1;
        else if (depth == 0 && *p == '(' && p != start) {
            // A '(' that is the first character of a word does not end the name, since the name
            // would then be empty.
            end = p;
            break;
        }
    }
    // One byte is kept for the closing zero: "FileUtils::Size" has 15 characters and fits a buffer
    // of 256, while a size of 5 would leave "File".
    const int length = static_cast<int>(end - start) < size - 1 ? static_cast<int>(end - start) : size - 1;
    std::memcpy(buffer, start, static_cast<size_t>(length));
    buffer[length] = 0;
    return buffer;
}

void AssertFailed(const char* condition, const char* file, const char* signature, int line)
{
    // Written before the dialog, so the error log has the line even when the answer ends the
    // process.
    StdLib::LogManager::StdErr() << file << "(" << line << ") : Assert() failed" << std::endl;
    char function[256];
    AssertMessage("Assert failed, %s, %s, %s, %i", condition, file,
                  QualifiedName(signature, function, sizeof function), line);
}

void AssertExFailed(const char* condition, const char* message, const char* file, const char* signature,
                    int line)
{
    StdLib::LogManager::StdErr() << file << "(" << line << ") : AssertEx(" << message << ") failed"
                                 << std::endl;
    char function[256];
    AssertMessage("AssertEx failed, %s, %s, %s, %s, %i", condition, message, file,
                  QualifiedName(signature, function, sizeof function), line);
}

} // namespace Debug
