// The program on the demo set ends cleanly, once, with status 0, whichever
// way the user ends it: the window's close button, the quit key F10 in the
// level, or the system's request (SIGTERM).
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "demo_program_fixture.h"

namespace {

struct ExitCase {
    const char* label;
    // Fed once the program runs; null: SIGTERM is sent instead.
    const char* word;
    // Whether the window is focused first and the level awaited.
    bool inLevel;
};

class DemoProgramExit : public DemoProgram, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(DemoProgramExit, EndsOnceWithStatusZero)
{
    const ExitCase& c = GetParam();
    Start();
    ASSERT_TRUE(WaitForLog(kStarted)) << errors;
    if (c.inLevel) {
        // Offscreen the window never gets the focus by itself; in the back
        // the program only waits for events.
        Feed("focus");
        ASSERT_TRUE(WaitForLog(kLevelStarted)) << errors;
    }
    if (c.word != nullptr)
        Feed(c.word);
    else
        ::kill(run.pid, SIGTERM);
    const ProgramExit end = End();
    EXPECT_EQ(end.code, 0) << end.errors;
    // Nothing failed on the way out: no report of the sanitizers, no
    // failed assertion.
    EXPECT_EQ(end.errors.find("ERROR: "), std::string::npos) << end.errors;
    EXPECT_EQ(end.errors.find("Assert failed"), std::string::npos) << end.errors;
}

const ExitCase kCases[] = {
    {"CloseInTheMenu", "close", false},
    {"CloseInTheLevel", "close", true},
    {"F10InTheLevel", "f10", true},
    {"SigtermInTheMenu", nullptr, false},
    {"SigtermInTheLevel", nullptr, true},
};

INSTANTIATE_TEST_SUITE_P(Ways, DemoProgramExit, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.label); });

}  // namespace
