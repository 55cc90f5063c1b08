// The local entity ids.
#include "scene/entity/entity_local_ids.h"

#include <cstddef>

namespace xEntity {
namespace {

// Maps ids to slots by their distance below kFirst, so 65534 is slot 0 and 65533 slot 1. Take
// claims the lowest free slot, which reuses freed ids before the flags grow.
size_t Slot(eEntityId id) { return static_cast<size_t>(eLocalIds::kFirst - id.Get()); }

}  // namespace

eEntityId eLocalIds::Take()
{
    size_t slot = 0;
    while (slot < taken_.size() && taken_[slot])
        ++slot;
    if (slot >= kCapacity)
        return eEntityId();
    if (slot == taken_.size())
        taken_.push_back(false);
    taken_[slot] = true;
    ++used_;
    return eEntityId(static_cast<uint16_t>(kFirst - slot));
}

void eLocalIds::Free(eEntityId id)
{
    // Freeing an id twice must not lower the count twice.
    if (!InUse(id))
        return;
    taken_[Slot(id)] = false;
    --used_;
}

// The lowest id that passes is 65534 - 1023 = 64511.
bool eLocalIds::InRange(eEntityId id) { return id.Get() <= kFirst && Slot(id) < kCapacity; }

bool eLocalIds::InUse(eEntityId id) const { return InRange(id) && Slot(id) < taken_.size() && taken_[Slot(id)]; }

}  // namespace xEntity
