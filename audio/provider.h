#pragma once
// The one seam between the audio library and what produces sound: the
// sound manager, the buffers and the music manager call the current
// provider's operations and never a sound back-end themselves.
//
//     xAudio::eProvider& p = xAudio::Provider();
//     if (const char* adapter = p.AdapterName()) ...   // null: no adapter to show
//     xAudio::SetProvider(&mine);    // null brings the silent provider back
//
// Handles are opaque and pointer-sized; 0 is none or failure. No operation
// throws; release operations ignore 0.
#include <cstdint>
#include <vector>

#include "audio/audio_api.h"
#include "base/string.h"
#include "geometry/vec3.h"

namespace xIo {
class eStream;
}

namespace xAudio {

class AUDIO_API eProvider {
public:
    using eSoundData = uintptr_t;
    using eSampleHandle = uintptr_t;
    using eStreamHandle = uintptr_t;

    eProvider() = default;
    // Copying copies nothing.
    eProvider(const eProvider&) = default;
    eProvider& operator=(const eProvider&) = default;
    virtual ~eProvider();

    // The device.
    // The back-end's last error; empty when none.
    virtual const char* LastError() = 0;
    // Names the open output device and its set-up; null when it cannot.
    virtual const char* AdapterName() = 0;
    // Appends the speaker layouts the back-end supports.
    virtual void EnumSpeakerTypes(strings& layouts) = 0;
    // Opens the device; a null layout is the system's own. True when open.
    virtual bool Init(void* reserved, const char* speakers, int bits, int frequency) = 0;
    virtual void Shutdown() = 0;
    virtual void SetDistanceFactor(float factor) = 0;
    virtual void SetRolloffFactor(float factor) = 0;
    // Voices the device mixes at once; 0 when it does not tell.
    virtual int MaxSamples() = 0;
    virtual void SetListenerOrientation(const Vec3& face, const Vec3& up) = 0;
    virtual void SetListenerPosition(const Vec3& position) = 0;

    // Sound data: a decoded WAV file in memory.
    virtual eSoundData CreateSoundData() = 0;
    virtual void FreeSoundData(eSoundData data) = 0;
    // Reads the whole stream into the record; true when the image is understood.
    virtual bool LoadWav(eSoundData data, xIo::eStream& stream) = 0;
    // In samples; 0 for an empty record.
    virtual uint32_t SoundDataLength(eSoundData data) = 0;

    // Samples: voices that play sound data.
    virtual eSampleHandle AllocSample() = 0;
    virtual void ReleaseSample(eSampleHandle sample) = 0;
    virtual void SetSampleData(eSampleHandle sample, eSoundData data) = 0;
    virtual void StartSample(eSampleHandle sample) = 0;
    // Ends the voice for good.
    virtual void EndSample(eSampleHandle sample) = 0;
    virtual void SetSampleVolume(eSampleHandle sample, float left, float right) = 0;
    virtual void SetSampleLoop(eSampleHandle sample, bool loop) = 0;
    virtual void SetSampleDistances(eSampleHandle sample, float minDistance, float maxDistance) = 0;
    virtual void SetSample3DPosition(eSampleHandle sample, const Vec3& position) = 0;
    virtual bool IsSamplePlaying(eSampleHandle sample) = 0;
    // Play offset in bytes.
    virtual uint32_t SampleOffset(eSampleHandle sample) = 0;
    // Play position in seconds.
    virtual float SampleTime(eSampleHandle sample) = 0;

    // Streams: a fed stream of two buffers, or a file stream of a resource.
    virtual eStreamHandle OpenBufferedStream(const void* first, int count, int bufferSize, const char* type) = 0;
    virtual eStreamHandle OpenStream(const char* name) = 0;
    virtual void CloseStream(eStreamHandle stream) = 0;
    // A fed stream's buffer has played out and may be refilled.
    virtual bool StreamBufferReady(eStreamHandle stream) = 0;
    // The count taken, at most one buffer.
    virtual int FeedStream(eStreamHandle stream, const void* bytes, int count) = 0;
    virtual void StartStream(eStreamHandle stream) = 0;
    virtual void PauseStream(eStreamHandle stream, bool pause) = 0;
    virtual void SetStreamLoop(eStreamHandle stream, bool loop) = 0;
    virtual void SetStreamVolume(eStreamHandle stream, float left, float right) = 0;
    virtual bool IsStreamPlaying(eStreamHandle stream) = 0;
    virtual void SetStreamOffset(eStreamHandle stream, int offset) = 0;
    virtual int StreamOffset(eStreamHandle stream) = 0;
    virtual float StreamTime(eStreamHandle stream) = 0;
};

// Makes the provider current; null makes the silent provider current again.
// The installer keeps the provider alive and uninstalls it before it dies.
AUDIO_API void SetProvider(eProvider* provider);
// The current provider; never fails.
AUDIO_API eProvider& Provider();

}  // namespace xAudio
