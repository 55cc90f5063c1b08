// The millisecond clock that stands in for a sound buffer.
#include "qx_theora/av/av_sound_buffer_empty.h"

#include "platform/clock.h"

namespace av {

namespace {

// Keeps time in place of a device: played() is the sum of the finished runs plus the current one,
// and add() refuses sound until that time reaches what was taken before.
uint64_t milliseconds() { return xPlatform::TimeStampCounter() / 1000000u; }

} // namespace

void SoundBufferEmpty::stop()
{
    if (!_running)
        return;
    _played += int64_t(milliseconds() - _start);
    _running = false;
}

void SoundBufferEmpty::play()
{
    if (_running)
        return;
    _start = milliseconds();
    _running = true;
}

bool SoundBufferEmpty::add(const void*, uint32_t bytes)
{
    if (double(played()) < _written)
        return false;
    // At 44100 frames of stereo a second is 176400 bytes, so 17640 bytes count as 100 ms. A rate
    // of 0 skips the division.
    if (_bytesPerSecond != 0)
        _written += double(bytes) * 1000.0 / _bytesPerSecond;
    return true;
}

void SoundBufferEmpty::setPosition(int64_t position)
{
    _played = position;
    _written = double(position);
    // Starts the current run afresh, or the time already run would be added to the new position.
    _start = milliseconds();
}

int64_t SoundBufferEmpty::played()
{
    return _running ? _played + int64_t(milliseconds() - _start) : _played;
}

} // namespace av
