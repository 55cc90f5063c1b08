// A track's life and controls: play, pause, the clock, the draws.
#include "platform/clock.h"
#include "qx_theora/av/av_sound_buffer.h"
#include "qx_theora/av/av_sound_manager.h"
#include "qx_theora/av/av_video_buffer.h"
#include "qx_theora/av/av_video_manager.h"
#include "qx_theora/av/internal/av_track.h"

namespace av {

// Runs a track's controls, its clock and its drawing, and takes it apart at the end. The sound
// buffer is the clock: frames played over its rate give seconds, and a picture is decoded when
// that time comes near enough to _nextPictureTime. Decoding happens in render and present, on the
// caller's thread, while the worker feeds the sound. Both sides take the track's lock for that
// work.
ManagerImplPosixData::ManagerImplPosixData() = default;

ManagerImplPosixData::~ManagerImplPosixData()
{
    {
        qx::LockGuard guard(&_lock);
        // A buffer made by the sound manager goes back through it; any other is deleted directly.
        if (_soundFromManager && soundManager() != nullptr)
            soundManager()->releaseBuffer(_sound);
        else
            delete _sound;
        _sound = nullptr;
        if (_video != nullptr && videoManager() != nullptr)
            videoManager()->deleteVideoBuffer(_video);
        _video = nullptr;
        _state = stateFinished;
        clearDecoders();
        if (_syncReady)
            ogg_sync_clear(&_sync);
        _syncReady = false;
    }
    // Closed last, when the decoders that were fed from it are gone.
    if (_source.close != nullptr)
        _source.close(&_source.userData);
}

void ManagerImplPosixData::clearDecoders()
{
    if (_theora != nullptr)
        th_decode_free(_theora);
    _theora = nullptr;
    if (_theoraSetup != nullptr)
        th_setup_free(_theoraSetup);
    _theoraSetup = nullptr;
    th_info_clear(&_theoraInfo);
    th_comment_clear(&_theoraComment);
    // libvorbis wants the block cleared before the decoder state, and the info last, since the
    // others refer to it.
    if (_vorbisReady) {
        vorbis_block_clear(&_vorbisBlock);
        vorbis_dsp_clear(&_vorbis);
    }
    _vorbisReady = false;
    vorbis_comment_clear(&_vorbisComment);
    vorbis_info_clear(&_vorbisInfo);
    // A header count other than 0 marks a stream that has been set up. The counts are zeroed
    // below, so clearing twice does no harm.
    if (_theoraHeaders != 0)
        ogg_stream_clear(&_theoraStream);
    if (_vorbisHeaders != 0)
        ogg_stream_clear(&_vorbisStream);
    _theoraHeaders = _vorbisHeaders = 0;
}

void ManagerImplPosixData::resetStreams()
{
    // Drops pages and packets buffered before a seek, which would otherwise be decoded as if they
    // came from the new position.
    ogg_sync_reset(&_sync);
    if (hasTheora())
        ogg_stream_reset(&_theoraStream);
    if (hasVorbis())
        ogg_stream_reset(&_vorbisStream);
}

bool ManagerImplPosixData::play()
{
    qx::LockGuard guard(&_lock);
    // Rewinds a track that has played before; an idle or fresh one simply starts. Without a seek
    // callback a finished track cannot start again, while a paused one goes on from where it
    // stopped.
    if (_state != stateIdle && !_fresh) {
        if (_source.seek != nullptr) {
            // The seek comes first, so that a failure returns with the sound and the decoders
            // untouched.
            if (!_source.seek(&_source.userData, 0))
                return false;
            // The fade has to come before setPosition, which drops the queued sound at once. The
            // clock then reads 0, in step with _nextPictureTime below.
            _sound->fadeOutAndStop();
            _sound->setPosition(0);
            _endOfFile = false;
            resetStreams();
            if (_vorbisReady)
                vorbis_synthesis_restart(&_vorbis);
            _timeOffset = _lastPictureTime;
            _nextPictureTime = 0;
        } else if (_state == stateFinished) {
            return false;
        }
    }
    _fresh = false;
    _sound->play();
    _state = statePlaying;
    return true;
}

// Pause, resume and the volume take the lock too: the worker feeds the
// same sound buffer under it.
bool ManagerImplPosixData::pause()
{
    qx::LockGuard guard(&_lock);
    _state = statePaused;
    _sound->stop();
    return true;
}

bool ManagerImplPosixData::resume()
{
    qx::LockGuard guard(&_lock);
    // These two states need play(), which starts or rewinds the track.
    if (_state == stateFinished || _state == stateIdle)
        return false;
    _state = statePlaying;
    _sound->play();
    return true;
}

void ManagerImplPosixData::setVolume(int32_t percent)
{
    qx::LockGuard guard(&_lock);
    // In picture mode the volume is held at 0, whatever percent is asked for.
    if (hasVorbis())
        _sound->setVolume(_mode == modePicture ? 0 : percent);
}

bool ManagerImplPosixData::frameDue()
{
    if (_state != statePlaying || _theora == nullptr)
        return false;
    const double soundTime = double(_sound->played()) / _sound->rate();
    // At 25 pictures a second one lasts 0.04 s, so a picture due at 1.00 s is decoded once the
    // clock reaches 0.96 s.
    const double pictureDuration = double(_theoraInfo.fps_denominator) / _theoraInfo.fps_numerator;
    return soundTime + pictureDuration >= _nextPictureTime;
}

void ManagerImplPosixData::render(int32_t x, int32_t y, int32_t width, int32_t height)
{
    qx::LockGuard guard(&_lock);
    // Decodes at most one picture a call. When none is due the last one is drawn again, so the
    // host may draw more often than the video changes.
    if (frameDue() && readVideo())
        takePlanes();
    if (hasTheora() && _mode != modeSound && _video != nullptr) {
        upload();
        _video->draw(x, y, width, height);
    }
}

void ManagerImplPosixData::present(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (!hasTheora() || _mode == modeSound) {
        // Without pictures to wait for, the pause keeps a host that calls this in a loop from
        // spinning.
        xPlatform::Sleep(10);
        return;
    }
    bool decoded = false;
    {
        qx::LockGuard guard(&_lock);
        if (frameDue() && readVideo()) {
            takePlanes();
            decoded = true;
        }
    }
    // Unlike render, shows only new pictures: with none decoded it waits a moment and leaves the
    // screen alone.
    if (!decoded) {
        xPlatform::Sleep(1);
        return;
    }
    if (_video != nullptr) {
        upload();
        _video->present(x, y, width, height);
    }
}

bool ManagerImplPosixData::setColorTable(const uint32_t* table)
{
    return _video != nullptr && _video->setColorTable(table);
}

float ManagerImplPosixData::getTime()
{
    qx::LockGuard guard(&_lock);
    if (_sound == nullptr)
        return -1.0f;
    // Both kinds of buffer give seconds: 33075 frames at 22050 are 1.5 s, and so are 1500 ticks of
    // the millisecond clock at 1000.
    return float(double(_sound->played()) / _sound->rate());
}

} // namespace av
