// The framework's log lines and their console echo.
#include "game/guikit/guikit_gui_log.h"

#include <cstdarg>

#include "base/console.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace GUIConsole {
namespace {

constexpr xConsole::eMode kLogMode = 0;
constexpr xConsole::eMode kErrMode = 3;

}  // namespace

void __WriteLog(const string& text)
{
    GUI_LOG(StdLib::LogManager::StdLog(), text);
    xConsole::eWriter(kLogMode) << "GUI: " << text.c_str() << xConsole::endl;
}

void __WriteErr(const string& text)
{
    GUI_LOG(StdLib::LogManager::StdErr(), text);
    xConsole::eWriter(kErrMode) << "GUI: " << text.c_str() << xConsole::endl;
}

void WriteLog(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const string text = StrUtils::FormatV(format, args);
    va_end(args);
    __WriteLog(text);
}

void WriteErr(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const string text = StrUtils::FormatV(format, args);
    va_end(args);
    __WriteErr(text);
}

}  // namespace GUIConsole
