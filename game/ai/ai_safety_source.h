#pragma once
// A writer's place in the safety field's order. Safety emitters and fear
// flags join the current scene's field when they are made (an emitter
// again when it is switched on) and leave it when they go or are switched
// off; at each update the field lets its writers write in the order in
// which they joined, reading what it keeps of each rather than the writer.
//
//     link_.Join(this);   // in the emitter's constructor
//     link_.Changed();    // its power changed: the field reads it again
#include <cstddef>

#include "game/game_api.h"

class eEventable;

namespace Game {

class SafetyEmitter;
class SafetyField;

class GAME_API SafetySourceLink {
public:
    SafetySourceLink() = default;
    // A copy has not joined.
    SafetySourceLink(const SafetySourceLink&) {}
    SafetySourceLink& operator=(const SafetySourceLink&) { return *this; }
    ~SafetySourceLink() { Leave(); }

    // Joins the current scene's field, at the end of its order; nothing
    // when joined already or without a field.
    void Join(SafetyEmitter* emitter);
    // The same for a receiver that the field hands its emission event.
    void Join(eEventable* receiver);
    void Leave();
    // What the emitter writes may have changed: the field reads it again at
    // its next update.
    void Changed();
    bool Joined() const { return field_ != nullptr; }

private:
    friend class SafetyField;
    SafetyField* field_ = nullptr;
    size_t index_ = 0;
};

}  // namespace Game
