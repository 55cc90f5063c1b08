#pragma once
// The engine's error channel.
//
// A library reports a failure with xDebug::Error (fatal) or xDebug::Warning
// (levelled), naming its source file and line:
//
//     xDebug::Error(kUnknownSet, format("%1%: uknown set") % name);
//
// The text is extended with the thread's check points (base/check_point.h)
// and shown by the error handler in force; then the process ends with exit
// code 1, unless the handler throws.
#include <cstdint>
#include <typeinfo>

#include "base/base_api.h"
#include "base/string.h"

namespace xPlatform {
struct eMessageBoxParams;
struct eFaultContext;
using eExceptionFilter = void (*)(uint32_t code);
} // namespace xPlatform

namespace xDebug {

// The collector of debug information that GetDebugInfo operations are
// handed. Opaque: nothing in the libraries fills it, so code only passes its
// address along.
class eProcess;

// A place a library reports from: the source name and line that its
// messages carry. Each fixed place is one named constant of its file:
//     constexpr xDebug::eWhere kUnknownSet{"set", 103};
//     xDebug::Error(kUnknownSet, format("%1% : uknown set") % name);
// and a place without a fixed line is {"set", __LINE__}.
struct eWhere {
    const char* file;
    int line;
};

// Reports a fatal error; returns only by an exception thrown from the handler.
[[noreturn]] BASE_API void Error(const char* file, int line, const char* text);
[[noreturn]] BASE_API void Error(const char* file, int line, const string& text);

// Reports a warning of a level, 0 being the most important: raised as an
// error up to dbg_warningErrorLevel, written to the console up to
// dbg_warning_level.
BASE_API void Warning(int level, const char* file, int line, const char* text);
BASE_API void Warning(int level, const char* file, int line, const string& text);

[[noreturn]] inline void Error(const eWhere& where, const char* text) { Error(where.file, where.line, text); }
[[noreturn]] inline void Error(const eWhere& where, const string& text) { Error(where.file, where.line, text); }
inline void Warning(int level, const eWhere& where, const char* text) { Warning(level, where.file, where.line, text); }
inline void Warning(int level, const eWhere& where, const string& text) { Warning(level, where.file, where.line, text); }

// Ends the process at once with exit code 1, after the default handler is
// made current and event 24 has announced the closing.
[[noreturn]] BASE_API void CloseApp();

// Tuning values, published as console variables of the same names.
// When not 0 and a debugger is attached, errors and retries break into it.
BASE_API extern int32_t dbg_exceptions;
// Warnings of this level or lower are written to the console.
BASE_API extern int32_t dbg_warning_level;
// Warnings of this level or lower are raised as errors.
BASE_API extern int32_t dbg_warningErrorLevel;

// The object that shows errors. The application derives its own to dress the
// message box.
struct BASE_API eErrorHandler {
    constexpr eErrorHandler() = default;
    // Gives the fatal signals back to the filter saved in
    // previousUnhandledExceptionFilter and clears it.
    virtual ~eErrorHandler();
    // Whether a debugger is attached.
    virtual bool UnderDebugger();
    // Shows the error in a message box; throws eEx_Retry when the user
    // chooses Retry, returns otherwise.
    virtual void Error(const string& text);
    // Completes the message box: size, error icon, topmost, and the caption
    // when none is set.
    virtual void SetupMessageBox(xPlatform::eMessageBoxParams* params);
    virtual void OnErrorMsgBefore() {}
    virtual void OnErrorMsgAfter() {}
    virtual void OnRetry() {}

    // The filter that was in force before UnhandledExceptionFilter was
    // installed.
    static xPlatform::eExceptionFilter previousUnhandledExceptionFilter;

protected:
    // Reports a fatal signal: names it, shows it through the current handler
    // and ends the process with exit code 1. A handler installs it with
    // InstallUnhandledExceptionFilter.
    static void UnhandledExceptionFilter(uint32_t code);
    // Makes UnhandledExceptionFilter the process's filter, saving the one in
    // force in previousUnhandledExceptionFilter.
    static void InstallUnhandledExceptionFilter();
};

// Makes the handler current; null selects the default handler.
BASE_API void InitHandler(eErrorHandler* handler);
// Selects the default handler again.
BASE_API void DoneHandler();
// The handler in force, so that a caller that installs its own for a while
// can make it current again afterwards.
BASE_API eErrorHandler* CurrentErrorHandler();

using eErrorHandlerMode = int32_t;
// Accepted; they change nothing in the reporting.
BASE_API void PushErrorHandler(eErrorHandlerMode mode, const string& name);
BASE_API void PopErrorHandler();
// Always 1.
BASE_API eErrorHandlerMode ErrorHandlerMode();
// Always false.
BASE_API bool StackUnwinding();
// Always the empty text.
BASE_API string DumpStack(int skip);
BASE_API string DumpStack(xPlatform::eFaultContext* context, int skip);

// The short form of a source path: from the first library layer name that is
// followed by a separator ("\" or "/"), otherwise from the last separator on
// (the separator kept); a path without a separator is returned whole.
BASE_API string SrcFile(const string& path);

// The name of a type as written in the source, for messages: "int",
// "xIo::eStream".
BASE_API string TypeName(const std::type_info& type);

// Enters a library in the library list; every library defines one statically:
//     static xDebug::eRegisterLib registerLib("zt", "io");
struct BASE_API eRegisterLib {
    eRegisterLib(const char* layer, const char* name);
};

// Adds "Libraries (<layer>): <name>, <name>..." for every layer to the
// start-up messages. Run once at start-up.
BASE_API void ReportLibraries();
// Writes the collected start-up messages as information lines; later
// messages are written at once.
BASE_API void FlushDebugMessages();

// The base of the engine's exceptions.
class BASE_API eException {
public:
    virtual ~eException();
};

// Thrown by the error handler when the user chooses Retry.
class BASE_API eEx_Retry : public eException {
public:
    ~eEx_Retry() override;
};

// An exception with a message and the location where it was made (the
// thread's check-point file chain).
class BASE_API eEx_Custom {
public:
    eEx_Custom();
    explicit eEx_Custom(const char* text);

    string message;
    string location;
};

} // namespace xDebug

// Adds a start-up message; once the messages were flushed it is written as an
// information line at once.
BASE_API void eAddDebugMessage(const string& text);

// Registers a type of static registry; a type registered twice (a registry
// compiled into two libraries) is reported as an error.
BASE_API void StaticChecker(const std::type_info* type);
BASE_API void StaticChecker(const std::type_info& type);
// Forgets a registry type again, for a library that is unloaded: its next
// load registers it anew.
BASE_API void StaticUnchecker(const std::type_info& type);
