#pragma once
// The game's report channel: a check that fails in the game's own code and
// lets the operation go on (an unknown name in data, a limit broken by a
// file) reports here, and the caller goes on. Never the engine's fatal
// error channel, which does not return.
//
//     constexpr xDebug::eWhere kUnknownUnit{"units", 120};
//     Game::ReportError(kUnknownUnit, "Unknown unit " + name);   // "units(120) : Unknown unit ..."
//
// The line goes to the error log and the console; while a sink is set
// (tests), the sink takes it instead.
#include "base/debug.h"
#include "base/string.h"
#include "game/game_api.h"

namespace Game {

class GAME_API IReportSink {
public:
    virtual ~IReportSink();
    // The whole line: "<source>(<line>) : <text>".
    virtual void Report(const string& line) = 0;
};

GAME_API void ReportError(const xDebug::eWhere& where, const char* text);
GAME_API void ReportError(const xDebug::eWhere& where, const string& text);

// Sets the sink (null: the log and the console again); returns the previous
// one.
GAME_API IReportSink* SetReportSink(IReportSink* sink);

} // namespace Game
