#pragma once
// The debugger: whether one is attached, and breaking into it.
#include "platform/platform_api.h"

namespace xPlatform {

// True when a tracer (a debugger) is attached to this process.
PLATFORM_API bool DebuggerPresent();

// Stops in the attached debugger (SIGTRAP); does nothing without one, so a
// program run on its own is never killed by it.
PLATFORM_API void BreakIntoDebugger();

} // namespace xPlatform
