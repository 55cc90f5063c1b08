#pragma once
// Numbers are written and read in the C locale, whatever the user's locale
// is: the formatting and scanning of the library run inside this scope.
#include <locale.h>

#include <cstdarg>
#include <cstddef>

namespace StdLib::Internal {

// The C locale, made once for the library.
locale_t CLocale();

// Makes the C locale this thread's locale for the lifetime of the object.
class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

// vsnprintf in the C locale: at most size - 1 characters and a zero; the
// length of the whole text.
int VFormatC(char* buffer, size_t size, const char* format, va_list args);
int FormatC(char* buffer, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));


} // namespace StdLib::Internal
