#pragma once
// The unhandled-exception filter: fatal signals (SIGSEGV, SIGFPE, SIGILL,
// SIGBUS, SIGABRT) reach one process-wide filter function, on an alternate
// signal stack, as the exception code that names the fault.
#include <cstdint>

#include "platform/platform_api.h"

namespace xPlatform {

// Exception codes.
enum eExceptionCode : uint32_t {
    Exception_GuardPage = 0x80000001,
    Exception_DatatypeMisalignment = 0x80000002,
    Exception_Breakpoint = 0x80000003,
    Exception_SingleStep = 0x80000004,
    Exception_AccessViolation = 0xC0000005,
    Exception_InPageError = 0xC0000006,
    Exception_InvalidHandle = 0xC0000008,
    Exception_IllegalInstruction = 0xC000001D,
    Exception_NoncontinuableException = 0xC0000025,
    Exception_InvalidDisposition = 0xC0000026,
    Exception_ArrayBoundsExceeded = 0xC000008C,
    Exception_FltDenormalOperand = 0xC000008D,
    Exception_FltDivideByZero = 0xC000008E,
    Exception_FltInexactResult = 0xC000008F,
    Exception_FltInvalidOperation = 0xC0000090,
    Exception_FltOverflow = 0xC0000091,
    Exception_FltStackCheck = 0xC0000092,
    Exception_FltUnderflow = 0xC0000093,
    Exception_IntDivideByZero = 0xC0000094,
    Exception_IntOverflow = 0xC0000095,
    Exception_PrivInstruction = 0xC0000096,
    Exception_StackOverflow = 0xC00000FD,
};

// The machine state at a fault; the engine only passes it on.
struct eFaultContext;

// Called on the alternate signal stack of the faulting thread. When it
// returns, the process ends with exit code 1.
using eExceptionFilter = void (*)(uint32_t code);

// Installs the filter and returns the one it replaces (null for none). A
// non-null filter takes over the fatal signals from whoever handled them
// before (that includes a sanitizer's handlers) and gives the calling thread
// an alternate signal stack if it has none; null gives the signals back to
// their previous handlers.
PLATFORM_API eExceptionFilter SetUnhandledExceptionFilter(eExceptionFilter filter);

// The exception code of a fatal signal with its si_code.
//   SIGSEGV: access violation.   SIGILL: illegal instruction.
//   SIGFPE: the floating-point fault by si_code, integer overflow, or else
//           integer division by zero.
//   SIGBUS: misaligned data (BUS_ADRALN), or else an in-page error (a mapped
//           page that cannot be read).
//   SIGABRT: a non-continuable exception: the program gave up on itself.
// Any other signal gives 0.
PLATFORM_API uint32_t ExceptionCodeOfSignal(int signal, int code);

} // namespace xPlatform
