#pragma once
// Switches LC_NUMERIC to a locale whose decimal point is a comma for the
// lifetime of the object, building one in a temporary folder when the
// machine has none installed.
#include <string>

class eCommaLocale {
public:
    eCommaLocale();
    ~eCommaLocale();
    eCommaLocale(const eCommaLocale&) = delete;
    eCommaLocale& operator=(const eCommaLocale&) = delete;

    // False when no such locale could be set up.
    bool Active() const { return active_; }
    // Whether a test that needs the locale must fail without it rather than
    // skip: under CI (CI=true), whose setup generates one.
    static bool Required();

private:
    std::string saved_;
    bool active_ = false;
};
