#pragma once
// What the safety field keeps of each writer joined to it, so that its
// update reads one flat array and the grids: an emitter's kingdom, radius
// and power as last read, and its owner, whose place is read at each
// update. A receiver is handed the update's event in its turn instead.
#include <cstdint>

#include "game/ai/ai_safety_field.h"
#include "game/ai/ai_safety_source.h"

namespace xEntity {
class eEntity;
}

namespace Game {

struct SafetyField::Source {
    enum State : uint8_t {
        // To be read from the emitter at the next update.
        kUnread,
        // Read: writes power, or what GetEmissionPower gives (an owner with
        // a level: the level and the classes are asked each time).
        kRead,
        kReadLevelled,
    };

    const xEntity::eEntity* owner = nullptr;
    KingdomDescriptor kingdom;
    float radius = 0.0f;
    float power = 0.0f;
    State state = kUnread;
    // Null once the writer left during an update: the slot goes after it.
    SafetySourceLink* link = nullptr;
    // One of the two.
    SafetyEmitter* emitter = nullptr;
    ::eEventable* receiver = nullptr;
};

}  // namespace Game
