/*
 * Checks the filter that turns fatal signals into exception codes. One test goes through the
 * mapping as a table, and the death tests raise signals or cause real faults in child processes,
 * matching what the filter prints and the exit code 1. The last test installs and removes the
 * filter in the test process itself and compares the signal handler before and after.
 */
#include "platform/exception_filter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace xPlatform;

// The same signal can mean different exceptions, so the signal's code decides: SIGFPE with
// FPE_INTDIV is a division by zero, with FPE_INTOVF an overflow. SI_TKILL is what raise()
// produces, and a signal outside the table's fatal ones, such as SIGTERM, gives 0.
TEST(ExceptionFilter, NamesEachFatalSignalByItsCode)
{
    struct {
        int signal;
        int code;
        uint32_t expected;
    } const cases[] = {
        {SIGSEGV, SEGV_MAPERR, Exception_AccessViolation},
        {SIGSEGV, SEGV_ACCERR, Exception_AccessViolation},
        {SIGILL, ILL_ILLOPC, Exception_IllegalInstruction},
        {SIGILL, SI_TKILL, Exception_IllegalInstruction},
        {SIGFPE, FPE_INTDIV, Exception_IntDivideByZero},
        {SIGFPE, SI_TKILL, Exception_IntDivideByZero},
        {SIGFPE, FPE_INTOVF, Exception_IntOverflow},
        {SIGFPE, FPE_FLTDIV, Exception_FltDivideByZero},
        {SIGFPE, FPE_FLTOVF, Exception_FltOverflow},
        {SIGFPE, FPE_FLTUND, Exception_FltUnderflow},
        {SIGFPE, FPE_FLTRES, Exception_FltInexactResult},
        {SIGFPE, FPE_FLTINV, Exception_FltInvalidOperation},
        {SIGFPE, FPE_FLTSUB, Exception_ArrayBoundsExceeded},
        {SIGBUS, BUS_ADRALN, Exception_DatatypeMisalignment},
        {SIGBUS, BUS_ADRERR, Exception_InPageError},
        {SIGBUS, BUS_OBJERR, Exception_InPageError},
        {SIGABRT, SI_TKILL, Exception_NoncontinuableException},
        {SIGTERM, SI_USER, 0u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExceptionCodeOfSignal(c.signal, c.code), c.expected)
            << "signal " << c.signal << ", code " << c.code;
}

// Writes the code, and whether the filter runs on the alternate stack.
void PrintingFilter(uint32_t code)
{
    stack_t stack{};
    // A null first argument changes nothing and only reads the current state, whose flags tell
    // whether this code is running on the alternate stack.
    sigaltstack(nullptr, &stack);
    std::fprintf(stderr, "filtered 0x%08X%s\n", code,
                 (stack.ss_flags & SS_ONSTACK) ? " on the alternate stack" : "");
}

// Called inside EXPECT_EXIT, so the filter is installed in the child and does not outlast it.
void Install()
{
    SetUnhandledExceptionFilter(&PrintingFilter);
}

void ReadProtectedPage()
{
    // The page is mapped but may not be read, so the access is a protection fault. The volatile
    // read keeps the compiler from dropping it.
    void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    std::printf("%d\n", *static_cast<volatile int*>(page));
}

// A mapped file cut short under the mapping: reading it is a bus error.
void ReadPastMappedFile()
{
    // A writable array, because mkstemp replaces the X's in place.
    char name[] = "/tmp/varn_bus_XXXXXX";
    int fd = mkstemp(name);
    // The open descriptor keeps the file alive without its name, so nothing is left behind even
    // though the process dies in the read below.
    unlink(name);
    if (ftruncate(fd, 4096) != 0)
        std::abort();
    void* map = mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fd, 0);
    if (ftruncate(fd, 0) != 0)
        std::abort();
    std::printf("%d\n", *static_cast<volatile int*>(map));
}

// Uses up the stack, at least 1 KiB a level. The volatile array, read again after the inner call,
// keeps the recursion from being turned into a loop, and the depth limit lies far beyond any usual
// stack.
int Recurse(int depth)
{
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (depth > (1 << 30))
        return frame[0];
    return Recurse(depth + 1) + frame[0];
}

TEST(ExceptionFilterDeath, ReportsRaisedSignalsOnTheAlternateStackAndExitsWithOne)
{
    EXPECT_EXIT((Install(), std::raise(SIGFPE)), ::testing::ExitedWithCode(1),
                "filtered 0xC0000094 on the alternate stack");
    EXPECT_EXIT((Install(), std::raise(SIGILL)), ::testing::ExitedWithCode(1), "filtered 0xC000001D");
    EXPECT_EXIT((Install(), std::abort()), ::testing::ExitedWithCode(1), "filtered 0xC0000025");
}

// Real faults, also where a sanitizer has its own handlers.
TEST(ExceptionFilterDeath, ReportsRealFaults)
{
    EXPECT_EXIT((Install(), ReadProtectedPage()), ::testing::ExitedWithCode(1), "filtered 0xC0000005");
    EXPECT_EXIT((Install(), ReadPastMappedFile()), ::testing::ExitedWithCode(1), "filtered 0xC0000006");
    // With the stack used up, a handler could not run on it, so this case depends on the alternate
    // stack.
    EXPECT_EXIT((Install(), Recurse(0)), ::testing::ExitedWithCode(1),
                "filtered 0xC0000005 on the alternate stack");
}

TEST(ExceptionFilter, NullGivesTheSignalsBackToTheirPreviousHandlers)
{
    struct sigaction before{}, during{}, after{};
    // A null new action only reads the handler in place; the three reads give the state before,
    // during and after.
    sigaction(SIGFPE, nullptr, &before);
    EXPECT_EQ(SetUnhandledExceptionFilter(&PrintingFilter), nullptr);
    sigaction(SIGFPE, nullptr, &during);
    // Each call returns the filter it replaces: null the first time, the printing filter here.
    EXPECT_EQ(SetUnhandledExceptionFilter(nullptr), &PrintingFilter);
    sigaction(SIGFPE, nullptr, &after);
    EXPECT_NE(during.sa_sigaction, before.sa_sigaction);
    EXPECT_EQ(after.sa_sigaction, before.sa_sigaction);
    // The flags that change how the handler runs; the C library adds flags of
    // its own (its restorer) to every handler it installs.
    constexpr int kMeaningful = SA_SIGINFO | SA_ONSTACK | SA_RESTART | SA_NODEFER | SA_RESETHAND;
    EXPECT_EQ(after.sa_flags & kMeaningful, before.sa_flags & kMeaningful);
    // Signal sets have no comparison of their own, so the masks are compared signal by signal.
    for (int signal = 1; signal < NSIG; ++signal)
        EXPECT_EQ(sigismember(&after.sa_mask, signal), sigismember(&before.sa_mask, signal)) << signal;
}

} // namespace
