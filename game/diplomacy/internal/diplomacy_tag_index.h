#pragma once
// The diplomacy's index from a kingdom's tag to its position: the unit AI
// asks for the relation of pairs of entities of any kingdoms, and a scan
// of the held kingdoms that stops at its match is mispredicted nearly
// every time. An open-addressed table of 64 slots keyed by the tag's
// identity holds the first position of each held tag; it is rebuilt on the
// first look-up after the held kingdoms changed.
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/diplomacy/diplomacy_kingdom_descriptor.h"

namespace Game::Internal {

class KingdomTagIndex {
public:
    static constexpr size_t kSlots = 64;

    // The held kingdoms changed: the next look-up rebuilds.
    void Invalidate() { built_ = false; }

    // The first position among the count kingdoms holding the tag, or -1.
    int Find(const eTag& tag, const KingdomDescriptor* kingdoms, size_t count)
    {
        if (!built_)
            Build(kingdoms, count);
        for (size_t slot = Slot(tag);; slot = (slot + 1) % kSlots) {
            const int8_t index = slots_[slot];
            if (index < 0)
                return -1;
            if (kingdoms[size_t(index)].tag == tag)
                return index;
        }
    }

private:
    // A tag's identity is its entry in the tag table.
    static size_t Slot(const eTag& tag)
    {
        const auto identity = reinterpret_cast<uintptr_t>(&tag.str());
        return size_t((uint64_t(identity) * 0x9E3779B97F4A7C15ull) >> 58);
    }

    void Build(const KingdomDescriptor* kingdoms, size_t count)
    {
        slots_.fill(-1);
        // At most 16 kingdoms in 64 slots: a free slot always ends a probe.
        for (size_t index = 0; index < count; ++index) {
            size_t slot = Slot(kingdoms[index].tag);
            while (slots_[slot] >= 0 && kingdoms[size_t(slots_[slot])].tag != kingdoms[index].tag)
                slot = (slot + 1) % kSlots;
            if (slots_[slot] < 0)
                slots_[slot] = int8_t(index);
        }
        built_ = true;
    }

    std::array<int8_t, kSlots> slots_{};
    bool built_ = false;
};

}  // namespace Game::Internal
