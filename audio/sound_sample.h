#pragma once
// One sound instance of the sound manager: its buffer (what it plays,
// where, and the voice), the file it plays, and its state.
#include <cstdint>

#include "audio/audio_api.h"
#include "audio/sound_buffer.h"
#include "audio/sound_folder.h"
#include "audio/sound_handle.h"

namespace xAudio::xSound {

struct eSample : eBuffer {
    // State flags.
    enum : uint8_t {
        SF_STARTED = 0x1,    // asked to play
        SF_LOOPED = 0x2,
        SF_PENDING = 0x4,    // waits for a voice
        SF_PAUSED = 0x8,     // stopped by Pause
        SF_ALLOCATED = 0x10, // the slot is in use
    };

    // The folder entry of the file it plays; the entry knows its folder and
    // the folder its description.
    eFileEntry* entry = nullptr;
    // The handle issued for this slot, invalid while the slot is free.
    eHandle handle;
    // The volume asked for, before audibility is applied.
    float requestedVolume = 0;
    uint8_t state = 0;
    // Index into the manager's channel list, -1 before one is chosen.
    int16_t channel = -1;

    bool Started() const { return state & SF_STARTED; }
    bool Looped() const { return state & SF_LOOPED; }
    bool Pending() const { return state & SF_PENDING; }
    bool Paused() const { return state & SF_PAUSED; }
    bool Allocated() const { return state & SF_ALLOCATED; }
    // The description of the folder it plays from; null before Alloc.
    const eFolderInfo* Info() const { return entry ? entry->folder->info.get() : nullptr; }
};

}  // namespace xAudio::xSound
