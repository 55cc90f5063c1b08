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
// While a guard lives on a thread, the engine's error channel unwinds that
// thread's read with an OutsideDataError; the handler that was in force is
// made current again when the guard ends, however it ends. On other threads
// errors go to that handler as before. Guards nest.
#include "base/debug.h"
#include "base/string.h"
#include "game/game_api.h"

namespace Game {

// What a fatal engine error raises inside a guard. Not a std::exception: a
// loader's own catch of the standard library's exceptions lets it through
// to the guard.
class GAME_API OutsideDataError {
public:
    OutsideDataError(string place, string message);

    // The data file and line the engine was reading ("\"/set/a.set\", 3"),
    // from its check points; empty when it named none.
    const string& Place() const { return place_; }
    // The engine's message with its source ("SDL: unexpected token (sdl_reader, 625)").
    const string& Message() const { return message_; }

private:
    string place_;
    string message_;
};

class GAME_API OutsideData {
public:
    // Makes the guard's handler current on this thread's behalf.
    OutsideData();
    // Makes the handler in force before the guard current again.
    ~OutsideData();
    OutsideData(const OutsideData&) = delete;
    OutsideData& operator=(const OutsideData&) = delete;

    // Runs read inside a guard: true when it ran to its end; false when the
    // engine raised a fatal error, which is reported at where as
    // "<place or name>: <message>". Other exceptions pass through.
    template <class Read>
    static bool Run(const xDebug::eWhere& where, const char* name, Read&& read)
    {
        try {
            OutsideData guard;
            read();
            return true;
        } catch (const OutsideDataError& error) {
            Report(where, name, error);
            return false;
        }
    }

private:
    // The report Run makes of an error.
    static void Report(const xDebug::eWhere& where, const char* name, const OutsideDataError& error);

    xDebug::eErrorHandler* previous_;
    OutsideData* outer_;
};

} // namespace Game
