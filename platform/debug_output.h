#pragma once
// The debugger output: text for whoever watches the process. Here it goes to
// standard error, unchanged.
#include "platform/platform_api.h"

namespace xPlatform {

PLATFORM_API void DebugOutput(const char* text);

}  // namespace xPlatform
