/*
 * Sends a failed check to the application, or to the debugger output when there is none. It can
 * return, so callers carry on with their own fallback.
 */
#include "qx_theora/qx/qx_report.h"

#include "platform/debugger.h"
#include "platform/debug_output.h"
#include "qx_theora/qx/qx_application.h"
#include "qx_theora/qx/qx_string.h"

namespace qx {

void report(const char* file, int32_t line, const char* function, const char* expression, const char* message)
{
    ApplicationBase* application = baseApplication();
    if (application == nullptr) {
        // No application to ask: the debugger output keeps the report.
        String<1024> text(file);
        text.append(": ");
        text.append(function);
        text.append(": ");
        text.append(message);
        text.append('\n');
        xPlatform::DebugOutput(text.getStr());
        return;
    }
    // A false answer from onAssert asks for the break; true continues silently.
    if (!application->onAssert(file, line, function, expression, message))
        xPlatform::BreakIntoDebugger();
}

} // namespace qx
