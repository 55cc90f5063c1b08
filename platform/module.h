#pragma once
// Modules loaded by path: a shared object mapped into the process, its
// static initialisers run on load, and unmapped again on free. A failed
// load tells why with the codes the engine reports.
//
//     int32_t error = 0;
//     xPlatform::eModuleHandle module = xPlatform::LoadModule("/opt/game/libflowfx.so", &error);
//     if (!module) Report(error);     // moduleNotFound or moduleBadFormat
//     ...
//     xPlatform::FreeModule(module);
#include <cstdint>
#include <string>

#include "platform/platform_api.h"

namespace xPlatform {

struct eModule;
// A loaded module; null for none.
using eModuleHandle = eModule*;

// Why a module did not load.
enum eModuleError : int32_t {
    moduleNotFound = 126,  // no file at the path
    moduleBadFormat = 193, // a file is there, but it is no module that loads here
};

// Loads the module at the path, with every symbol bound at once; null with
// the reason in *error (when error is not null) when it does not load.
PLATFORM_API eModuleHandle LoadModule(const std::string& path, int32_t* error);
// Unloads a module LoadModule gave; null is ignored.
PLATFORM_API void FreeModule(eModuleHandle module);

} // namespace xPlatform
