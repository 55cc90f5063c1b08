#pragma once
// One log line of the file layer made of a text and a name, on tag "Qx".
#include <cstdint>

#include "qx_theora/qx/qx_log.h"

namespace qx {

// Logs text followed by name (null: nothing) at level for function.
inline void logJoined(int32_t level, const char* function, const char* text, const char* name)
{
    if (!logChannelEnabled("Qx", level))
        return;
    String<1024> line(text);
    if (name != nullptr)
        line.append(name);
    logText(level, __FILE_NAME__, __LINE__, function, "Qx", line.getStr());
}

} // namespace qx
