/*
 * Reports errors in a message box and lets the program swap in its own handler for the hooks
 * around it. InitHandler and DoneHandler change one atomic pointer that Error reads afresh for
 * each hook call. A Retry answer leaves Error as a thrown eEx_Retry, while any other answer
 * returns to the caller.
 */
#include "base/internal/debug_handler.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "platform/debugger.h"
#include "platform/exception_filter.h"
#include "platform/message_box.h"

namespace xDebug {
namespace {

// Constant initialization makes the default handler usable from static initializers in other
// files, whatever order they run in.
constinit eErrorHandler defaultHandler;
std::atomic<eErrorHandler*> currentHandler{&defaultHandler};

} // namespace

xPlatform::eExceptionFilter eErrorHandler::previousUnhandledExceptionFilter = nullptr;

eErrorHandler& CurrentHandler()
{
    return *currentHandler.load();
}

void BreakOnException()
{
    if (dbg_exceptions != 0 && xPlatform::DebuggerPresent())
        xPlatform::BreakIntoDebugger();
}

void EndProcess()
{
    // _exit skips atexit handlers, static destructors and the stdio flush, so buffered output
    // would be lost without this call.
    std::fflush(nullptr);
    ::_exit(1);
}

eErrorHandler::~eErrorHandler()
{
    xPlatform::SetUnhandledExceptionFilter(previousUnhandledExceptionFilter);
    previousUnhandledExceptionFilter = nullptr;
}

bool eErrorHandler::UnderDebugger()
{
    return xPlatform::DebuggerPresent();
}

void eErrorHandler::Error(const string& text)
{
    CurrentHandler().OnErrorMsgBefore();
    xPlatform::eMessageBoxParams params;
    // Only a pointer into text is stored, so text must stay unchanged until the box closes.
    params.text = text.c_str();
    SetupMessageBox(&params);
    xPlatform::eMessageBoxAnswer answer = xPlatform::ShowMessageBox(params);
    CurrentHandler().OnErrorMsgAfter();
    if (answer == xPlatform::eMessageBoxAnswer::Retry) {
        // The hook runs before the debugger break and the throw, since nothing after the throw is
        // reached.
        CurrentHandler().OnRetry();
        BreakOnException();
        throw eEx_Retry();
    }
}

void eErrorHandler::SetupMessageBox(xPlatform::eMessageBoxParams* params)
{
    params->size = 40;
    params->style |= xPlatform::MsgBox_TopMost | xPlatform::MsgBox_IconError;
    if (!params->caption)
        params->caption = (params->style & xPlatform::MsgBox_ButtonsMask) == xPlatform::MsgBox_RetryCancel
                              ? "Exception, can be retried"
                              : "Exception";
}

void eErrorHandler::InstallUnhandledExceptionFilter()
{
    previousUnhandledExceptionFilter = xPlatform::SetUnhandledExceptionFilter(&UnhandledExceptionFilter);
}

// Null selects the default, which keeps currentHandler non-null for CurrentHandler to dereference.
// The handler is not owned and must outlive its time as the current one.
void InitHandler(eErrorHandler* handler)
{
    currentHandler.store(handler ? handler : &defaultHandler);
}

void DoneHandler()
{
    currentHandler.store(&defaultHandler);
}

eErrorHandler* CurrentErrorHandler()
{
    return currentHandler.load();
}

void PushErrorHandler(eErrorHandlerMode, const string&) {}

void PopErrorHandler() {}

eErrorHandlerMode ErrorHandlerMode()
{
    return 1;
}

bool StackUnwinding()
{
    return false;
}

string DumpStack(int)
{
    return string();
}

string DumpStack(xPlatform::eFaultContext*, int)
{
    return string();
}

} // namespace xDebug
