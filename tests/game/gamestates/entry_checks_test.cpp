// The machine and session checks before the start, each made to refuse.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/gamestates/gamestates_startup_checks.h"
#include "game/stdlib/stdlib_debug.h"
#include "tests/support/default_handler_child.h"

namespace {

// The answers the fake checks give, and whether the access was asked.
struct Answers {
    int bits = 32;
    bool remote = false;
    bool versionRead = true;
    uint32_t major = 6;
    bool accessAnswered = true;
    bool allowed = true;
    bool accessAsked = false;
};
Answers answers;

constexpr StartupChecks fakeChecks = {
    [] { return answers.bits; },
    [] { return answers.remote; },
    [](uint32_t* major) {
        *major = answers.major;
        return answers.versionRead;
    },
    [](const char* path, bool* allowed) {
        answers.accessAsked = true;
        *allowed = answers.allowed;
        return answers.accessAnswered;
    },
};

// Runs the checks with the answers; returns only when none refused.
void Check(const Answers& given)
{
    answers = given;
    Debug::g_DebugOutputFlags = Debug::OUTPUT_MESSAGEBOX;
    RunStartupChecks(fakeChecks, "/opt/varnholt/varnholt");
}

} // namespace

TEST(EntryChecks, ChecksThatCannotBeAnsweredLetTheGameStart)
{
    Answers noDisplay;
    noDisplay.bits = 0;
    Check(noDisplay);
    // A system of version 5 is never asked about parental control.
    Answers older;
    older.major = 5;
    older.allowed = false;
    Check(older);
    EXPECT_FALSE(answers.accessAsked);
    // A query that fails never refuses, whatever its flag says.
    Answers failedQuery;
    failedQuery.accessAnswered = false;
    failedQuery.allowed = false;
    Check(failedQuery);
    EXPECT_TRUE(answers.accessAsked);
    // This platform's own answers never refuse; asked in a child, as the
    // display's question may start the desktop's video.
    const ChildRun run = RunUnderDefaultHandler([] {
        Debug::g_DebugOutputFlags = Debug::OUTPUT_MESSAGEBOX;
        RunStartupChecks(DefaultStartupChecks(), "/opt/varnholt/varnholt");
        return std::string("started");
    });
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.text, "started");
}

TEST(EntryChecksDeathTest, EachRefusalEndsTheStartWithItsText)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Answers depth;
    depth.bits = 4;
    // The first refusal in order wins.
    depth.remote = true;
    EXPECT_EXIT(Check(depth), testing::ExitedWithCode(1),
                "Application aborted! Cancel to debug.\nCurrent display settings are not supported.\n"
                "Please setup desktop to at minimum 256-color mode and try again.\n");
    Answers remote;
    remote.remote = true;
    EXPECT_EXIT(Check(remote), testing::ExitedWithCode(1), "You cannot launch this program in a remote session!\n");
    Answers unread;
    unread.versionRead = false;
    EXPECT_EXIT(Check(unread), testing::ExitedWithCode(1), "This OS version is not supported!\n");
    Answers old;
    old.major = 4;
    EXPECT_EXIT(Check(old), testing::ExitedWithCode(1), "This OS version is not supported!\n");
    Answers refused;
    refused.allowed = false;
    EXPECT_EXIT(Check(refused), testing::ExitedWithCode(1), "You are not allowed to launch this game!\n");
}
