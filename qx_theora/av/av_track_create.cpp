// A track's creation: the streams found from their first pages, their
// headers, the checks of what they describe, and the buffers.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "qx_theora/av/av_sound_buffer_empty.h"
#include "qx_theora/av/av_sound_manager.h"
#include "qx_theora/av/av_video_buffer.h"
#include "qx_theora/av/av_video_manager.h"
#include "qx_theora/av/internal/av_track.h"
#include "qx_theora/qx/qx_log.h"

namespace av {

namespace {

constexpr const char* theoraHeaderError = "Error parsing Theora stream headers; corrupt stream?";
constexpr const char* vorbisHeaderError = "Error parsing Vorbis stream headers; corrupt stream?";
constexpr const char* endOfFileError = "End of file while searching for codec headers.";
constexpr const char* pixelFormatError = "Theora pixel format is not supported; only 4:2:0 is.";
constexpr const char* soundFormatError = "Vorbis stream not supported: 1 or 2 channels at 8000 to 192000 Hz only.";
constexpr const char* pictureSizeError = "Theora picture not supported: above 4096 x 4096 or outside its frame.";
// Picture sides a track accepts: what a texture of the device holds.
constexpr uint32_t largestSide = 4096;

// The result is always false, so a check can log its reason and leave its caller in one statement.
bool fail(const char* text)
{
    qx::logText(qx::logInformation, __FILE_NAME__, __LINE__, "av::ManagerImplPosixData::create", "AV", text);
    return false;
}

} // namespace

// Works in two passes: the first finds at most one Theora and one Vorbis stream, the second feeds
// packets until each stream found has its three headers. A header count of 0 means the stream is
// absent; a file with only one of the two is accepted.
bool ManagerImplPosixData::readHeaders()
{
    // The beginning-of-stream pages name the streams.
    bool sawPage = false;
    for (bool headersDone = false; !headersDone;) {
        char* buffer = ogg_sync_buffer(&_sync, 4096);
        const int32_t bytes = _source.read != nullptr ? _source.read(&_source.userData, buffer, 4096) : 0;
        if (bytes <= 0)
            break;
        // ogg_sync_wrote must not be told of more than the 4096 bytes reserved above, whatever the
        // callback returns.
        ogg_sync_wrote(&_sync, std::min(bytes, 4096));
        bool gotPage = false;
        while (!headersDone && ogg_sync_pageout(&_sync, &_page) > 0) {
            gotPage = sawPage = true;
            // Ogg puts all beginning-of-stream pages before any other, so the first page of
            // another kind shows that every stream is known. It is queued at once, since
            // ogg_sync_pageout will not hand it out again.
            if (!ogg_page_bos(&_page)) {
                queuePage();
                headersDone = true;
                break;
            }
            // A scratch stream under the page's own serial number yields the first packet, which
            // tells the codec. What the Theora parser turns down is offered to the Vorbis one.
            ogg_stream_state test;
            ogg_stream_init(&test, ogg_page_serialno(&_page));
            ogg_stream_pagein(&test, &_page);
            const bool packet = ogg_stream_packetout(&test, &_packet) == 1;
            if (packet && _theoraHeaders == 0 &&
                th_decode_headerin(&_theoraInfo, &_theoraComment, &_theoraSetup, &_packet) > 0) {
                // The copy takes over the buffers that test points to, so test must not be cleared
                // on this path.
                std::memcpy(&_theoraStream, &test, sizeof test);
                _theoraHeaders = 1;
            } else if (packet && _vorbisHeaders == 0 &&
                       vorbis_synthesis_headerin(&_vorbisInfo, &_vorbisComment, &_packet) == 0) {
                std::memcpy(&_vorbisStream, &test, sizeof test);
                _vorbisHeaders = 1;
            } else {
                // A further stream, or one of another kind: not played.
                ogg_stream_clear(&test);
            }
        }
        if (!gotPage && !sawPage)
            return fail(theoraHeaderError);
    }
    if (_theoraHeaders == 0 && _vorbisHeaders == 0)
        return fail(theoraHeaderError);

    // The other two headers of each stream.
    while ((_theoraHeaders != 0 && _theoraHeaders < 3) || (_vorbisHeaders != 0 && _vorbisHeaders < 3)) {
        // Packets are drained until the stream runs dry (0), which calls for another page. A gap
        // in the data (below 0) is an error here, because no header can be left out.
        while (_theoraHeaders != 0 && _theoraHeaders < 3) {
            const int result = ogg_stream_packetout(&_theoraStream, &_packet);
            if (result == 0)
                break;
            if (result < 0 || th_decode_headerin(&_theoraInfo, &_theoraComment, &_theoraSetup, &_packet) <= 0)
                return fail(theoraHeaderError);
            ++_theoraHeaders;
        }
        while (_vorbisHeaders != 0 && _vorbisHeaders < 3) {
            const int result = ogg_stream_packetout(&_vorbisStream, &_packet);
            if (result == 0)
                break;
            if (result < 0 || vorbis_synthesis_headerin(&_vorbisInfo, &_vorbisComment, &_packet) != 0)
                return fail(vorbisHeaderError);
            ++_vorbisHeaders;
        }
        // Tested before more input is fetched: a short file whose last header has just been parsed
        // would otherwise fail below with endOfFileError.
        if ((_theoraHeaders == 0 || _theoraHeaders == 3) && (_vorbisHeaders == 0 || _vorbisHeaders == 3))
            break;
        if (ogg_sync_pageout(&_sync, &_page) > 0)
            queuePage();
        else if (readBlock() == 0)
            return fail(endOfFileError);
    }
    return true;
}

bool ManagerImplPosixData::checkFormats()
{
    if (hasVorbis() && (_vorbisInfo.channels < 1 || _vorbisInfo.channels > 2 || _vorbisInfo.rate < 8000 ||
                        _vorbisInfo.rate > 192000))
        return fail(soundFormatError);
    if (!hasTheora())
        return true;
    const th_info& info = _theoraInfo;
    // The sums are formed in 64 bits because 32-bit fields could wrap: 4294967295 + 2 would become
    // 1 and pass. In a frame 336 wide, a picture of 320 may start at 16 at most. A zero
    // fps_numerator would later be a divisor in skipTo.
    if (info.frame_width == 0 || info.frame_height == 0 || info.frame_width > largestSide ||
        info.frame_height > largestSide || info.pic_width == 0 || info.pic_height == 0 ||
        uint64_t(info.pic_x) + info.pic_width > info.frame_width ||
        uint64_t(info.pic_y) + info.pic_height > info.frame_height || info.fps_numerator == 0 ||
        info.fps_denominator == 0)
        return fail(pictureSizeError);
    // upload halves the picture's offset in both directions for the chroma planes, which fits
    // 4:2:0 alone.
    if (info.pixel_fmt != TH_PF_420)
        return fail(pixelFormatError);
    return true;
}

bool ManagerImplPosixData::create(const TrackSource& source, int32_t mode)
{
    qx::LockGuard guard(&_lock);
    _source = source;
    _endOfFile = false;
    _mode = mode;
    _theoraHeaders = _vorbisHeaders = 0;
    _nextPictureTime = -1.0;
    ogg_sync_init(&_sync);
    _syncReady = true;
    vorbis_info_init(&_vorbisInfo);
    vorbis_comment_init(&_vorbisComment);
    th_comment_init(&_theoraComment);
    th_info_init(&_theoraInfo);
    if (!readHeaders() || !checkFormats())
        return false;

    if (hasTheora()) {
        _theora = th_decode_alloc(&_theoraInfo, _theoraSetup);
        if (_theora == nullptr)
            return fail(theoraHeaderError);
    }
    if (hasVorbis()) {
        // The synthesis state is built from the complete headers, and the block from that state,
        // so the order is fixed. _vorbisReady follows both, as readAudio, getDuration and skipTo
        // test it before they use either.
        vorbis_synthesis_init(&_vorbis, &_vorbisInfo);
        vorbis_block_init(&_vorbis, &_vorbisBlock);
        _vorbisReady = true;
    }
    while (ogg_sync_pageout(&_sync, &_page) > 0)
        queuePage();

    if (SoundManagerDevice* sounds = soundManager(); hasVorbis() && sounds != nullptr) {
        // The second argument is 0.3 seconds' worth of frames: 13230 at 44100 Hz.
        _sound = sounds->createBuffer(uint32_t(_vorbisInfo.rate), uint32_t(std::lround(0.3 * _vorbisInfo.rate)),
                                      uint32_t(_vorbisInfo.channels));
        _soundFromManager = _sound != nullptr;
    }
    // Covers a track without sound, a missing manager and a refused buffer alike, so _sound is not
    // null from here on and seek can call it untested.
    if (_sound == nullptr)
        _sound = hasVorbis() ? new SoundBufferEmpty(uint32_t(_vorbisInfo.rate), uint32_t(_vorbisInfo.channels))
                             : new SoundBufferEmpty(0, 0);
    if (VideoManagerDevice* pictures = videoManager(); hasTheora() && pictures != nullptr)
        _video = pictures->createVideoBuffer(_theoraInfo.frame_width, _theoraInfo.frame_height, _theoraInfo.pic_width,
                                             _theoraInfo.pic_height);

    if (readVideo())
        takePlanes();
    readAudio();
    if (_mode == modePicture)
        _sound->setVolume(0);
    // Set after the first decoding, because on a short file readVideo or readAudio may already
    // have left stateFinished.
    _state = statePaused;
    _fresh = true;
    return true;
}

} // namespace av
