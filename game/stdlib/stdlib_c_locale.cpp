#include "game/stdlib/internal/c_locale.h"

#include <cstdio>

namespace StdLib::Internal {

locale_t CLocale()
{
    // Made on first use and kept for the life of the process.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

int VFormatC(char* buffer, size_t size, const char* format, va_list args)
{
    CLocaleScope scope;
    return std::vsnprintf(buffer, size, format, args);
}

int FormatC(char* buffer, size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int length = VFormatC(buffer, size, format, args);
    va_end(args);
    return length;
}

} // namespace StdLib::Internal
