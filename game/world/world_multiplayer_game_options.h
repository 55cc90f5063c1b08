#pragma once
// The two numbers the host of a multiplayer game sends every client: the
// start gold of each kingdom and the flag count. They are program-wide; the
// host's values replace them when the options arrive (Read), before the
// kingdoms are loaded. Stored as a 32-bit float then a 32-bit integer,
// little-endian, 8 bytes.
//
//     Game::MultiplayerGameOptions options;
//     options.Write(stream);                               // host
//     options.Read(stream);                                // client
//     kingdom.SetGold(Game::MultiplayerGameOptions::startGold);
#include <cstdint>

#include "base/debug.h"
#include "game/game_api.h"
#include "game/multiplayer/multiplayer_multiplayer.h"

namespace Game {

class GAME_API MultiplayerGameOptions : public Multiplayer::GameOptions {
public:
    static constexpr float kDefaultStartGold = 10000.0f;
    static constexpr int32_t kDefaultFlagCount = 20;
    static constexpr int kBytes = 8;
    static constexpr xDebug::eWhere kBadOptionsWhere{"Game/MultiplayerGameOptions", 1};

    // The host's values. A flag count below 1 (it divides) or a start gold
    // that is not a finite number of at least 0 is reported and that value
    // goes back to its default; a stream of fewer than 8 bytes is reported
    // and read not at all.
    void Read(xIo::eStream& stream) override;
    void Write(xIo::eStream& stream) const override;

    // Both values back to their defaults.
    static void Reset();

    static float startGold;
    static int32_t flagCount;
};

// Makes the game's options record for the multiplayer layer.
class GAME_API MultiplayerGameOptionsFactory : public Multiplayer::GameOptionsFactory {
public:
    // A new MultiplayerGameOptions; the caller owns it.
    Multiplayer::GameOptions* Create() const override { return new MultiplayerGameOptions; }
};

}  // namespace Game
