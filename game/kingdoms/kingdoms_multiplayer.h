#pragma once
// What the game asks of the outside multiplayer library. This null layer
// stands in for it: no multiplayer game is set up unless a test says so,
// the local client id is 0, and the visual patch names sent are recorded.
//
//     if (!Game::Multiplayer::Initialized()) ...
//     Game::Multiplayer::SendVisualPatchData("red_roofs");
//     const int ms = Game::Multiplayer::Update(frameMs, frameSeconds);   // what may run now
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace xIo {
class eStream;
}

namespace Game::Multiplayer {

// Whether a multiplayer game is set up; false here.
GAME_API bool Initialized();
// Tests set it.
GAME_API void SetInitialized(bool initialized);
// In a multiplayer game: the console line "<command> is not allowed in a
// multiplayer game" and true, for commands that would change the shared
// game on one machine alone.
GAME_API bool RefusedInMultiplayer(const char* command);
// The local player's client id; 0 unless a test sets it.
GAME_API uint32_t MySessionClientID();
// Sends one visual patch name to the other players; recorded here.
GAME_API void SendVisualPatchData(const string& patch);
// The milliseconds the game may advance this frame; below 1: none. Here
// every millisecond asked for is granted, unless a test holds the grant.
GAME_API int Update(int milliseconds, float frameSeconds);
// Once per scene quant; nothing to do here.
GAME_API void UpdateInQuant();
// Ends all session work: the game is no longer a multiplayer one.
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

}  // namespace Game::Multiplayer

namespace Game::Multiplayer {

// The options record the multiplayer library carries from the host to
// every client; the game derives the record it fills and reads.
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

}  // namespace Game::Multiplayer
