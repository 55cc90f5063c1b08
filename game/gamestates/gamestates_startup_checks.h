#pragma once
// The machine and session checks before the game starts, in their order:
// the display's colour depth, a remote session, the system's version, and
// the parental-control access of the user. Each refusal ends the process
// through Debug::FatalError with its text; a check that cannot be answered
// never refuses.
//
//     RunStartupChecks(DefaultStartupChecks(), xPlatform::ExecutablePath());
//
// The questions are a seam of function pointers, so that tests can make each
// check refuse.
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"

struct StartupChecks {
    // Bits per pixel of the current display mode; 0 when there is no display
    // to ask, which passes.
    int (*displayBitsPerPixel)();
    // Whether the program runs in a remote session.
    bool (*remoteSession)();
    // The system's major version; false when it cannot be read or the system
    // is not of the supported family.
    bool (*systemVersion)(uint32_t* major);
    // Asks whether the user may run the program at the path: true when the
    // question was answered, with the answer in *allowed. Asked only on
    // systems of a major version above 5.
    bool (*verifyAccess)(const char* programPath, bool* allowed);
};

// This platform's answers: the desktop's depth when there is a display, never
// a remote session, a supported system of version 6, and no parental control
// to ask (the question is never answered).
GAME_API const StartupChecks& DefaultStartupChecks();

// Runs the checks in order; returns only when none refused.
GAME_API void RunStartupChecks(const StartupChecks& checks, const string& programPath);
