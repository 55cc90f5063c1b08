// The base library's own start-up functions.
#include "base/debug.h"
#include "base/global_module.h"

namespace {

// The libraries report, at the start of the application.
eGlobalModule::eRegistrator librariesReport("app.start", &xDebug::ReportLibraries, nullptr, 0);
// The start-up messages, once the engine has started.
eGlobalModule::eRegistrator startupMessages("app", &xDebug::FlushDebugMessages, nullptr, 0);

}  // namespace
