// The sound manager's handles and records.
#include "audio/sound_manager.h"

namespace xAudio::xSound {

eSample* eManager::Sample(eHandle handle)
{
    if (!handle.IsValid() || handle.Slot() >= samples_.size())
        return nullptr;
    eSample& sample = samples_[handle.Slot()];
    return sample.handle == handle ? &sample : nullptr;
}

void eManager::Free(eHandle handle)
{
    if (eSample* sample = Sample(handle))
        Free(*sample);
}

void eManager::Stop(eHandle handle)
{
    eSample* sample = Sample(handle);
    if (sample == nullptr)
        return;
    StopSample(*sample);
    sample->state &= ~(eSample::SF_STARTED | eSample::SF_LOOPED | eSample::SF_PENDING);
    sample->requestedVolume = 0;
}

void eManager::Free(eSample& sample)
{
    if (!sample.Allocated())
        return;
    freeSlots_.push_back(sample.handle.Slot());
    sample.state &= ~eSample::SF_ALLOCATED;
    StopSample(sample);
    sample.handle = eHandle();
    sample.Clear();
    sample.entry = nullptr;
}

eHandle eManager::AllocateSample()
{
    uint16_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.front();
        freeSlots_.pop_front();
    } else {
        // Slots are 16 bits, and slot 0xFFFF with serial 0xFFFF would be the
        // invalid handle: past 0xFFFF records nothing more is allocated.
        if (samples_.size() >= maxRecords)
            return eHandle();
        slot = static_cast<uint16_t>(samples_.size());
        samples_.emplace_back();
    }
    const eHandle handle(slot, serial_++);
    eSample& sample = samples_[slot];
    sample.state |= eSample::SF_ALLOCATED;
    sample.handle = handle;
    return handle;
}

void eManager::StopSample(eSample& sample)
{
    // The buffer's stop: the voice ends and goes back where it came from.
    sample.Stop();
}

}  // namespace xAudio::xSound
