#pragma once
// What the running program tells of itself (its process token, executable,
// product name, engine signature and version) and its command line read as
// named options: a dash and a name, then an optional value.
//
//     // varnholt -map test -fast
//     const char* map = xApp::CmdLineArg("map");      // "test"
//     const char* fast = xApp::CmdLineArg("fast");    // "" (given, no value)
//     const char* none = xApp::CmdLineArg("editor");  // null
#include "app/app_api.h"
#include "base/string.h"

namespace xApp {

// The process's token, handed to the application's Run and the windows.
struct eProcessToken;
using HINSTANCE = const eProcessToken*;

// This process's token: the same address for the life of the process.
APP_API HINSTANCE HInstance();
// The whole path of the executable.
APP_API const string& ExecutableName();
// The version of the resources; 0 unless someone sets it.
APP_API int& ResourceVersion();
// The localised "product_name", or an empty text.
APP_API string Product();
// The engine's signature, "Loom".
APP_API const char* Signature();
// "3.114s" and the resource version: "3.114s.0".
APP_API string Version();

// The number of options on the command line.
APP_API int CmdArgCount();
// The value of the first option of exactly that name ("" when it has no
// value); null when there is none.
APP_API const char* CmdLineArg(const char* name);
// The value of the option at the index; out of range, a warning and null.
APP_API const char* CmdLineArg(int index);
// The name of the option at the index; out of range, a warning and null.
APP_API const char* CmdLineArgName(int index);

}  // namespace xApp
