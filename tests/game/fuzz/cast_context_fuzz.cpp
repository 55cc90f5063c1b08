// Fuzz target for the context of a peer's cast: any input is read as the
// payload of a cast action under the game's outside-data guard, and either
// refused with a report or read into a context whose point is finite, whose
// remote caster is 0 or 1 and which holds at most 256 target ids, none of
// them the id of no object; what it stores reads back to the same text.
// Nothing is cast. Any input must end read or refused, never in a crash, a
// hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/magic/magic_spell_cast_context.h"
#include "tests/game/support/fuzz_blocks.h"
#include "tests/game/support/fuzz_checks.h"

using gameFuzz::Check;

namespace {

bool Valid(const Game::Magic::SpellCastContext& context)
{
    if (!std::isfinite(context.point.x) || !std::isfinite(context.point.y) || !std::isfinite(context.point.z))
        return false;
    if (context.remoteCaster != 0 && context.remoteCaster != 1)
        return false;
    if (context.targetIds.size() > Game::Magic::SpellCastContext::kMaxTargetIds)
        return false;
    for (uint16_t id : context.targetIds)
        if (id == 0xFFFF)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!gameFuzz::Begin(data, size))
        return -1;
    Game::Magic::SpellCastContext context;
    if (!gameFuzz::ReadsAsSaved(data, size, [&](xIo::xSdl::eReader& reader) { context.Load(reader); }))
        return 0;
    Check(Valid(context));
    // The ids are stored from the resolved targets; there is no scene here,
    // so the stored form holds none and must read back as stored.
    context.ResolveTargets();
    const std::string text = gameFuzz::StoredText(context);
    Game::Magic::SpellCastContext again;
    const bool read = gameFuzz::ReadsAsSaved(reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                                             [&](xIo::xSdl::eReader& reader) { again.Load(reader); });
    Check(read && Valid(again) && gameFuzz::StoredText(again) == text);
    return 0;
}

#endif
