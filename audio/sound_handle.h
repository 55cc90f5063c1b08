#pragma once
// A sound's handle: the slot of its record in the manager (low 16 bits) and
// the allocation serial (high 16 bits). -1 is no sound; a handle is valid
// while its slot's record holds the same value.
//
//     xAudio::xSound::eHandle h = manager.Alloc(name, 1, position);
//     if (h.IsValid()) ...
#include <cstdint>

#include "audio/audio_api.h"

namespace xAudio::xSound {

struct eHandle {
    uint32_t value = INVALID;

    static constexpr uint32_t INVALID = 0xFFFFFFFFu;

    constexpr eHandle() = default;
    constexpr explicit eHandle(uint32_t value) : value(value) {}
    constexpr eHandle(uint16_t slot, uint16_t serial) : value(uint32_t(serial) << 16 | slot) {}

    constexpr uint16_t Slot() const { return static_cast<uint16_t>(value & 0xFFFF); }
    constexpr uint16_t Serial() const { return static_cast<uint16_t>(value >> 16); }
    constexpr bool IsValid() const { return value != INVALID; }
    constexpr bool operator==(const eHandle&) const = default;
};
static_assert(sizeof(eHandle) == 4);

}  // namespace xAudio::xSound
