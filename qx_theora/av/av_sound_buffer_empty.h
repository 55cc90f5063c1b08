#pragma once
// A sound buffer without a device: a millisecond clock that runs while it
// plays and takes sound only as fast as it would be heard. A track without
// sound, or without a sound device, keeps its time by it.
//
//     av::SoundBufferEmpty clock(44100, 2);
//     clock.play();
//     double seconds = double(clock.played()) / clock.rate();   // rate() is 1000
#include <cstdint>

#include "qx_theora/av/av_sound_buffer.h"

namespace av {

class SoundBufferEmpty final : public SoundBuffer {
public:
    // Stands for sound of rate frames a second of channels 16-bit samples
    // (0 for none: then every add is taken and counts nothing).
    SoundBufferEmpty(uint32_t rate, uint32_t channels) : _bytesPerSecond(2 * channels * rate) {}

    void stop() override;
    void play() override;
    // Taken once the clock has reached what was written before.
    bool add(const void* data, uint32_t bytes) override;
    void setPosition(int64_t position) override;
    int64_t played() override;
    int64_t written() override { return int64_t(_written); }
    uint32_t rate() override { return 1000; }
    void setVolume(int32_t) override {}
    void fadeOutAndStop() override { stop(); }
    bool isPlaying() override { return _running; }

private:
    int64_t _played = 0;    // milliseconds of the runs before this one
    uint64_t _start = 0;    // the clock's milliseconds when this run began
    bool _running = false;
    double _written = 0;    // milliseconds of sound taken
    uint32_t _bytesPerSecond;
};

} // namespace av
