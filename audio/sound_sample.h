#pragma once
// One sound instance of the sound manager: what it plays, where, and its
// state.
#include <cstdint>

#include "audio/audio_api.h"
#include "audio/sound_handle.h"
#include "geometry/vec3.h"

namespace xAudio::xSound {

struct eSample {
    // State flags.
    enum : uint8_t {
        SF_STARTED = 0x1,    // asked to play
        SF_LOOPED = 0x2,
        SF_PENDING = 0x4,    // waits for a voice
        SF_PAUSED = 0x8,     // stopped by Pause
        SF_ALLOCATED = 0x10, // the slot is in use
    };

    // The buffer's own flags.
    bool ambient = false;  // not positional
    bool loop = false;
    bool playing = false;
    Vec3 position{ZERO_VALUE};
    float volume = 1;
    float minDistance = 1;
    float maxDistance = 0;

    // The handle issued for this slot, invalid while the slot is free.
    eHandle handle;
    // The volume asked for, before audibility is applied.
    float requestedVolume = 0;
    uint8_t state = 0;
    // Index into the manager's channel list, -1 before one is chosen.
    int16_t channel = -1;

    bool Started() const { return state & SF_STARTED; }
    bool Looped() const { return state & SF_LOOPED; }
    bool Allocated() const { return state & SF_ALLOCATED; }
};

}  // namespace xAudio::xSound
