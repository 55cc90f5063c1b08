#pragma once
// One copy of the game per user: the first copy holds a lock named after the
// product and the user's home folder until it ends; a second copy of the same
// user finds it held and gives way.
//
//     if (!CheckSingleInstance(InstanceLockName(std::getenv("HOME")))) {
//         ShowAnotherCopyRunning();
//         return 0;
//     }
#include "base/string.h"
#include "game/game_api.h"

// The fixed part of the lock's name: product, "mutex" and the product's GUID.
GAME_API extern const char* const instanceLockBase;

// The base name followed by the last component of the home folder (nothing
// for a null or empty home): two users of a machine each run a copy.
GAME_API string InstanceLockName(const char* home);
// Takes the lock of the name and keeps it until the process ends; false when
// another process holds it. A later call in the same process keeps the first
// lock and answers true.
GAME_API bool CheckSingleInstance(const string& name);
// Tells the user, captioned with the product's name and the stop icon, that
// another copy runs. It goes only to the message box, never to the log files,
// which are the running copy's.
GAME_API void ShowAnotherCopyRunning();
