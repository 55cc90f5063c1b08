/*
 * Runs the program as a child and follows it by polling its debug log and its error stream. Start
 * comes first, WaitForLog and Feed in between, and End last, as it closes the stream. They share
 * run.pid: once the child is reaped it is -1, which makes later waits return at once and leaves
 * the destructor nothing to kill.
 */
#include "demo_program_fixture.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "test_paths.h"

namespace {

// How long the program is given to reach a line or to end, in steps of
// 100 ms (a sanitized start-up on a loaded machine takes seconds).
constexpr int kWaitSteps = 1200;

// With kWaitSteps of 1200, a wait sleeps for 120 s at most.
void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

}  // namespace

DemoProgram::~DemoProgram()
{
    if (run.pid >= 0) {
        ::kill(run.pid, SIGKILL);
        WaitProgram(run);
    }
}

void DemoProgram::Start()
{
    // The mkdir fails on an existing folder, so a test can call Start only once.
    const std::string runtime = root / "run";
    ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
    WriteFileBytes(root / "home/player/.keep", "");
    // The sanitizers' runtime is the program's own, though the feed is
    // loaded first.
    std::string sanitizer = "verify_asan_link_order=0";
    // The caller's options go first, since the sanitizer lets the last setting of an option win.
    if (const char* options = std::getenv("ASAN_OPTIONS"))
        sanitizer = std::string(options) + ":" + sanitizer;
    run = StartProgram({"HOME=" + root / "home/player", "XDG_RUNTIME_DIR=" + runtime,
                        "XDG_DOCUMENTS_DIR=" + root / "docs", "SDL_VIDEODRIVER=offscreen", "LIBGL_ALWAYS_SOFTWARE=1",
                        "MESA_GL_VERSION_OVERRIDE=3.3", "LD_PRELOAD=" VARN_BIN_DIR "/libvarn_input_feed.so",
                        "ASAN_OPTIONS=" + sanitizer, "VARN_FEED_FILE=" + root / "feed"});
    ASSERT_GE(run.pid, 0);
    ::fcntl(run.errors, F_SETFL, ::fcntl(run.errors, F_GETFL) | O_NONBLOCK);
}

// Relies on the non-blocking mode set in Start: with nothing to read the loop ends, where a
// blocking read would hold up the wait on a quiet program.
void DemoProgram::Drain()
{
    char buffer[4096];
    for (ssize_t n; (n = ::read(run.errors, buffer, sizeof buffer)) > 0;)
        errors.append(buffer, size_t(n));
}

bool DemoProgram::WaitForLog(const std::string& text)
{
    const std::string log = root / "docs/varnholt/Vh_Debug.log";
    for (int i = 0; i < kWaitSteps && run.pid >= 0; ++i) {
        Drain();
        if (ReadFileBytes(log).find(text) != std::string::npos)
            return true;
        // This reaps the child and drops its status, so a later End cannot report its exit code.
        if (::waitpid(run.pid, nullptr, WNOHANG) == run.pid) {
            run.pid = -1;
            return false;
        }
        Pause();
    }
    return false;
}

void DemoProgram::Feed(const std::string& word)
{
    // Whole or not at all: the feed reads the file once it is there.
    WriteFileBytes(root / "feed.part", word);
    ASSERT_EQ(::rename((root / "feed.part").c_str(), (root / "feed").c_str()), 0);
}

ProgramExit DemoProgram::End()
{
    ProgramExit end;
    for (int i = 0; i < kWaitSteps && run.pid >= 0; ++i) {
        Drain();
        int status = 0;
        if (::waitpid(run.pid, &status, WNOHANG) == run.pid) {
            run.pid = -1;
            // A child ended by a signal has no exit status, and end.code keeps its initial value.
            if (WIFEXITED(status))
                end.code = WEXITSTATUS(status);
            break;
        }
        Pause();
    }
    if (run.pid >= 0) {
        ::kill(run.pid, SIGKILL);
        ::waitpid(run.pid, nullptr, 0);
        run.pid = -1;
    }
    ::fcntl(run.errors, F_SETFL, ::fcntl(run.errors, F_GETFL) & ~O_NONBLOCK);
    // The child is gone and the stream blocks again, so this reads through to its end.
    Drain();
    ::close(run.errors);
    end.errors = errors;
    return end;
}
