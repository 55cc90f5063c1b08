// A perk's mask from its slots.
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

}  // namespace Game
