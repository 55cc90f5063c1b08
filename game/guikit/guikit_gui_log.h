#pragma once
// The framework's log: every line is the source file, "(", the line,
// "):   [", the category ("GUI" or "Startup"), "][", the writing
// function's short name, "()] " and the text. Failures go to the error
// stream, notices to the std one; GUIConsole repeats them on the engine
// console after "GUI: ".
//
//     GUI_LOG(StdLib::LogManager::StdLog(), "type will be changed!");
//     GUIConsole::WriteErr("Missed child component %s of component %s", child.c_str(), name.c_str());
#include <type_traits>

#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_log.h"

// One framework line of category "GUI" on the stream, naming the calling
// file, line and function.
#define GUI_LOG(stream, text) DEBUG_LOG(stream, "GUI", text)
// The same under a function name of the caller's choosing (the short name
// of the operation the line belongs to).
#define GUI_LOG_AS(stream, function, text)                                                          \
    ((stream) << __FILE__ << "(" << __LINE__ << "):   [GUI][" << function << "()] " << text << std::endl)

namespace GUI {

// The one blank the framework's lines put between a text and the name it
// reports: "Window not found:  main".
constexpr const char* kBlank = " ";

}  // namespace GUI

namespace GUIConsole {

// A std line of category "GUI", then the console line "GUI: " + text in
// console mode 0.
GAME_API void __WriteLog(const string& text);
// An error line of category "GUI", then the console line in console mode 3.
GAME_API void __WriteErr(const string& text);
// printf-style, through the program's formatter, then as above.
GAME_API void WriteLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
GAME_API void WriteErr(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The format given as a string.
template <class Text, class... Args>
    requires std::is_same_v<Text, string>
void WriteLog(const Text& format, Args... args)
{
    WriteLog(format.c_str(), args...);
}
template <class Text, class... Args>
    requires std::is_same_v<Text, string>
void WriteErr(const Text& format, Args... args)
{
    WriteErr(format.c_str(), args...);
}

}  // namespace GUIConsole
