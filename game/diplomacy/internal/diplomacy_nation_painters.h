#pragma once
// The nationalities that a kingdom's new colour reaches, in the order they
// joined (when their entities spawned). A new colour walks this flat list
// once: each kingdom keeps the flat list of the bones its colour goes to,
// made again whenever a member joins or leaves, a fatherland changes, a
// tree anywhere changes or extenders anywhere change.
#include <cstddef>
#include <cstdint>

#include "loombase/tag.h"

namespace Game {
class EntityNationality;
}

namespace Game::Internal {

// A nationality's place in the list; a copy has none, and the place is
// given up when the slot goes.
class NationPainterSlot {
public:
    static constexpr size_t kNone = SIZE_MAX;

    NationPainterSlot() = default;
    NationPainterSlot(const NationPainterSlot&) {}
    NationPainterSlot& operator=(const NationPainterSlot&) { return *this; }
    ~NationPainterSlot();

    bool Joined() const { return index != kNone; }

    size_t index = kNone;
};

// Appends the nationality unless it has joined already.
void JoinNationPainters(EntityNationality& nationality, NationPainterSlot& slot);
// A listed nationality's fatherland changed: the kingdoms' lists are made
// again on their next colour.
void NationPaintersChanged();
// Every listed nationality whose fatherland is the kingdom takes the
// colour, in the order of the list; those that join meanwhile are not
// reached, those that leave meanwhile are passed over.
void PaintKingdomColour(const eTag& kingdom, uint32_t color);

}  // namespace Game::Internal
