// A track's duration and its seek: a search by byte position for a page
// a little before the target, then decoding forward to it.
#include <algorithm>

#include "qx_theora/av/av_sound_buffer.h"
#include "qx_theora/av/av_video_buffer.h"
#include "qx_theora/av/internal/av_track.h"

namespace av {

namespace {

// Four pages of the largest Ogg page size (65307 bytes).
constexpr int64_t tailBytes = 261228;
constexpr int32_t blockBytes = 4096;
// Frames of sound discarded at a time while skipping to the target.
constexpr int32_t skipChunk = 1000;
// Probes of the search; each narrows the window, so this is never reached
// by a well-formed file.
constexpr int maxProbes = 64;

// In Ogg, -1 marks a packet that carries no position, and header packets carry 0; neither tells a
// time.
bool validGranule(ogg_int64_t granule) { return granule != -1 && granule != 0; }

} // namespace

// Reads the file's tail and takes the last position found in either stream. seek calls this with
// _lock already held, so the lock has to be re-entrant. Only a measured duration is cached; after
// a failure the next call tries again.
double ManagerImplPosixData::getDuration()
{
    if (_source.seek == nullptr || _source.tell == nullptr || _source.size == nullptr)
        return -1.0;
    qx::LockGuard guard(&_lock);
    if (_duration >= 0)
        return _duration;
    void** user = &_source.userData;
    const int64_t position = _source.tell(user);
    const int64_t size = _source.size(user);
    if (!_source.seek(user, size >= tailBytes + 1 ? size - tailBytes : 0))
        return -1.0;
    // Local sync and stream states keep this scan away from the pages and packets queued for
    // playback. With the file position put back at the end, decoding goes on where it was.
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    ogg_stream_state theora, vorbis;
    ogg_stream_init(&theora, hasTheora() ? _theoraStream.serialno : 0);
    ogg_stream_init(&vorbis, hasVorbis() ? _vorbisStream.serialno : 0);
    double theoraTime = -1.0, vorbisTime = -1.0;
    for (;;) {
        char* buffer = ogg_sync_buffer(&sync, blockBytes);
        const int32_t bytes = std::clamp(_source.read(user, buffer, blockBytes), 0, blockBytes);
        if (bytes == 0)
            break;
        ogg_sync_wrote(&sync, bytes);
        ogg_page page;
        // Both streams are offered each page, and ogg_stream_pagein refuses one with a foreign
        // serial number. Later positions overwrite earlier ones, so the last one remains.
        while (ogg_sync_pageout(&sync, &page) > 0) {
            ogg_packet packet;
            if (_theora != nullptr && ogg_stream_pagein(&theora, &page) == 0)
                while (ogg_stream_packetout(&theora, &packet) > 0)
                    if (validGranule(packet.granulepos))
                        theoraTime = th_granule_time(_theora, packet.granulepos);
            if (_vorbisReady && ogg_stream_pagein(&vorbis, &page) == 0)
                while (ogg_stream_packetout(&vorbis, &packet) > 0)
                    if (validGranule(packet.granulepos))
                        vorbisTime = vorbis_granule_time(&_vorbis, packet.granulepos);
        }
    }
    ogg_stream_clear(&theora);
    ogg_stream_clear(&vorbis);
    ogg_sync_clear(&sync);
    _source.seek(user, position);
    const double duration = std::max(theoraTime, vorbisTime);
    if (duration >= 0)
        _duration = duration;
    return duration;
}

// Gives the time of the first packet with a valid position at or after the byte position, or -1
// when the seek fails or the data ends first. It uses the track's own streams and may set
// _endOfFile, so seek has to reset both after its search.
double ManagerImplPosixData::timeAt(int64_t position)
{
    if (!_source.seek(&_source.userData, position))
        return -1.0;
    resetStreams();
    for (;;) {
        if (readBlock() == 0)
            return -1.0;
        // Pictures are looked at before the sound of the same block.
        if (hasTheora())
            while (ogg_stream_packetout(&_theoraStream, &_packet) > 0)
                if (validGranule(_packet.granulepos))
                    return th_granule_time(_theora, _packet.granulepos);
        if (hasVorbis())
            while (ogg_stream_packetout(&_vorbisStream, &_packet) > 0)
                if (validGranule(_packet.granulepos))
                    return vorbis_granule_time(&_vorbis, _packet.granulepos);
    }
}

// Decodes both streams from the current file position until each clock reaches the target.
// Pictures are all decoded, since later ones build on earlier ones; sound is decoded and dropped.
// A clock of -1 means the time is not known yet, and nothing counts as reached until it is.
void ManagerImplPosixData::skipTo(double target, bool fromStart)
{
    // Used to advance the clock over packets without a position: 0.04 seconds at 25 pictures a
    // second.
    const double pictureDuration = hasTheora() ? double(_theoraInfo.fps_denominator) / _theoraInfo.fps_numerator : 0;
    // Both clocks start at 0 at the file's start; elsewhere at the first
    // position a packet carries (most carry none).
    double pictureClock = fromStart ? 0.0 : -1.0, soundClock = fromStart ? 0.0 : -1.0;
    bool pictureDone = _theora == nullptr, soundDone = !_vorbisReady;
    while (!pictureDone || !soundDone) {
        bool progressed = false;
        if (!pictureDone && ogg_stream_packetout(&_theoraStream, &_packet) > 0) {
            progressed = true;
            ogg_int64_t granule = -1;
            // Packets that are no pictures (the headers again, at the
            // start) move no clock.
            const bool decoded = th_decode_packetin(_theora, &_packet, &granule) >= 0;
            if (decoded && validGranule(_packet.granulepos))
                pictureClock = th_granule_time(_theora, _packet.granulepos);
            else if (decoded && pictureClock >= 0)
                pictureClock += pictureDuration;
            if (decoded && pictureClock >= 0) {
                _lastPictureTime = pictureClock;
                _nextPictureTime = pictureClock - _timeOffset;
                // Taken for every picture, so that if the stream ends before the target the last
                // one decoded can still be shown.
                takePlanes();
                pictureDone = pictureClock >= target;
            }
        }
        if (!soundDone) {
            float** pcm = nullptr;
            const int32_t frames = vorbis_synthesis_pcmout(&_vorbis, &pcm);
            // The frames at the target are left inside Vorbis, where readAudio finds them first.
            if (frames > 0 && soundClock >= target) {
                soundDone = true;
            } else if (frames > 0) {
                progressed = true;
                // Small chunks bound the overshoot: 1000 frames at 44100 Hz are about 0.023
                // seconds, so a clock of 49.99 with target 50 stops near 50.013.
                const int32_t count = std::min(frames, skipChunk);
                vorbis_synthesis_read(&_vorbis, count);
                if (soundClock >= 0)
                    soundClock += double(count) / _vorbisInfo.rate;
            } else if (ogg_stream_packetout(&_vorbisStream, &_packet) > 0) {
                progressed = true;
                if (vorbis_synthesis(&_vorbisBlock, &_packet) == 0)
                    vorbis_synthesis_blockin(&_vorbis, &_vorbisBlock);
                if (validGranule(_packet.granulepos)) {
                    // The packet's position is the end of its sound.
                    const int32_t pending = vorbis_synthesis_pcmout(&_vorbis, nullptr);
                    soundClock = vorbis_granule_time(&_vorbis, _packet.granulepos) - double(pending) / _vorbisInfo.rate;
                }
            }
        }
        // More of the file is read only when neither stream could move on with what is queued.
        if (progressed || (pictureDone && soundDone))
            continue;
        if (_endOfFile) {
            _state = stateFinished;
            return;
        }
        readBlock();
    }
}

bool ManagerImplPosixData::seek(double target)
{
    if (_source.seek == nullptr || _source.tell == nullptr || _source.size == nullptr) {
        _state = stateIdle;
        return false;
    }
    qx::LockGuard guard(&_lock);
    _sound->fadeOutAndStop();
    if (_state == stateFinished)
        _state = statePaused;
    const double duration = getDuration();
    // An unknown duration of -1 fails here for every target, and the negated form also turns away
    // a target that is not a number.
    if (!(target >= 0 && target < duration)) {
        _state = stateIdle;
        return false;
    }
    double tLow = 0, tHigh = duration;
    int64_t low = 0, high = _source.size(&_source.userData);
    // The search wants a start between 6 and 3 seconds before the target: for 50 these are 44 and
    // 47. Below 6 seconds aim becomes 0, so the first probe reads from the start of the file.
    const double aim = std::max(0.0, target - 6), accept = std::max(0.0, target - 3);
    for (int probe = 0; probe < maxProbes && tHigh > tLow; ++probe) {
        // Interpolates as if bytes and time ran evenly. For aim 44 in 100 seconds and 10000000
        // bytes, the first probe is at 4400000. If that gives 48, high moves there, and 44 / 48 =
        // 0.917 is held to 0.9, so the next is at 3960000. The clamp makes each later probe cut
        // off a real part of the window.
        double ratio = (aim - tLow) / (tHigh - tLow);
        if (probe > 0)
            ratio = std::clamp(ratio, 0.1, 0.9);
        const int64_t position = low + int64_t(ratio * double(high - low));
        const double t = timeAt(position);
        if (t < 0) {
            _state = stateIdle;
            return false;
        }
        // A time equal to a bound cannot narrow the window any further, so the search settles for
        // the present low.
        if (t == tLow || t == tHigh || t == 0)
            break;
        if (t < accept) {
            low = position;
            tLow = t;
        } else {
            high = position;
            tHigh = t;
        }
        if (aim <= tLow && tLow <= accept)
            break;
    }
    // The probes may have run into the end of the file and left pages of their last position
    // queued. Both are cleared, and Vorbis forgets its old overlap, before the file moves to low.
    _endOfFile = false;
    resetStreams();
    if (_vorbisReady)
        vorbis_synthesis_restart(&_vorbis);
    if (!_source.seek(&_source.userData, low)) {
        _state = stateIdle;
        return false;
    }
    // Comes before skipTo, which may set stateFinished itself; that result has to survive.
    if (_state == stateFinished || _state == stateIdle)
        _state = statePaused;
    skipTo(target, low == 0);
    upload();
    _sound->setPosition(int64_t(target * _sound->rate()));
    _fresh = false;
    // Maps stream time to the clock: if the picture reached lies at 50.02 for target 50, the
    // offset is 0.02, and readVideo later turns 50.06 into 50.04.
    _timeOffset = _lastPictureTime - target;
    _nextPictureTime = target;
    // The sound was stopped at the top, so a track that was playing has to start it again.
    if (_state == statePlaying)
        _sound->play();
    return true;
}

} // namespace av
