// The OpenAL provider's voices: a source each, 2D beside the listener by
// their balance until a place or distances make them 3D.
#include "openal_provider/internal/provider_records.h"
#include "openal_provider/provider_openal.h"

namespace xAudio {

// Hands out a voice only while a source is free; 0 means none was left. The counter starts at 1
// and is shared with OpenStream, so a voice's handle never equals a file stream's.
eProvider::eSampleHandle eProviderOpenAL::AllocSample()
{
    const uint32_t source = TakeSource();
    if (source == 0)
        return 0;
    auto sample = std::make_unique<xOpenAL::eSample>();
    sample->source = source;
    // The source may have served an earlier voice, so the new record's own levels and place are
    // written over whatever it carried.
    Place(*sample);
    const uintptr_t handle = next_++;
    samples_[handle] = std::move(sample);
    return handle;
}

void eProviderOpenAL::ReleaseSample(eSampleHandle sample)
{
    auto found = samples_.find(sample);
    if (found == samples_.end())
        return;
    // The source number lives in the record, so it is given back before the record is erased.
    GiveSource(found->second->source);
    samples_.erase(found);
}

// An unknown data handle detaches the voice: it stores 0 and gives the source buffer 0, after
// which StartSample does nothing.
void eProviderOpenAL::SetSampleData(eSampleHandle sample, eSoundData data)
{
    xOpenAL::eSample* voice = Sample(sample);
    if (!voice)
        return;
    const xOpenAL::eSoundData* record = Data(data);
    voice->data = record ? data : 0;
    device_.SetBuffer(voice->source, record ? record->buffer : 0);
}

void eProviderOpenAL::StartSample(eSampleHandle sample)
{
    if (xOpenAL::eSample* voice = Sample(sample); voice && voice->data != 0)
        device_.Play(voice->source);
}

void eProviderOpenAL::EndSample(eSampleHandle sample)
{
    if (xOpenAL::eSample* voice = Sample(sample))
        device_.Stop(voice->source);
}

void eProviderOpenAL::SetSampleVolume(eSampleHandle sample, float left, float right)
{
    if (xOpenAL::eSample* voice = Sample(sample)) {
        voice->left = left;
        voice->right = right;
        // A 2D voice with left 0.5 and right 1 gets gain 1 and balance 0.5; a 3D one takes only
        // the gain.
        Place(*voice);
    }
}

void eProviderOpenAL::SetSampleLoop(eSampleHandle sample, bool loop)
{
    if (xOpenAL::eSample* voice = Sample(sample))
        device_.SetLooping(voice->source, loop);
}

void eProviderOpenAL::SetSampleDistances(eSampleHandle sample, float minDistance, float maxDistance)
{
    if (xOpenAL::eSample* voice = Sample(sample)) {
        voice->minDistance = minDistance;
        voice->maxDistance = maxDistance;
        // Place branches on this flag, so it is set first. No setter here clears it: the voice
        // stays 3D until it is released.
        voice->world = true;
        Place(*voice);
    }
}

void eProviderOpenAL::SetSample3DPosition(eSampleHandle sample, const Vec3& position)
{
    if (xOpenAL::eSample* voice = Sample(sample)) {
        voice->position = position;
        voice->world = true;
        Place(*voice);
    }
}

bool eProviderOpenAL::IsSamplePlaying(eSampleHandle sample)
{
    const xOpenAL::eSample* voice = Sample(sample);
    return voice && device_.Playing(voice->source);
}

uint32_t eProviderOpenAL::SampleOffset(eSampleHandle sample)
{
    const xOpenAL::eSample* voice = Sample(sample);
    return voice ? device_.ByteOffset(voice->source) : 0;
}

float eProviderOpenAL::SampleTime(eSampleHandle sample)
{
    const xOpenAL::eSample* voice = Sample(sample);
    return voice ? device_.SecondOffset(voice->source) : 0.f;
}

}  // namespace xAudio
