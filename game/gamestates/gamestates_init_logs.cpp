#include "game/gamestates/gamestates_init_logs.h"

#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_log.h"
#include "io/folders.h"

namespace {

// Whether this process started its logging.
bool logsStarted = false;

constexpr const char* profileName = "varnholt";

} // namespace

InitLogsAtStatic::InitLogsAtStatic()
{
    if (logsStarted)
        return;
    // The log clock needs no frequency read here: it counts the monotonic
    // clock's milliseconds since the program was loaded.
    Debug::g_DebugOutputFlags = Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG | Debug::OUTPUT_DEBUGGER;
    xIo::ProfileName(profileName);
    logsStarted = true;
    StdLib::LogManager::Init();
    DEBUG_LOG(StdLib::LogManager::StdLog(), "Startup", "Game started");
}

InitLogsAtStatic::~InitLogsAtStatic() = default;
