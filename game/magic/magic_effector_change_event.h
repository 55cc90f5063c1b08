#pragma once
// The events an effector's parameters send their target on a change, and
// their payload: the difference (a ratio for the frequency factor, the new
// value for movement) and, for dps and defence, the combat kind.
//
//     if (event == Game::EffectorChangeEvent::kDps) {
//         const auto* change = static_cast<const Game::EffectorChangeEvent*>(event.Data());
//         dps[change->index] += change->value;
//     }
#include <cstdint>

#include "base/event.h"
#include "game/game_api.h"

namespace Game {

struct GAME_API EffectorChangeEvent : eEventData {
    static constexpr uint32_t kStrength = 7000211;
    static constexpr uint32_t kAgility = 7000215;
    static constexpr uint32_t kIntellect = 7000219;
    static constexpr uint32_t kStamina = 7000223;
    static constexpr uint32_t kMaxHealth = 7000227;
    static constexpr uint32_t kMaxMana = 7000231;
    static constexpr uint32_t kMovement = 7000235;
    static constexpr uint32_t kDps = 7000240;
    static constexpr uint32_t kDefence = 7000245;
    static constexpr uint32_t kFrequencyFactor = 7000249;

    EffectorChangeEvent(float change, int32_t kind) : value(change), index(kind) {}
    ~EffectorChangeEvent() override;

    float value;
    // The combat kind of a dps or defence change, else 0.
    int32_t index;
};

// One change as a run of them carries it: an EffectorChangeEvent's id,
// payload and combat kind.
struct EffectorChange {
    uint32_t event;
    float value;
    int32_t index;
};

}  // namespace Game
