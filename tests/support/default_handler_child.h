#pragma once
// Runs a piece of a test in a forked child under the engine's default error
// handler, the one a program has when it installs none: where the code
// under test reaches the process-ending path, the child ends with exit code
// 1 and the test sees it, while the test program goes on. With a bound in
// seconds the child is ended by SIGALRM when it runs longer (exit code -1).
//
//     const ChildRun run = RunUnderDefaultHandler([] { return Describe(LoadSomething()); });
//     EXPECT_EQ(run.exitCode, 0);
//     EXPECT_EQ(run.text, "...");
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "base/debug.h"

struct ChildRun {
    // The child's exit code; -1 when it did not exit (a signal).
    int exitCode = -1;
    // What the function answered in the child.
    std::string text;
};

inline ChildRun RunUnderDefaultHandler(const std::function<std::string()>& run, unsigned seconds = 0)
{
    ChildRun result;
    int channel[2];
    if (::pipe(channel) != 0)
        return result;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        xDebug::DoneHandler();
        if (seconds != 0)
            ::alarm(seconds);
        const std::string text = run();
        for (size_t written = 0; written < text.size();) {
            const ssize_t n = ::write(channel[1], text.data() + written, text.size() - written);
            if (n <= 0)
                ::_exit(3);
            written += size_t(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        result.text.append(buffer, size_t(n));
    ::close(channel[0]);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}
