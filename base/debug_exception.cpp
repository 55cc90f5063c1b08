#include <cstdio>

#include "base/check_point.h"
#include "base/console.h"
#include "base/internal/debug_handler.h"
#include "platform/exception_filter.h"

namespace xDebug {
namespace {

struct eExceptionName {
    uint32_t code;
    const char* name;
};

constexpr eExceptionName exceptionNames[] = {
    {xPlatform::Exception_GuardPage, "GUARD_PAGE"},
    {xPlatform::Exception_DatatypeMisalignment, "DATATYPE_MISALIGNMENT"},
    {xPlatform::Exception_Breakpoint, "BREAKPOINT"},
    {xPlatform::Exception_SingleStep, "SINGLE_STEP"},
    {xPlatform::Exception_AccessViolation, "ACCESS_VIOLATION"},
    {xPlatform::Exception_InPageError, "IN_PAGE_ERROR"},
    {xPlatform::Exception_InvalidHandle, "INVALID_HANDLE"},
    {xPlatform::Exception_IllegalInstruction, "ILLEGAL_INSTRUCTION"},
    {xPlatform::Exception_NoncontinuableException, "NONCONTINUABLE_EXCEPTION"},
    {xPlatform::Exception_InvalidDisposition, "INVALID_DISPOSITION"},
    {xPlatform::Exception_ArrayBoundsExceeded, "ARRAY_BOUNDS_EXCEEDED"},
    {xPlatform::Exception_FltDenormalOperand, "FLT_DENORMAL_OPERAND"},
    {xPlatform::Exception_FltDivideByZero, "FLT_DIVIDE_BY_ZERO"},
    {xPlatform::Exception_FltInexactResult, "FLT_INEXACT_RESULT"},
    {xPlatform::Exception_FltInvalidOperation, "FLT_INVALID_OPERATION"},
    {xPlatform::Exception_FltOverflow, "FLT_OVERFLOW"},
    {xPlatform::Exception_FltStackCheck, "FLT_STACK_CHECK"},
    {xPlatform::Exception_FltUnderflow, "FLT_UNDERFLOW"},
    {xPlatform::Exception_IntDivideByZero, "INT_DIVIDE_BY_ZERO"},
    {xPlatform::Exception_IntOverflow, "INT_OVERFLOW"},
    {xPlatform::Exception_PrivInstruction, "PRIV_INSTRUCTION"},
    {xPlatform::Exception_StackOverflow, "STACK_OVERFLOW"},
};

// The name of an exception code; a code outside the table, for which this
// system has no message text, is named by its number.
string ExceptionName(uint32_t code)
{
    for (const eExceptionName& entry : exceptionNames)
        if (entry.code == code)
            return entry.name;
    char number[16];
    std::snprintf(number, sizeof(number), "0x%08X", code);
    return number;
}

} // namespace

eException::~eException() = default;
eEx_Retry::~eEx_Retry() = default;

eEx_Custom::eEx_Custom()
{
    BreakOnException();
}

eEx_Custom::eEx_Custom(const char* text) : message(text)
{
    BreakOnException();
    location = xCheckPoint::eStack::Get().UnwindFile();
}

void eErrorHandler::UnhandledExceptionFilter(uint32_t code)
{
    string name = ExceptionName(code);
    xConsole::eWriter(1) << "============= Unhandled exception ==============" << xConsole::endl
                         << name << xConsole::endl;
    // The process ends here whatever the handler does.
    try {
        CurrentHandler().Error(name + "\n\nSee console.log for details.");
    } catch (...) {
    }
    EndProcess();
}

} // namespace xDebug
