/*
 * Switches the process-wide LC_NUMERIC to a comma locale, trying an installed one before building
 * its own, and puts the saved name back on destruction.
 */
#include "tests/support/comma_locale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* Name = "de_DE.UTF-8";

bool HasDecimalComma()
{
    return std::strcmp(std::localeconv()->decimal_point, ",") == 0;
}

// A locale built once per process in a temporary folder, removed at exit.
struct eBuiltLocale {
    std::filesystem::path folder;

    eBuiltLocale()
    {
        char pattern[] = "/tmp/varn_locale_XXXXXX";
        if (!mkdtemp(pattern))
            return;
        folder = pattern;
        const std::string command = "localedef -i de_DE -f UTF-8 " + (folder / Name).string() +
                                    " >/dev/null 2>&1";
        // localedef can exit nonzero after mere warnings and still write the locale, so an
        // existing output folder also counts as success; LOCPATH then makes the next setlocale
        // search there.
        if (std::system(command.c_str()) == 0 || std::filesystem::exists(folder / Name))
            setenv("LOCPATH", folder.c_str(), 1);
    }
    ~eBuiltLocale()
    {
        std::error_code ignored;
        if (!folder.empty())
            std::filesystem::remove_all(folder, ignored);
    }
};

} // namespace

eCommaLocale::eCommaLocale()
{
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the returned string.
    saved_ = current ? current : "C";
    if (!std::setlocale(LC_NUMERIC, Name)) {
        static const eBuiltLocale built;
        std::setlocale(LC_NUMERIC, Name);
    }
    // Reads the decimal point now in force, whichever attempt set it.
    active_ = HasDecimalComma();
}

bool eCommaLocale::Required()
{
    const char* ci = std::getenv("CI");
    return ci && std::strcmp(ci, "true") == 0;
}

eCommaLocale::~eCommaLocale()
{
    std::setlocale(LC_NUMERIC, saved_.c_str());
}
