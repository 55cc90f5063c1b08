#pragma once
// A sound buffer on the device's streaming source: a ring of frames in
// memory that the source plays in short segments, queued a little ahead of
// its position. Positions count frames from the last set position; a stretch
// the feeder left unwritten plays as silence.
//
//     av::SoundBufferDevice buffer(device, 22050, 6615, 2);   // 0.3 s of stereo
//     buffer.add(pcm, 4 * 1000);
//     buffer.play();
#include <cstdint>
#include <vector>

#include "qx_theora/av/av_sound_buffer.h"

namespace xPlatform {
class eSoundDevice;
}

namespace av {

class SoundBufferDevice final : public SoundBuffer {
public:
    // A ring of samples frames of channels (1 or 2) 16-bit samples on a
    // source of its own; valid() is false when the device had none.
    SoundBufferDevice(xPlatform::eSoundDevice& device, uint32_t rate, uint32_t samples, uint32_t channels);
    ~SoundBufferDevice() override;
    SoundBufferDevice(const SoundBufferDevice&) = delete;
    SoundBufferDevice& operator=(const SoundBufferDevice&) = delete;

    bool valid() const { return _source != 0; }
    // The ring's length in frames, and the fade's in table entries.
    uint32_t length() const { return _length; }
    uint32_t fadeLength() const { return uint32_t(_fade.size()); }

    void stop() override;
    void play() override;
    bool add(const void* data, uint32_t bytes) override;
    void setPosition(int64_t position) override;
    int64_t played() override;
    int64_t written() override;
    uint32_t rate() override { return _rate; }
    void setVolume(int32_t percent) override;
    void fadeOutAndStop() override;
    bool isPlaying() override { return _running; }

private:
    // Takes back the segments the source played.
    void reclaim();
    // Takes back the segments played and, while playing, queues new ones from the ring.
    void pump();
    // Empties the source's queue; the next segment starts at position.
    void flush(int64_t position);
    // The absolute frame the source has reached.
    int64_t playPosition();
    void fillSegment(int64_t first, uint32_t buffer);

    xPlatform::eSoundDevice& _device;
    uint32_t _source = 0;
    uint32_t _rate;
    uint32_t _channels;
    uint32_t _length;
    uint32_t _segmentFrames;
    std::vector<int16_t> _ring;   // _length frames
    std::vector<int16_t> _segment;  // one segment's frames, reused
    std::vector<uint32_t> _buffers;
    std::vector<uint32_t> _free;  // buffers the source does not hold
    std::vector<uint16_t> _fade;
    uint32_t _fadeIn = 0;        // frames still to fade in
    int64_t _written = 0;        // absolute frames written
    int64_t _origin = 0;
    int64_t _playedBase = 0;     // absolute frame of the queue's start
    int64_t _queuedEnd = 0;      // absolute frame after the last queued segment
    int64_t _lastPlayed = 0;
    bool _running = false;
};

} // namespace av
