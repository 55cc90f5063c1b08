#pragma once
// The program's start after the single-instance check: the current folder,
// the machine checks, the plug-in modules, the logs, the profile path, the
// main thread's processor, the scene progress display, and then the
// application's main loop. Once the loop returns the modules are freed, the
// last loaded first.
//
//     return AppRun(xApp::HInstance(), &TheApplication);
//
// Every refusal and a standard exception out of the application end the
// process through Debug::FatalError with their text.
#include "app/app_info.h"
#include "app/application.h"
#include "base/string.h"
#include "game/game_api.h"
#include "game/gamestates/gamestates_modules.h"
#include "game/gamestates/gamestates_startup_checks.h"

// Gives the application to run (made on first use).
using ApplicationGetter = xApp::eApplication& (*)();

// What AppRun asks and loads with; tests give their own.
struct AppRunSeam {
    const StartupChecks* checks;
    const ModuleLoader* loader;
    const char* moduleList;
};

// This platform's checks, the platform's loader and g_moduleList.
GAME_API AppRunSeam DefaultAppRunSeam();

// The user's profile folder, stored during the start.
GAME_API extern string g_profilePath;

// The program's folder: the executable's path cut before its last '/'.
GAME_API string ProgramFolder();

// Runs the start and the main loop of the application the getter gives;
// 0 after a normal end.
GAME_API int AppRun(xApp::HINSTANCE instance, ApplicationGetter application,
                    const AppRunSeam& seam = DefaultAppRunSeam());
