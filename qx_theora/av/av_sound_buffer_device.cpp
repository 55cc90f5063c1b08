// The streaming sound buffer: its ring, its segments on the source, its fades.
#include "qx_theora/av/av_sound_buffer_device.h"

#include <algorithm>
#include <cstring>

#include "platform/clock.h"
#include "platform/sound_device.h"
#include "qx_theora/av/internal/av_sound_curves.h"
#include "qx_theora/qx/qx_report.h"

namespace av {

namespace {

// Segments queued on the source at a time: each an eighth of the ring, so
// sound written up to about a third of the ring ahead of the play position
// is still heard as written.
constexpr uint32_t queuedSegments = 3;
constexpr uint32_t segmentsInRing = 8;
// Frames an add leaves free beyond the play position.
constexpr int64_t spareFrames = 1024;
// Milliseconds between looks at the play position while a fade plays out.
constexpr uint32_t fadeWaitStep = 10;

} // namespace

SoundBufferDevice::SoundBufferDevice(xPlatform::eSoundDevice& device, uint32_t rate, uint32_t samples,
                                     uint32_t channels)
    : _device(device), _rate(rate), _channels(channels), _length(std::max(samples, 1u)),
      _segmentFrames(std::max(_length / segmentsInRing, 1u)), _ring(size_t(_length) * channels, 0),
      _segment(size_t(_segmentFrames) * channels, 0), _fade(internal::makeFadeTable(rate))
{
    _source = _device.MakeSource();
    if (_source == 0)
        return;
    const xPlatform::ePcmFormat format{int(channels), 16, int(rate)};
    for (uint32_t i = 0; i < queuedSegments; ++i) {
        const uint32_t buffer = _device.MakeBuffer(format, _segment.data(), _segment.size() * sizeof(int16_t));
        if (buffer == 0)
            break;
        _buffers.push_back(buffer);
        _free.push_back(buffer);
    }
}

SoundBufferDevice::~SoundBufferDevice()
{
    if (_source == 0)
        return;
    _device.Stop(_source);
    _device.SetBuffer(_source, 0);
    for (uint32_t buffer : _buffers)
        _device.FreeBuffer(buffer);
    _device.FreeSource(_source);
}

void SoundBufferDevice::fillSegment(int64_t first, uint32_t buffer)
{
    for (uint32_t i = 0; i < _segmentFrames; ++i) {
        const int64_t frame = first + i;
        int16_t* out = &_segment[size_t(i) * _channels];
        if (frame < _written) {
            const int16_t* in = &_ring[size_t(frame % _length) * _channels];
            std::memcpy(out, in, _channels * sizeof(int16_t));
        } else {
            // Nothing was written for this frame: silence, never what the
            // ring held a lap before.
            std::fill(out, out + _channels, int16_t(0));
        }
    }
    const xPlatform::ePcmFormat format{int(_channels), 16, int(_rate)};
    _device.FillBuffer(buffer, format, _segment.data(), _segment.size() * sizeof(int16_t));
}

void SoundBufferDevice::reclaim()
{
    while (const uint32_t buffer = _device.Unqueue(_source)) {
        _playedBase += _segmentFrames;
        _free.push_back(buffer);
    }
}

void SoundBufferDevice::pump()
{
    if (_source == 0)
        return;
    reclaim();
    // A held buffer queues nothing: what is added before it plays is heard.
    if (!_running)
        return;
    while (!_free.empty()) {
        fillSegment(_queuedEnd, _free.back());
        _device.Queue(_source, _free.back());
        _free.pop_back();
        _queuedEnd += _segmentFrames;
    }
    // A source that ran dry before the next pump stopped on its own.
    if (!_device.Playing(_source))
        _device.Play(_source);
}

void SoundBufferDevice::flush(int64_t position)
{
    if (_source != 0) {
        _device.Stop(_source);
        while (const uint32_t buffer = _device.Unqueue(_source))
            _free.push_back(buffer);
    }
    _playedBase = _queuedEnd = _lastPlayed = position;
}

int64_t SoundBufferDevice::playPosition()
{
    if (_source == 0)
        return _lastPlayed;
    reclaim();
    const int64_t position = _playedBase + _device.ByteOffset(_source) / (2 * _channels);
    // The cursor never runs backwards, whatever the source reports between
    // two segments.
    _lastPlayed = std::max(_lastPlayed, position);
    return _lastPlayed;
}

void SoundBufferDevice::stop()
{
    if (!_running)
        return;
    flush(playPosition());
    _running = false;
}

void SoundBufferDevice::play()
{
    _running = true;
    pump();
}

bool SoundBufferDevice::add(const void* data, uint32_t bytes)
{
    const uint32_t sampleSize = 2 * _channels;
    if (bytes % sampleSize != 0) {
        QX_REPORT("av::SoundBufferDevice::add", "addSize%_sampleSize==0", "");
        return false;
    }
    const uint32_t frames = bytes / sampleSize;
    if (_written + frames + spareFrames > playPosition() + _length) {
        // The feeder's offer is the buffer's regular look at its source.
        pump();
        return false;
    }
    const int16_t* in = static_cast<const int16_t*>(data);
    for (uint32_t i = 0; i < frames; ++i) {
        int16_t* out = &_ring[size_t((_written + i) % _length) * _channels];
        std::memcpy(out, in + size_t(i) * _channels, sampleSize);
        if (_fadeIn > 0) {
            // The countdown runs from the table's length to 1: the quietest
            // entry first, unity last.
            internal::scaleFrame(out, _channels, _fade[_fadeIn - 1]);
            --_fadeIn;
        }
    }
    _written += frames;
    pump();
    return true;
}

void SoundBufferDevice::setPosition(int64_t position)
{
    flush(playPosition());
    _running = false;
    _written = _lastPlayed;
    _origin = _written - position;
}

int64_t SoundBufferDevice::played()
{
    pump();
    return playPosition() - _origin;
}

int64_t SoundBufferDevice::written() { return _written - _origin; }

void SoundBufferDevice::setVolume(int32_t percent)
{
    if (_source != 0)
        _device.SetGain(_source, internal::volumeGain(internal::volumeHundredths(percent)));
}

void SoundBufferDevice::fadeOutAndStop()
{
    if (!_running)
        return;
    const int64_t position = playPosition();
    if (_written - position < int64_t(0.05 * _rate)) {
        stop();
        _written = _lastPlayed;
        return;
    }
    // The next 10 ms play as they are, the 40 ms after them fade down, and
    // what was queued beyond is dropped.
    flush(position);
    const int64_t start = position + int64_t(0.01 * _rate);
    for (uint32_t i = 0; i < _fade.size(); ++i)
        internal::scaleFrame(&_ring[size_t((start + i) % _length) * _channels], _channels, _fade[i]);
    _written = start + int64_t(_fade.size());
    _fadeIn = uint32_t(_fade.size());
    pump();
    // Waits no longer than the sound left to play (and one step), so that a
    // device that stopped mixing cannot hold the caller.
    const int64_t limit = (_written - position) * 1000 / std::max(_rate, 1u) + fadeWaitStep;
    for (int64_t waited = 0; playPosition() < _written && waited < limit; waited += fadeWaitStep) {
        xPlatform::Sleep(fadeWaitStep);
        pump();
    }
    stop();
}

} // namespace av
