#include "platform/exception_filter.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <mutex>

namespace xPlatform {
namespace {

constexpr int fatalSignals[] = {SIGSEGV, SIGFPE, SIGILL, SIGBUS, SIGABRT};
constexpr int fatalCount = sizeof(fatalSignals) / sizeof(fatalSignals[0]);

// Room for formatting a report with sanitizers in place.
constexpr size_t altStackSize = 256 * 1024;

std::atomic<eExceptionFilter> currentFilter{nullptr};
std::mutex installing;
bool installed = false;
struct sigaction previousActions[fatalCount];

void OnFatalSignal(int signal, siginfo_t* info, void*)
{
    eExceptionFilter filter = currentFilter.load();
    if (filter)
        filter(ExceptionCodeOfSignal(signal, info ? info->si_code : 0));
    std::fflush(nullptr);
    ::_exit(1);
}

// A thread keeps the alternate stack it has when it is big enough (a
// sanitizer gives every thread one and unmaps it when the thread ends, so a
// stack of ours put in its place must be mapped memory too).
void EnsureAltStack()
{
    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE) &&
        current.ss_size >= altStackSize)
        return;
    void* memory = ::mmap(nullptr, altStackSize, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return;
    stack_t stack{};
    stack.ss_sp = memory;
    stack.ss_size = altStackSize;
    if (::sigaltstack(&stack, nullptr) != 0)
        ::munmap(memory, altStackSize);
}

void InstallHandlers()
{
    struct sigaction action{};
    action.sa_sigaction = &OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : fatalSignals)
        sigaddset(&action.sa_mask, signal);
    for (int i = 0; i < fatalCount; ++i)
        ::sigaction(fatalSignals[i], &action, installed ? nullptr : &previousActions[i]);
    installed = true;
}

void RestoreHandlers()
{
    if (!installed)
        return;
    for (int i = 0; i < fatalCount; ++i)
        ::sigaction(fatalSignals[i], &previousActions[i], nullptr);
}

} // namespace

eExceptionFilter SetUnhandledExceptionFilter(eExceptionFilter filter)
{
    std::lock_guard lock(installing);
    eExceptionFilter previous = currentFilter.exchange(filter);
    if (filter) {
        EnsureAltStack();
        InstallHandlers();
    } else {
        RestoreHandlers();
    }
    return previous;
}

uint32_t ExceptionCodeOfSignal(int signal, int code)
{
    switch (signal) {
    case SIGSEGV: return Exception_AccessViolation;
    case SIGILL: return Exception_IllegalInstruction;
    case SIGFPE:
        switch (code) {
        case FPE_INTOVF: return Exception_IntOverflow;
        case FPE_FLTDIV: return Exception_FltDivideByZero;
        case FPE_FLTOVF: return Exception_FltOverflow;
        case FPE_FLTUND: return Exception_FltUnderflow;
        case FPE_FLTRES: return Exception_FltInexactResult;
        case FPE_FLTINV: return Exception_FltInvalidOperation;
        case FPE_FLTSUB: return Exception_ArrayBoundsExceeded;
        default: return Exception_IntDivideByZero;
        }
    case SIGBUS:
        return code == BUS_ADRALN ? Exception_DatatypeMisalignment : Exception_InPageError;
    case SIGABRT: return Exception_NoncontinuableException;
    default: return 0;
    }
}

} // namespace xPlatform
