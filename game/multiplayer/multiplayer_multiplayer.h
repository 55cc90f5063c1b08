#pragma once
// The multiplayer layer's frame side: what the game asks of it every frame
// and every quant. This layer is local, with one peer: it grants every
// millisecond asked for, applies the user actions issued between quants at
// the start of the next quant (on the synced generator, in issue order) and
// keeps each quant's checksum, the shape a lockstep session fills later.
//
//     if (!Game::Multiplayer::Initialized()) ...
//     const int ms = Game::Multiplayer::Update(frameMs, frameSeconds);   // what may run now
//     Game::Multiplayer::UpdateInQuant();                               // on each scene quant
//     Game::Multiplayer::QuantChecksum();                               // that quant's
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace xIo {
class eStream;
}

namespace Game::Multiplayer {

class GameOptionsFactory;

// Whether session state is started (Init until Done).
GAME_API bool Initialized();
// Tests set it.
GAME_API void SetInitialized(bool initialized);
// Starts the layer: keeps the player's name, the build checksum, the user
// content's resource name and folder, the version text and the options
// factory (owned from now on). Once; a later call only keeps the new values.
GAME_API void Init(const string& playerName, uint32_t buildChecksum, const string& userContentResource,
                   const string& userContentFolder, const string& version, GameOptionsFactory* factory);
// The factory Init kept, or null.
GAME_API GameOptionsFactory* OptionsFactory();
// How often Init was called since the last reset of the counts.
GAME_API int InitCount();
// In a multiplayer game: the console line "<command> is not allowed in a
// multiplayer game" and true, for commands that would change the shared
// game on one machine alone.
GAME_API bool RefusedInMultiplayer(const char* command);
// The local client's id: 1 in a session, 0 outside one.
GAME_API uint32_t MySessionClientID();
// Sends one visual patch name to the other players; recorded here.
GAME_API void SendVisualPatchData(const string& patch);
// The milliseconds the game may advance this frame; below 1: none. Every
// millisecond asked for is granted, unless a test holds the grant. Runs the
// session's pending step (Internal::SessionUpdate) first.
GAME_API int Update(int milliseconds, float frameSeconds);
// Once per scene quant, with the synced generator in force: first the user
// actions queued since the last quant, in issue order; then the quant's
// checksum is kept.
GAME_API void UpdateInQuant();
// The last quant's checksum (the scene's sync checksum folded with the
// synced generator's state); 0 before the first.
GAME_API uint32_t QuantChecksum();
// The user actions waiting for the next quant.
GAME_API size_t QueuedUserActions();
// Ends all session work: the session goes, queued actions are dropped and
// the layer is no longer initialised.
GAME_API void Done();
// Tests: Update answers the grant in place of what is asked; a negative
// grant gives back what is asked again.
GAME_API void SetGrant(int milliseconds);
// How often UpdateInQuant and Done were called since the last reset.
GAME_API int UpdateInQuantCount();
GAME_API int DoneCount();
GAME_API void ResetCounts();

// The names sent, in order; Clear empties the record.
GAME_API const std::vector<string>& SentVisualPatchData();
GAME_API void ClearSentVisualPatchData();

// The options record the layer carries from the host to every client; the
// game derives the record it fills and reads.
class GAME_API GameOptions {
public:
    virtual ~GameOptions();
    // Takes the host's values from the stream.
    virtual void Read(xIo::eStream& stream) = 0;
    // Puts the values in the stream, in the order Read takes them.
    virtual void Write(xIo::eStream& stream) const = 0;
    // Nothing here.
    virtual void Apply() {}
};

// Makes the game's options record for the layer.
class GAME_API GameOptionsFactory {
public:
    virtual ~GameOptionsFactory();
    // A new record; the caller owns it.
    virtual GameOptions* Create() const = 0;
};

}  // namespace Game::Multiplayer
