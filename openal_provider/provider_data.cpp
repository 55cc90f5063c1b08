// The OpenAL provider's sound data, the records behind its handles, and
// the voices' sources.
#include "io/stream.h"
#include "openal_provider/internal/provider_records.h"
#include "openal_provider/provider_openal.h"

namespace xAudio {

eProvider::eSoundData eProviderOpenAL::CreateSoundData()
{
    if (!device_.IsOpen())
        return 0;
    // The counter also numbers the buffered streams. 0 is the answer without a device.
    const uintptr_t handle = next_++;
    data_[handle] = std::make_unique<xOpenAL::eSoundData>();
    return handle;
}

void eProviderOpenAL::FreeSoundData(eSoundData data)
{
    auto found = data_.find(data);
    if (found == data_.end())
        return;
    // The voices let go of the buffer first, because OpenAL refuses to delete one that is still
    // attached to a source. The voices themselves live on without data.
    for (auto& [handle, sample] : samples_)
        if (sample->data == data) {
            device_.SetBuffer(sample->source, 0);
            sample->data = 0;
        }
    device_.FreeBuffer(found->second->buffer);
    data_.erase(found);
}

bool eProviderOpenAL::LoadWav(eSoundData data, xIo::eStream& stream)
{
    xOpenAL::eSoundData* record = Data(data);
    if (!record)
        return false;
    const int size = stream.Left();
    if (size <= 0)
        return false;
    std::vector<uint8_t> image(static_cast<size_t>(size));
    stream.Read(image.data(), size);
    xPlatform::eWave wave;
    // Up to here the record is untouched, so an unreadable image leaves the sound loaded before in
    // place.
    if (!xPlatform::ReadWave(image.data(), image.size(), &wave))
        return false;
    device_.FreeBuffer(record->buffer);
    record->format = wave.format;
    record->frames = wave.frames;
    record->samples.assign(wave.samples, wave.samples + wave.bytes);
    record->buffer = device_.MakeBuffer(wave.format, record->samples.data(), record->samples.size());
    return record->buffer != 0;
}

uint32_t eProviderOpenAL::SoundDataLength(eSoundData data)
{
    const xOpenAL::eSoundData* record = Data(data);
    return record ? record->frames : 0;
}

// An unknown or already freed handle gives null, which callers must test. The record is held by
// pointer, so its address holds until its entry is erased.
xOpenAL::eSoundData* eProviderOpenAL::Data(eSoundData data)
{
    auto found = data_.find(data);
    return found == data_.end() ? nullptr : found->second.get();
}

xOpenAL::eSample* eProviderOpenAL::Sample(eSampleHandle sample)
{
    auto found = samples_.find(sample);
    return found == samples_.end() ? nullptr : found->second.get();
}

xOpenAL::eStream* eProviderOpenAL::Stream(eStreamHandle stream)
{
    auto found = streams_.find(stream);
    return found == streams_.end() ? nullptr : found->second.get();
}

uint32_t eProviderOpenAL::TakeSource()
{
    // An empty pool answers 0, which GiveSource ignores, so a caller may hand back whatever it
    // got.
    if (freeSources_.empty())
        return 0;
    const uint32_t source = freeSources_.back();
    freeSources_.pop_back();
    return source;
}

void eProviderOpenAL::GiveSource(uint32_t source)
{
    if (source == 0)
        return;
    // Buffer, looping and gain are put back to neutral before the source joins the pool, so that
    // the next voice doesn't inherit them. Anything else set on a source stays and is the next
    // user's to set.
    device_.SetBuffer(source, 0);
    device_.SetLooping(source, false);
    device_.SetGain(source, 1.f);
    freeSources_.push_back(source);
}

}  // namespace xAudio
