// The start and the end around the application's main loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/application.h"
#include "game/gamestates/gamestates_app_run.h"
#include "game/stdlib/stdlib_debug.h"
#include "io/folders.h"
#include "test_paths.h"
#include "tests/support/default_handler_child.h"

namespace {

// What happened, in order.
std::string story;

// Hands out 1, 2, 3 in the order of the calls, so a later free can be matched to its load. The
// counter is never reset, so the expected numbers hold only in a process where nothing was loaded
// before. A path without a slash is told whole, as npos + 1 is 0.
xPlatform::eModuleHandle FakeLoad(const string& path, int32_t* error)
{
    story += "load " + path.substr(path.rfind('/') + 1) + "; ";
    static uintptr_t next = 0;
    return reinterpret_cast<xPlatform::eModuleHandle>(++next);
}

void FakeFree(xPlatform::eModuleHandle module)
{
    story += "free " + std::to_string(reinterpret_cast<uintptr_t>(module)) + "; ";
}

constexpr ModuleLoader fakeLoader = {&FakeLoad, &FakeFree};

// Answers that let the start go on: 32 bits, no remote session, version 6. The access query
// returns false, meaning it gave no answer, and so leaves its flag unwritten.
constexpr StartupChecks passingChecks = {
    [] { return 32; },
    [] { return false; },
    [](uint32_t* major) {
        *major = 6;
        return true;
    },
    [](const char* path, bool* allowed) { return false; },
};

// A frame that throws is one the application's Done follows.
bool throwInFrame = false;

class TinyApplication : public xApp::eApplication {
protected:
    void Init() override { story += "init; "; }
    bool Working() override
    {
        story += "frame; ";
        if (throwInFrame)
            throw std::runtime_error("frame broke");
        // False ends the main loop, so the story holds exactly one frame.
        return false;
    }
    void Done() override
    {
        story += "done; ";
        // The story is lost when the process ends, so the throwing case also writes to stderr,
        // where the death test reads it.
        if (throwInFrame)
            std::fputs("done\n", stderr);
    }
};

xApp::eApplication& Tiny()
{
    static TinyApplication application;
    return application;
}

int RunTheStart()
{
    Debug::g_DebugOutputFlags = Debug::OUTPUT_MESSAGEBOX;
    // The leading blank and the double blank must not produce empty module names: three names give
    // three loads.
    return AppRun(xApp::HInstance(), &Tiny, {&passingChecks, &fakeLoader, " flowfx  emitters features"});
}

} // namespace

TEST(EntryAppRun, ModulesAreFreedLastFirstAfterTheLoopEnded)
{
    // Runs in a child because the start changes the process's current folder and profile path, and
    // because the module numbers must begin at 1.
    const ChildRun run = RunUnderDefaultHandler([] {
        story.clear();
        const int result = RunTheStart();
        const bool here = std::filesystem::equivalent(std::filesystem::current_path(), VARN_BIN_DIR);
        return story + "result " + std::to_string(result) + (here ? "; in the program's folder" : "") + "; " +
               (g_profilePath == string(xIo::ProfilePath()) ? "profile" : "no profile");
    });
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.text, "load libflowfx.so; load libemitters.so; load libfeatures.so; init; frame; done; "
                        "free 3; free 2; free 1; result 0; in the program's folder; profile");
}

TEST(EntryAppRunDeathTest, AStandardExceptionOfTheLoopEndsTheProcessWithItsText)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto broken = [] {
        // Set inside the lambda, so it takes effect only in the death test's child and the
        // parent's flag stays false.
        throwInFrame = true;
        RunTheStart();
    };
    // "done" comes first: the application's Done still runs after the frame has thrown, and only
    // then is the exception's text reported.
    EXPECT_EXIT(broken(), testing::ExitedWithCode(1), "done\nApplication aborted! Cancel to debug.\nframe broke\n");
}
