#include "platform/debug_output.h"

#include <cstdio>

namespace xPlatform {

void DebugOutput(const char* text)
{
    if (text)
        std::fputs(text, stderr);
}

}  // namespace xPlatform
