#pragma once
// Numbers are read and written in the C locale whatever the user's locale is.
// Internal to the base library.
#include <locale.h>

// The C locale, created once for the library.
locale_t CLocale();

// Makes the C locale this thread's locale for the lifetime of the object.
class eCLocaleScope {
public:
    eCLocaleScope() : previous_(uselocale(CLocale())) {}
    ~eCLocaleScope() { uselocale(previous_); }
    eCLocaleScope(const eCLocaleScope&) = delete;
    eCLocaleScope& operator=(const eCLocaleScope&) = delete;

private:
    locale_t previous_;
};
