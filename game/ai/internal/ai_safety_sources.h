#pragma once
// What the safety field keeps of each writer joined to it, so that its
// update reads one flat array and the grids: an emitter's kingdom, radius
// and power as last read, and its owner, whose place is read at each
// update. A receiver is handed the update's event in its turn instead.
// Who the writers are stands apart, in a second array of the same order.
#include <cstdint>

#include "game/ai/ai_safety_field.h"
#include "game/ai/ai_safety_source.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// What the update reads of each writer, in the order of the writers.
struct SafetyField::Source {
    enum State : uint8_t {
        // Left: the slot goes later.
        kEmpty,
        // A receiver: handed the event in its turn.
        kReceiver,
        // An emitter, to be read at the next update.
        kUnread,
        // Read: writes power, or what GetEmissionPower gives (an owner with
        // a level: the level and the classes are asked each time).
        kRead,
        kReadLevelled,
    };

    const xEntity::eEntity* owner = nullptr;
    float radius = 0.0f;
    float power = 0.0f;
    KingdomDescriptor kingdom;
    State state = kEmpty;
};

// Who the writer in the same place of the sources is.
struct SafetyField::Writer {
    SafetySourceLink* link = nullptr;
    // One of the two.
    SafetyEmitter* emitter = nullptr;
    ::eEventable* receiver = nullptr;
};

}  // namespace Game
