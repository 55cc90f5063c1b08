#include "game/stdlib/stdlib_grow_char_buffer.h"

#include <cstdio>
#include <cstring>
#include <cwchar>

#include "game/stdlib/internal/c_locale.h"
#include "game/stdlib/stdlib_debug.h"

namespace StdLib {
namespace {

// The length of the whole text (vsnprintf's answer), or -1 when the buffer
// was too small and the length is not told (the wide form).
int FormatInto(char* buffer, int size, const char* format, va_list args)
{
    return std::vsnprintf(buffer, static_cast<size_t>(size), format, args);
}

int FormatInto(wchar_t* buffer, int size, const wchar_t* format, va_list args)
{
    return std::vswprintf(buffer, static_cast<size_t>(size), format, args);
}

size_t Length(const char* text) { return std::strlen(text); }
size_t Length(const wchar_t* text) { return std::wcslen(text); }

// A wide text that fails to format at this size (an encoding error) is
// given up rather than grown without end.
constexpr int maxWideSize = 0x10000 * 4;

} // namespace

template <class Char>
void GrowCharBuffer<Char>::GrowTo(int size)
{
    if (size <= Size())
        return;
    const int steps = (size + step_ - 1) / step_;
    characters_.resize(static_cast<size_t>(steps) * static_cast<size_t>(step_), Char(0));
    characters_.back() = 0;
}

template <class Char>
int GrowCharBuffer<Char>::VPrintf(const Char* format, va_list args)
{
    if (!format || !format[0]) {
        GrowTo(1);
        characters_[0] = 0;
        return 0;
    }
    Internal::CLocaleScope locale;
    GrowTo(step_);
    int printedChars;
    for (;;) {
        va_list copy;
        va_copy(copy, args);
        printedChars = FormatInto(Data(), Size(), format, copy);
        va_end(copy);
        if (printedChars >= 0 && printedChars < Size())
            break;
        if (printedChars >= 0) {
            // The text's length is known: one growth makes room for it.
            GrowTo(printedChars + 1);
        } else if (Size() >= maxWideSize) {
            characters_[0] = 0;
            printedChars = static_cast<int>(Length(Data()));
            break;
        } else {
            GrowTo(Size() + step_);
        }
    }
    Assert(printedChars < 0xFFFF);
    return printedChars;
}

template <class Char>
int GrowCharBuffer<Char>::Printf(const Char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int printedChars = VPrintf(format, args);
    va_end(args);
    return printedChars;
}

template class GrowCharBuffer<char>;
template class GrowCharBuffer<wchar_t>;

} // namespace StdLib
