// Fuzz target for the world's records from saves and from the host of a
// multiplayer game: the input is read as a player's block, an order's and
// an order info's block and as each of the kingdom settings' three user
// actions, each stored again and read back to the same text;
// its first 8 bytes as the multiplayer options, which must end with a flag
// count of at least 1 and a finite start gold of at least 0; and the whole
// input as a kingdom's explored map both ways, which either reads (and then
// every block counter equals its explored cells and the bits store back as
// read) or leaves the map as it was. Any input must end read or in an error
// on the error channel, never in a crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/global_module.h"
#include "game/diplomacy/diplomacy_flag_order.h"
#include "game/diplomacy/diplomacy_kingdom_user_actions.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/world/world_multiplayer_game_options.h"
#include "game/world/world_player.h"
#include "game/world/world_vh_fogmap.h"
#include "io/buffer_stream.h"
#include "tests/game/support/fuzz_blocks.h"
#include "tests/game/support/fogmap_checks.h"
#include "tests/game/support/fuzz_checks.h"
#include "tests/support/fuzz_input.h"

using gameFuzz::Check;
using gameFuzz::RoundTrip;

namespace {

void Options(const uint8_t* data, size_t size)
{
    Game::MultiplayerGameOptions options;
    xIo::eBufferStream stream(data, int(size < 8 ? size : 8));
    options.Read(stream);
    Check(Game::MultiplayerGameOptions::flagCount >= 1);
    Check(std::isfinite(Game::MultiplayerGameOptions::startGold) && Game::MultiplayerGameOptions::startGold >= 0.0f);
    Game::MultiplayerGameOptions::Reset();
}

void Map(const uint8_t* data, size_t size, bool highestBitFirst)
{
    Game::VhFogmap map(0.0f, 0.0f, 512.0f, 512.0f);
    map.RevealDisc(100.0f, 100.0f, 3.0f);
    xIo::eBufferStream stream(data, int(size));
    if (!map.LoadBits(stream, highestBitFirst)) {
        Check(map.IsExplored(100.0f, 100.0f));
        return;
    }
    gameFuzz::CheckCounts(map);
    if (highestBitFirst) {
        xIo::eMemoryStream stored(Game::VhFogmap::kStoredBytes, 256);
        map.StoreBits(stored);
        Check(std::memcmp(stored.Buffer(), data, Game::VhFogmap::kStoredBytes) == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!gameFuzz::Begin(data, size))
        return -1;
    RoundTrip<Game::Player>(data, size);
    RoundTrip<Game::Flags::Order>(data, size);
    RoundTrip<Game::Flags::OrderInfo>(data, size);
    RoundTrip<Game::ChangeFlagDefCostUserAction>(data, size);
    RoundTrip<Game::ChangeMinDutyMoneyUserAction>(data, size);
    RoundTrip<Game::ChangeMinCollectMoneyUserAction>(data, size);
    Options(data, size);
    Map(data, size, true);
    Map(data, size, false);
    return 0;
}

#endif
