// The program from its entry to its end: on an empty data folder, without a
// display, it starts, runs its frames and ends cleanly on the system's
// request to quit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "tests/game/support/program_run.h"
#include "tests/support/temp_folder.h"

namespace {

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

}  // namespace

TEST(ProgramRun, StartsRunsAndEndsOnTheQuitRequest)
{
    TempFolder root;
    const std::string home = root / "home/player";
    const std::string runtime = root / "run";
    const std::string docs = root / "docs";
    ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
    WriteFileBytes(home + "/.keep", "");
    const std::string debugLog = docs + "/varnholt/Vh_Debug.log";

    ProgramRun run = StartProgram({"HOME=" + home, "XDG_RUNTIME_DIR=" + runtime, "XDG_DOCUMENTS_DIR=" + docs,
                                   "SDL_VIDEODRIVER=offscreen"});
    ASSERT_GE(run.pid, 0);
    // Started once the first frames ran: the start-up's last line is written.
    std::string log;
    for (int i = 0; i < 600 && log.find(">>>> Application::Init() started in ") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        log = ReadFileBytes(debugLog);
    }
    ASSERT_NE(log.find(">>>> Application::Init() started in "), std::string::npos) << log;
    ::kill(run.pid, SIGTERM);
    const ProgramExit end = WaitProgram(run);
    EXPECT_EQ(end.code, 0) << end.errors;
    log = ReadFileBytes(debugLog);
    EXPECT_EQ(Count(log, "[Startup][InitLogsAtStatic()] Game started"), 1u) << log;
    EXPECT_EQ(Count(log, ">>>> Application::Init() starting..."), 1u) << log;
    EXPECT_EQ(Count(log, ">> evStartup().Send() started in "), 1u) << log;
}
