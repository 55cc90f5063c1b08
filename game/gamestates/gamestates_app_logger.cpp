#include "game/gamestates/gamestates_app_logger.h"

#include "game/stdlib/stdlib_log.h"

namespace Game {
namespace {

class ProfilerLogger : public xIo::xIoProfiler::Logger {
public:
    void WriteLine(const char* text) override
    {
        DEBUG_LOG(StdLib::LogManager::StdLog(), "xIoProfiler", (text ? text : ""));
    }
};

} // namespace

xIo::xIoProfiler::Logger& AppLogger()
{
    // Made on first use and kept to the end of the process: the io library
    // may still write a line from a destructor at exit.
    static ProfilerLogger* logger = new ProfilerLogger;
    return *logger;
}

} // namespace Game
