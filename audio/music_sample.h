#pragma once
// One piece of music known to the music manager: its media file, the
// provider stream that plays it, its channel, its fade, and where it stops
// and resumes while the audio device is down or the window inactive.
#include <cstdint>

#include "audio/audio_api.h"
#include "audio/music_info.h"
#include "audio/provider.h"
#include "base/string.h"
#include "loombase/tag.h"
#include "io/sdl_fwd.h"

namespace xAudio::xMusic {

// A music channel: its tag and volume.
struct eChannel {
    eTag tag;
    float volume = 0.5f;
};

class AUDIO_API eMusicSample {
public:
    explicit eMusicSample(int index) : index(index) {}

    // Takes the media name and opens its stream; false when the file is
    // missing (a warning), not music, or the provider makes no stream.
    bool Open(const string& name);
    // Plays on the channel; a piece already playing keeps its place.
    void Start(eChannel* channel, const eInfo& info);
    // Silences and pauses the stream at once; the stream stays open.
    void Stop();
    // The fade and the end of play, once per application quant.
    void Update();
    // Closes the stream, keeping its place to resume from.
    void Suspend();
    void Resume();
    // Closes the stream and empties the name: the record is free.
    void Clear();
    // fade volume × channel volume, to the stream.
    void ApplyVolume() const;
    // Loop, fade volume, fade speed and position.
    void Store(xIo::xSdl::eWriter& writer) const;

    bool Free() const { return name.empty(); }
    bool Fading() const { return fadeSpeed != 0; }

    int index;
    eChannel* channel = nullptr;
    uint32_t flags = 0;
    eProvider::eStreamHandle stream = 0;
    uint32_t savedPosition = 0;
    bool resumePending = false;
    string name;
    float fadeVolume = 0;
    float fadeSpeed = 0;  // per second: positive fades in
    bool loop = false;
    bool playing = false;

private:
    AUDIO_LOCAL void Finished() const;
    AUDIO_LOCAL void Volume(float v) const;
};

}  // namespace xAudio::xMusic
