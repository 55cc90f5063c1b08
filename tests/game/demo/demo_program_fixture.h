#pragma once
// The program itself on the demo set, as a child process without a display
// (SDL's offscreen driver, Mesa in software), its profile and documents in
// the test's folder, and input fed into it from outside through the
// platform's input layer (the preloaded feed of tests/game/feed/). Every
// wait is bounded: a program that does not get there is ended and the
// test fails.
//
//     class MyTest : public DemoProgram {};
//     Start();
//     ASSERT_TRUE(WaitForLog(kLevelStarted)) << errors;
//     Feed("f10");
//     EXPECT_EQ(End().code, 0);
#include <string>

#include <gtest/gtest.h>

#include "tests/game/support/program_run.h"
#include "tests/support/temp_folder.h"

class DemoProgram : public ::testing::Test {
protected:
    // The debug log's lines of the engine's start-up and of the level's
    // second frame.
    static constexpr const char* kStarted = ">>>> Application::Init() started in ";
    static constexpr const char* kLevelStarted = ">>>> GameStateLevel::SecondUpdate started in ";

    ~DemoProgram() override;

    // The program started (run.pid -1 when it could not be).
    void Start();
    // Whether the debug log came to hold the text while the program ran.
    bool WaitForLog(const std::string& text);
    // The word done once by the feed ("focus", "close", "f10").
    void Feed(const std::string& word);
    // Its end awaited; a program still running after the bound is killed
    // (code -1).
    ProgramExit End();

    TempFolder root;
    ProgramRun run;
    // The program's standard error stream so far.
    std::string errors;

private:
    void Drain();
};
