#pragma once
// One perk of perks.xml: its name, ten effect slots ("dummy" where the node
// has none), the mask of the slots that hold an effect (slot 0 the top
// bit), its live time and period in seconds (-1: permanent, never again),
// whether entering a building ends it and whether the player's perk list
// hides it.
//
//     std::array<Game::PerkEffect, Game::PerkDescription::kEffects> effects;
//     effects[0].Read(stunNode);
//     Game::PerkDescription stun(eTag("stun"), effects, true, false);
//     stun.mask;                              // 0x80000000
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/game_api.h"
#include "game/magic/magic_perk_effect.h"
#include "loombase/tag.h"

namespace Game {

struct GAME_API PerkDescription {
    static constexpr size_t kEffects = 10;
    // The mask bit of slot i (below kEffects).
    static constexpr uint32_t Bit(size_t slot) { return 0x80000000u >> slot; }

    // The mask from the slots; live time and period -1.
    PerkDescription(const eTag& name, const std::array<PerkEffect, kEffects>& effects, bool isInBuildingTerminated,
                    bool system);

    eTag name;
    std::array<PerkEffect, kEffects> effects;
    uint32_t mask = 0;
    float liveTime = -1.0f;
    float period = -1.0f;
    uint8_t isInBuildingTerminated = 0;
    uint8_t system = 0;
};

// A new fallback perk: the tag "dummy", every slot "dummy" (an empty mask),
// live time and period -1, not ended in buildings, a system perk.
GAME_API std::unique_ptr<PerkDescription> MakeFallbackPerk();
// The fallback perk the perk code keeps for the process, for instances made
// while no perks storage holds its own.
GAME_API const PerkDescription& FallbackPerk();

}  // namespace Game
