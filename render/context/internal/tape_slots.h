#pragma once
// Internal to the render library: the slots of a layer's tapes are tapes
// only for the draw they were made in. Each slot keeps the count of the
// Begin it was made after (0: none); a Begin moves the count on, so that
// every slot is forgotten at once.
#include <cstdint>

namespace xRender::xInternal {

// No slot made.
template <class Slot>
void ForgetTapes(Slot* slots, uint32_t count)
{
    for (uint32_t k = 0; k < count; ++k)
        slots[k].made = 0;
}

// A draw's Begin: begun moves on; on wrapping round, every slot is
// forgotten, so that none may seem made after this Begin.
template <class Slot>
void BeginTapes(uint32_t& begun, Slot* slots, uint32_t count)
{
    if (++begun != 0)
        return;
    ForgetTapes(slots, count);
    begun = 1;
}

// Among the probes from the first slot on, the one of the key made after
// the last Begin, or null; `free` then the first of them that is free or
// of another Begin, else the first one.
template <class Slot, class Key>
Slot* FindTape(Slot* slots, uint32_t count, uint32_t probes, uint32_t first, uint32_t begun, const Key& key,
               Slot*& free)
{
    free = nullptr;
    for (uint32_t k = 0; k < probes; ++k) {
        Slot& slot = slots[(first + k) % count];
        if (slot.made != begun) {
            if (free == nullptr)
                free = &slot;
        } else if (slot.key == key)
            return &slot;
    }
    if (free == nullptr)
        free = &slots[first % count];
    return nullptr;
}

}  // namespace xRender::xInternal
