#pragma once
// The game program run as a child process, with its environment changed as
// a test says; its standard error stream collected, its end awaited.
//
//     ProgramRun run = StartProgram({"HOME=" + home});
//     kill(run.pid, SIGTERM);
//     const ProgramExit end = WaitProgram(run);
//     EXPECT_EQ(end.code, 0) << end.errors;
#include <sys/types.h>

#include <string>
#include <vector>

struct ProgramRun {
    pid_t pid = -1;
    // The read end of the child's standard error stream.
    int errors = -1;
};

struct ProgramExit {
    // The exit code; -1 when it did not exit by itself (a signal ended it).
    int code = -1;
    std::string errors;
};

// Starts varnholt with the variables "NAME=value" set (others kept); pid -1
// when it could not start.
ProgramRun StartProgram(const std::vector<std::string>& changes);
// Reads its errors to their end and waits for it.
ProgramExit WaitProgram(ProgramRun& run);
// Both at once.
ProgramExit RunProgram(const std::vector<std::string>& changes);
