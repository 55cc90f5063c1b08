// The provider over the headless sound output.
#include "audio/provider_output.h"

#include <vector>

#include "io/stream.h"

namespace xAudio {

// The open check comes first, so the output is not asked for its name while closed.
const char* eProviderOutput::AdapterName() { return output_.IsOpen() ? output_.AdapterName().c_str() : nullptr; }

void eProviderOutput::EnumSpeakerTypes(strings& layouts) { layouts.push_back("stereo"); }

bool eProviderOutput::Init(void*, const char* speakers, int bits, int frequency)
{
    return output_.Open(speakers, bits, frequency);
}

void eProviderOutput::SetListenerOrientation(const Vec3& face, const Vec3& up)
{
    // The output keeps one flat listener array: indices 0 to 2 hold the position, 3 to 5 the face
    // and 6 to 8 the up vector. For example, up.y is values[4] and lands in listener[7].
    const float values[6] = {face.x, face.y, face.z, up.x, up.y, up.z};
    for (int i = 0; i < 6; ++i)
        output_.listener[3 + i] = values[i];
}

void eProviderOutput::SetListenerPosition(const Vec3& position)
{
    output_.listener[0] = position.x;
    output_.listener[1] = position.y;
    output_.listener[2] = position.z;
}

bool eProviderOutput::LoadWav(eSoundData data, xIo::eStream& stream)
{
    const int size = stream.Left();
    // Zero or less fails here, before the cast to size_t, where -1 would become an enormous
    // allocation.
    if (size <= 0)
        return false;
    // LoadWave takes one contiguous block, so the rest of the stream is gathered in memory first,
    // whatever chunk size it was opened with.
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    stream.Read(bytes.data(), size);
    return output_.LoadWave(data, bytes.data(), bytes.size());
}

void eProviderOutput::SetSampleVolume(eSampleHandle sample, float left, float right)
{
    output_.SetVoiceVolume(sample, left, right);
}

void eProviderOutput::SetSampleDistances(eSampleHandle sample, float minDistance, float maxDistance)
{
    output_.SetVoiceDistances(sample, minDistance, maxDistance);
}

void eProviderOutput::SetSample3DPosition(eSampleHandle sample, const Vec3& position)
{
    output_.SetVoicePosition(sample, position.x, position.y, position.z);
}

void eProviderOutput::SetStreamVolume(eStreamHandle stream, float left, float right)
{
    output_.SetStreamVolume(stream, left, right);
}

}  // namespace xAudio
