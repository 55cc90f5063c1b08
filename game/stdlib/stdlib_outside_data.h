#pragma once
// Reading outside data (settings, tables, documents from mods or half-saved
// files) under the game's own handler: a fatal error that the engine raises
// while a read runs becomes a report on the game's report channel, and the
// read ends; the game goes on.
//
//     constexpr xDebug::eWhere kCargoFile{"AI/Behaviours/CaravanBehaviour", 0};
//     const bool whole = Game::OutsideData::Run(kCargoFile, "/set/caravans.set", [&] {
//         xIo::xSdl::eReader reader(...);
//         ...
//     });
//     // false: "AI/Behaviours/CaravanBehaviour(0) : "/set/caravans.set", 2: SDL: unexpected token (sdl_reader, 625)"
//
// The guard is the engine's (base/outside_read.h); the game's reports go
// to its own report channel in place of the engine's warnings.
#include "base/debug.h"
#include "base/outside_read.h"
#include "base/string.h"
#include "game/game_api.h"

namespace Game {

// What a fatal engine error raises inside a guard (the engine's own guard's
// error: place and message).
using OutsideDataError = xDebug::eOutsideError;

class GAME_API OutsideData {
public:
    OutsideData() = default;
    OutsideData(const OutsideData&) = delete;
    OutsideData& operator=(const OutsideData&) = delete;

    // Runs read inside a guard: true when it ran to its end; false when the
    // engine raised a fatal error, which is reported at where as
    // "<place or name>: <message>". Other exceptions pass through.
    template <class Read>
    static bool Run(const xDebug::eWhere& where, const char* name, Read&& read)
    {
        return xDebug::eOutsideRead::Run(read, [&](const OutsideDataError& error) { Report(where, name, error); });
    }

private:
    // The report Run makes of an error.
    static void Report(const xDebug::eWhere& where, const char* name, const OutsideDataError& error);

    // Makes the guard's handler current for the object's lifetime.
    xDebug::eOutsideRead guard_;
};

} // namespace Game
