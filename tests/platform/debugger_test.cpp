/*
 * Checks debugger detection and the deliberate break, first without a debugger and then in a
 * forked child traced by the test itself. The child reports over a pipe whether tracing was
 * allowed, and its exit code tells which step failed. The parent resumes it after every stop and
 * notes a trap.
 */
#include "platform/debugger.h"

#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

TEST(Debugger, BreakingWithoutADebuggerDoesNothing)
{
    if (xPlatform::DebuggerPresent())
        GTEST_SKIP() << "running under a debugger";
    xPlatform::BreakIntoDebugger();
    SUCCEED();
}

// A child traced by this process sees its tracer and stops on the break.
TEST(Debugger, ATracedProcessSeesItsDebuggerAndBreaksIntoIt)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        char ok = ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 ? 1 : 0;
        // Exit code 3 means tracing or the report failed, 2 that the tracer went unseen. _exit
        // keeps the child from running the parent's exit handlers.
        if (write(ready[1], &ok, 1) != 1 || !ok)
            _exit(3);
        if (!xPlatform::DebuggerPresent())
            _exit(2);
        xPlatform::BreakIntoDebugger();
        _exit(0);
    }
    // With the parent's write end closed, a child that dies early ends the read instead of
    // blocking it.
    close(ready[1]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    close(ready[0]);

    bool stoppedOnTrap = false;
    int status = 0;
    while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        if (WSTOPSIG(status) == SIGTRAP)
            stoppedOnTrap = true;
        // Resumes without passing the signal on, so the trap does not kill the child and it can
        // reach _exit(0).
        ptrace(PTRACE_CONT, child, nullptr, nullptr);
    }
    if (!ok)
        GTEST_SKIP() << "tracing is not allowed here";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(stoppedOnTrap);
}

} // namespace
