#pragma once
// What the running program knows of itself: the whole path of its
// executable and the command line it was started with.
//
//     std::string exe = xPlatform::ExecutablePath();   // "/opt/game/varnholt"
//     std::string line = xPlatform::CommandLine();     // "varnholt -map test"
#include <string>

#include "platform/platform_api.h"

namespace xPlatform {

// The full path of the executable, however long; empty when the system
// does not tell it.
PLATFORM_API std::string ExecutablePath();

// The program's arguments, the program name first, joined by single
// blanks, the program name quoted when it holds a blank; empty when the
// system does not tell them.
PLATFORM_API std::string CommandLine();

} // namespace xPlatform
