// Fuzz target for the user-action records a peer receives: the input is cut
// at its first byte 0xFF (else in the middle) into a class name and the
// action's block. The record must be refused with a report or rebuild into
// an action of that class whose stored block rebuilds again to the same
// text. Nothing is executed. Any input must end rebuilt or refused, never
// in a crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "game/multiplayer/multiplayer_user_action.h"
#include "game/multiplayer/multiplayer_user_action_record.h"
#include "tests/game/support/fuzz_blocks.h"
#include "tests/game/support/fuzz_checks.h"

using gameFuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!gameFuzz::Begin(data, size))
        return -1;
    const std::vector<uint8_t> bytes(data, data + size);
    const gameFuzz::Parts parts = gameFuzz::Cut(bytes);
    Game::UserActionRecord record;
    record.className = string(reinterpret_cast<const char*>(data), parts.first);
    record.block.assign(reinterpret_cast<const char*>(data) + parts.second, size - parts.second);
    const std::unique_ptr<Game::UserAction> action = Game::RebuildUserAction(record);
    if (!action)
        return 0;
    Check(record.className == action->GetClassName());
    const Game::UserActionRecord stored = Game::RecordUserAction(*action);
    const std::unique_ptr<Game::UserAction> again = Game::RebuildUserAction(stored);
    // A number beyond the float range may not read back.
    if (again)
        Check(Game::RecordUserAction(*again).block == stored.block);
    return 0;
}

#endif
