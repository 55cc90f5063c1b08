#pragma once
// The sound manager: every short sound of the game as a handle onto a
// sample record. Records are never removed while the manager lives; freed
// slots are reused first in, first out, each time with the next serial,
// so a stale handle is told apart from the sound now in its slot.
//
//     xAudio::xSound::eSample* s = manager.Sample(handle);   // null when stale
//     manager.Stop(handle);                                  // freed by the next Quant
#include <cstdint>
#include <deque>
#include <vector>

#include "audio/audio_api.h"
#include "audio/sound_handle.h"
#include "audio/sound_sample.h"
#include "base/event.h"

namespace xAudio::xSound {

class AUDIO_API eManager : public eEventable {
public:
    eManager() = default;
    eManager(const eManager&) = delete;
    eManager& operator=(const eManager&) = delete;
    ~eManager() override = default;

    // The record of a valid handle; null for an invalid or stale one.
    eSample* Sample(eHandle handle);
    // Frees the sound of a valid handle; nothing for another.
    void Free(eHandle handle);
    // Stops the sound of a valid handle and clears its wish to play, so
    // that the next Quant frees it.
    void Stop(eHandle handle);

    // How many records exist, free ones included.
    size_t SampleCount() const { return samples_.size(); }

protected:
    // Returns the slot of an allocated record: clears it and puts it back
    // in the queue of free slots.
    virtual void Free(eSample& sample);
    // A record for a new sound: a free slot's, or a new one; the handle
    // carries the slot and the serial, which then counts on (wrapping).
    eHandle AllocateSample();
    // Stops the record's sound if it plays.
    static void StopSample(eSample& sample);

private:
    std::vector<eSample> samples_;
    std::deque<uint16_t> freeSlots_;
    uint16_t serial_ = 0;
};

}  // namespace xAudio::xSound
