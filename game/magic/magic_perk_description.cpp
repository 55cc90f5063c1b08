// A perk's mask from its slots, and the fallback perk.
#include "game/magic/magic_perk_description.h"

namespace Game {

PerkDescription::PerkDescription(const eTag& name, const std::array<PerkEffect, kEffects>& effects,
                                 bool isInBuildingTerminated, bool system)
    : name(name), effects(effects), isInBuildingTerminated(isInBuildingTerminated), system(system)
{
    for (size_t slot = 0; slot < kEffects; ++slot)
        if (effects[slot].kind != PerkEffect::DummyKind())
            mask |= Bit(slot);
}

std::unique_ptr<PerkDescription> MakeFallbackPerk()
{
    std::array<PerkEffect, PerkDescription::kEffects> effects;
    for (PerkEffect& effect : effects)
        ResetToDummy(effect.kind);
    return std::make_unique<PerkDescription>(PerkEffect::DummyKind(), effects, false, true);
}

const PerkDescription& FallbackPerk()
{
    // Made on first use, after the tag table, so it goes before the table.
    static const std::unique_ptr<PerkDescription> fallback = MakeFallbackPerk();
    return *fallback;
}

}  // namespace Game
