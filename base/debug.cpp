#include "base/debug.h"

#include "base/check_point.h"
#include "base/console.h"
#include "base/internal/debug_handler.h"
#include "base/event.h"
#include "platform/debugger.h"

namespace xDebug {

int32_t dbg_exceptions = 0;
int32_t dbg_warning_level = 0;
int32_t dbg_warningErrorLevel = -1;

namespace {

// The message, then " (<short path>, <line>)" and a line feed.
string ErrorText(const char* file, int line, const char* text)
{
    string result(text);
    result += " (";
    result += SrcFile(file);
    result += ", ";
    result += std::to_string(line);
    result += ")\n";
    return result;
}

} // namespace

void Error(const char* file, int line, const char* text)
{
    string message = ErrorText(file, line, text);
    message += xCheckPoint::eStack::Get().Unwind();

    if (!InsideOutsideRead())
        xConsole::eWriter(1) << "============== Handled exception ===============" << xConsole::endl
                             << message
                             << "------------------------------------------------" << xConsole::endl
                             << "================================================" << xConsole::endl;
    CurrentHandler().Error(message);
    if (CurrentHandler().UnderDebugger())
        xPlatform::BreakIntoDebugger();
    CloseApp();
}

void Error(const char* file, int line, const string& text)
{
    Error(file, line, text.c_str());
}

void Warning(int level, const char* file, int line, const char* text)
{
    if (dbg_warningErrorLevel >= level)
        Error(file, line, text);
    if (dbg_warning_level < level)
        return;

    const xCheckPoint::eStack& stack = xCheckPoint::eStack::Get();
    string message;
    if (stack.Empty()) {
        message = ErrorText(file, line, text);
    } else {
        message = text;
        if (string chain = stack.UnwindFile(); !chain.empty())
            message += "(" + chain + ")";
        message += "\n";
    }
    xConsole::eWriter(1) << message;
}

void Warning(int level, const char* file, int line, const string& text)
{
    Warning(level, file, line, text.c_str());
}

namespace {

// Announces that the process is closing.
class eClosingEvent : public eEvent {
public:
    explicit eClosingEvent(const eEventData* data) : eEvent(24, data) {}
};

} // namespace

void CloseApp()
{
    DoneHandler();
    eEventData nothing;
    eClosingEvent(&nothing).Send();
    EndProcess();
}

} // namespace xDebug
