#pragma once
// The start of the game's logging, once per process: the output flags, the
// profile folder the log files lie in, the log files, and the first line.
//
//     InitLogsAtStatic logs;     // the entry, once no other copy runs
//     InitLogsAtStatic again;    // nothing more
//
// The entry makes the first one after the single-instance check, never at
// static initialisation: opening the log files keeps the previous run's
// files as ".old", which a second copy must not do to the running one.
#include "game/game_api.h"

class GAME_API InitLogsAtStatic {
public:
    // The first construction in the process sets Debug::g_DebugOutputFlags
    // to 7 and the profile name to "varnholt", opens the log files and
    // writes "Game started" (category "Startup"); later ones do nothing.
    InitLogsAtStatic();
    virtual ~InitLogsAtStatic();
};
