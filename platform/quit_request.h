#pragma once
// The system's request that the program end: a termination signal (SIGTERM,
// SIGINT, SIGHUP) or the desktop's quit. The request is only marked; the
// main loop takes it at its next frame and ends as its quit event says.
//
//     xPlatform::CatchQuitSignals();          // once, at the process entry
//     if (xPlatform::TakeQuitRequest()) eEvent(16).Send();
#include "platform/platform_api.h"

namespace xPlatform {

// From now on the termination signals mark the request instead of ending
// the process at once.
PLATFORM_API void CatchQuitSignals();
// Marks the request (safe inside a signal handler).
PLATFORM_API void RequestQuit();
// True once for each request made since the last call.
PLATFORM_API bool TakeQuitRequest();
// Whether a request is marked and not taken; leaves it marked.
PLATFORM_API bool QuitRequestPending();

}  // namespace xPlatform
