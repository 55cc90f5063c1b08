#include "game/gamestates/gamestates_startup_checks.h"

#include "game/stdlib/stdlib_debug.h"
#include "platform/display_depth.h"

namespace {

bool NoRemoteSession()
{
    return false;
}

bool SupportedSystem(uint32_t* major)
{
    // Counts as a system that has parental control, so the question is asked.
    *major = 6;
    return true;
}

bool NoParentalControl(const char* programPath, bool* allowed)
{
    // As when the query cannot be made: the flag says no, the answer says
    // that nobody was asked.
    *allowed = false;
    return false;
}

constexpr StartupChecks defaultChecks = {&xPlatform::DesktopBitsPerPixel, &NoRemoteSession, &SupportedSystem,
                                         &NoParentalControl};

} // namespace

const StartupChecks& DefaultStartupChecks()
{
    return defaultChecks;
}

void RunStartupChecks(const StartupChecks& checks, const string& programPath)
{
    const int bits = checks.displayBitsPerPixel();
    if (bits != 0 && bits < 8)
        Debug::FatalError("Current display settings are not supported.\n"
                          "Please setup desktop to at minimum 256-color mode and try again.");
    if (checks.remoteSession())
        Debug::FatalError("You cannot launch this program in a remote session!");
    uint32_t major = 0;
    if (!checks.systemVersion(&major) || major < 5)
        Debug::FatalError("This OS version is not supported!");
    if (major > 5) {
        bool allowed = true;
        if (checks.verifyAccess(programPath.c_str(), &allowed) && !allowed)
            Debug::FatalError("You are not allowed to launch this game!");
    }
}
