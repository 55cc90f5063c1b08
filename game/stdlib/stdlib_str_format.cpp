/*
 * Formats printf-style text into long-lived shared buffers and returns a copy as a string. The
 * narrow forms hold one lock from the printing until the copy is made, because the next call
 * overwrites the same buffer.
 */
#include <cstring>
#include <cwchar>
#include <mutex>

#include "game/stdlib/stdlib_grow_char_buffer.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace StrUtils {
namespace {

// The shared buffers start at 2048 characters and keep their largest size.
constexpr int sharedStep = 512;
constexpr int sharedStart = 2048;

template <class Char>
StdLib::GrowCharBuffer<Char>* MakeShared()
{
    auto* buffer = new StdLib::GrowCharBuffer<Char>(sharedStep);
    buffer->GrowTo(sharedStart);
    return buffer;
}

// Never destroyed, so that formatting in another object's destructor at
// exit still works.
StdLib::GrowCharBuffer<char>& NarrowBuffer()
{
    static StdLib::GrowCharBuffer<char>* buffer = MakeShared<char>();
    return *buffer;
}

StdLib::GrowCharBuffer<wchar_t>& WideBuffer()
{
    static StdLib::GrowCharBuffer<wchar_t>* buffer = MakeShared<wchar_t>();
    return *buffer;
}

std::recursive_mutex& NarrowLock()
{
    // The lock is recursive, so a thread that already holds it can take it again without blocking.
    // Like the buffers, it is never destroyed and can still be taken during exit.
    static std::recursive_mutex* lock = new std::recursive_mutex;
    return *lock;
}

// Made while the program is loaded, before any thread can format.
[[maybe_unused]] const bool lockMade = (NarrowLock(), true);

} // namespace

string Format(const char* format, ...)
{
    va_list args;
    // va_start must not be given a reference parameter, which is why format is a pointer here and
    // not a string reference.
    va_start(args, format);
    std::lock_guard<std::recursive_mutex> lock(NarrowLock());
    StdLib::GrowCharBuffer<char>& buffer = NarrowBuffer();
    const int printed = buffer.VPrintf(format, args);
    va_end(args);
    // The returned string is built before the lock is released, since locals are destroyed after
    // the return value is made.
    return string(buffer.Data(), static_cast<size_t>(printed));
}

// The caller that started args also ends it; there is no va_end here.
string FormatV(const char* format, va_list args)
{
    std::lock_guard<std::recursive_mutex> lock(NarrowLock());
    StdLib::GrowCharBuffer<char>& buffer = NarrowBuffer();
    buffer.VPrintf(format, args);
    // The copy ends at the first zero in the buffer, where Format goes by the printed count.
    return string(buffer.Data());
}

string FormatV(const string& format, va_list args)
{
    return FormatV(format.c_str(), args);
}

WideString Format(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    StdLib::GrowCharBuffer<wchar_t>& buffer = WideBuffer();
    const int printed = buffer.VPrintf(format, args);
    va_end(args);
    // The count is in wide characters, not bytes, as the string's constructor expects.
    return WideString(buffer.Data(), static_cast<size_t>(printed));
}

} // namespace StrUtils
