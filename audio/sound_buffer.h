#pragma once
// One playable sound as the provider sees it: shared decoded data, at most
// one voice while it sounds, and the volume, distances and position that
// voice is given. A buffer without a sound file is inert; a positional
// buffer without a voice plays silently and sends what was stored when a
// voice arrives.
//
//     eBuffer b;
//     b.Create("/sound/bell/ring.wav");   // false: no data
//     b.Play(false);
#include <cstdint>

#include "audio/audio_api.h"
#include "audio/provider.h"
#include "base/string.h"
#include "geometry/vec3.h"

namespace xAudio::xSound {

struct AUDIO_API eBuffer {
    // Decoded sound data shared by reference between the buffers of a file.
    struct AUDIO_API eSoundFile {
        explicit eSoundFile(const string& origin) : origin(origin) {}
        eSoundFile(const eSoundFile&) = delete;
        eSoundFile& operator=(const eSoundFile&) = delete;
        virtual ~eSoundFile();

        int32_t references = 1;
        eProvider::eSoundData data = 0;
        // The resource the data was read from, read again by Reload.
        string origin;
    };

    // What a buffer counts for itself in AllocatedBytes.
    static constexpr uint32_t kOwnBytes = 36;

    // Voices reserved for positional sounds; set from the sound manager's
    // Init and then the number actually reserved.
    static int maxBuffers;

    eBuffer() = default;
    // Fields and flags are copied; the sound file's count is not touched.
    eBuffer(const eBuffer&) = default;
    eBuffer& operator=(const eBuffer&) = default;

    // Reads the sound file of the resource; whether the buffer has one now.
    bool Create(const string& name);
    // Shares the source's sound file.
    eBuffer& MakeInstance(const eBuffer* source);
    // Reads the data again from its origin.
    void Reload();
    // Frees the shared data; the sound file stays.
    void Unload();
    // Takes a voice: positional from the pool, ambient from the provider.
    void PrepareMixing();
    // Gives the voice back, as it came.
    void UnprepareMixing();
    void Play(bool loop);
    void Stop();
    // Gives the voice back and lets go of the sound file.
    void Clear();

    // Clamped to 0..1 and sent to a voice.
    void Volume(float v);
    void SetDistances(float minDistance, float maxDistance);
    void Position(const Vec3& p);

    // The flags alone; the sound is not touched.
    void Ambient(bool on) { ambient = on; }
    void Loop(bool on) { loop = on; }
    void Playing(bool on) { playing = on; }
    // Panning, the playback rate and seeking are not offered: no effect.
    void Pan(float) {}
    void Frequency(int) {}
    void Seek(int) {}

    bool Valid() const { return sample != 0; }
    bool Ambient() const { return ambient; }
    bool Loop() const { return loop; }
    bool Playing() const { return playing; }
    // Every buffer counts as a 3D one.
    bool Is3D() const { return true; }
    const Vec3& Position() const { return position; }
    // In samples; 0 without a sound file.
    uint32_t Length() const;
    // The buffer's own 36 bytes and its sound's samples.
    uint32_t AllocatedBytes() const { return kOwnBytes + Length(); }
    bool Mixing() const;
    // The voice's play offset in bytes; 0 without a voice.
    uint32_t MixingPosition() const;
    // The voice's play position in whole milliseconds; 0 without a voice.
    uint32_t MixingPositionMs() const;
    // The flags and the origin, for dumps.
    string Dump() const;

    eProvider::eSampleHandle sample = 0;
    eSoundFile* file = nullptr;
    float volume = 1;
    float minDistance = 1;
    float maxDistance = 0;
    Vec3 position{ZERO_VALUE};
    bool ambient = false;  // not positional
    bool loop = false;
    bool playing = false;
    bool positionPending = false;

private:
    void ApplyVolume() const;
    void ApplyDistances() const;
};

// Fills the voice pool at provider start: maxBuffers voices, four of the
// device's left for ambient sounds.
AUDIO_API void FillVoicePool();
// Gives every pooled voice back to the provider.
AUDIO_API void ReleaseVoicePool();

}  // namespace xAudio::xSound
