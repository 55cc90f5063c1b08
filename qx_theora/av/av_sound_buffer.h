#pragma once
// The sound a track plays into: a ring of 16-bit frames fed ahead of the
// play position, with a clock counted in frames. Two kinds serve it: the
// device's streaming source (av_sound_buffer_device.h) and a millisecond
// clock standing in for one (av_sound_buffer_empty.h).
//
//     av::SoundBuffer* sound = av::soundManager()->createBuffer(22050, 6615, 2);
//     if (sound->add(pcm, bytes))   // false: no room yet, offer it again later
//         sound->play();
//     double seconds = double(sound->played()) / sound->rate();
#include <cstdint>

namespace av {

class SoundBuffer {
public:
    virtual ~SoundBuffer() = default;
    // Holds the play position where it is.
    virtual void stop() = 0;
    // Plays on from the play position.
    virtual void play() = 0;
    // Appends whole frames; false (nothing taken) while they do not fit.
    virtual bool add(const void* data, uint32_t bytes) = 0;
    // Drops what is queued; both positions then report position.
    virtual void setPosition(int64_t position) = 0;
    // Frames played, and frames written, since the last set position.
    virtual int64_t played() = 0;
    virtual int64_t written() = 0;
    // Frames a second of the counts above.
    virtual uint32_t rate() = 0;
    // Percent, 0 to 100 (clamped).
    virtual void setVolume(int32_t percent) = 0;
    // Fades the queued sound out, waits for it, then stops.
    virtual void fadeOutAndStop() = 0;
    virtual bool isPlaying() = 0;
};

} // namespace av
