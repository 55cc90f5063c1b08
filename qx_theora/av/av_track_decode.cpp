// A track's reading and decoding: blocks of the file, pictures and sound.
#include <algorithm>
#include <cmath>

#include "qx_theora/av/av_sound_buffer.h"
#include "qx_theora/av/av_video_buffer.h"
#include "qx_theora/av/internal/av_track.h"
#include "qx_theora/qx/qx_report.h"

namespace av {

namespace {

constexpr int32_t blockBytes = 4096;
// Frames converted and offered to the sound buffer at a time.
constexpr int32_t soundChunk = 5000;

// A decoding step runs on this thread: one inside another is a fault.
thread_local bool inLock = false;

// Marks the thread as decoding for the length of one readVideo or readAudio call. Both leave by
// several returns, and the destructor clears the mark on each.
class DecodingStep {
public:
    DecodingStep()
    {
        if (inLock)
            QX_REPORT("av::ManagerImplPosixData::decode", "!inLock", "");
        inLock = true;
    }
    ~DecodingStep() { inLock = false; }
    DecodingStep(const DecodingStep&) = delete;
    DecodingStep& operator=(const DecodingStep&) = delete;
};

int16_t toSample(float value)
{
    const long scaled = std::lrint(double(value) * 32767.0);
    return int16_t(std::clamp(scaled, -32768L, 32767L));
}

} // namespace

int32_t ManagerImplPosixData::readBlock()
{
    char* buffer = ogg_sync_buffer(&_sync, blockBytes);
    int32_t bytes = _source.read != nullptr ? _source.read(&_source.userData, buffer, blockBytes) : 0;
    bytes = std::clamp(bytes, 0, blockBytes);
    // Any count below a full block marks the end, not only 0, so the host's read has to fill the
    // block while data remains.
    if (bytes < blockBytes)
        _endOfFile = true;
    ogg_sync_wrote(&_sync, bytes);
    while (ogg_sync_pageout(&_sync, &_page) > 0)
        queuePage();
    return bytes;
}

void ManagerImplPosixData::queuePage()
{
    // Each stream keeps only the pages of its own serial number.
    if (hasTheora())
        ogg_stream_pagein(&_theoraStream, &_page);
    if (hasVorbis())
        ogg_stream_pagein(&_vorbisStream, &_page);
}

// Decodes exactly one picture and sets its times; the planes are fetched separately by takePlanes.
// False means there is no Theora decoder or the stream has ended.
bool ManagerImplPosixData::readVideo()
{
    if (_theora == nullptr)
        return false;
    DecodingStep step;
    for (;;) {
        if (ogg_stream_packetout(&_theoraStream, &_packet) > 0) {
            ogg_int64_t granule = -1;
            if (th_decode_packetin(_theora, &_packet, &granule) < 0)
                continue;  // a broken picture is skipped
            // The stream's own time is kept in _lastPictureTime, while _nextPictureTime is shifted
            // by the offset that seek sets.
            _lastPictureTime = th_granule_time(_theora, granule);
            _nextPictureTime = _lastPictureTime - _timeOffset;
            return true;
        }
        // Looked at only once the stream has no packet left, so pictures queued from the last
        // block are still decoded.
        if (_endOfFile) {
            _state = stateFinished;
            return false;
        }
        readBlock();
    }
}

// Decodes ahead until the sound buffer refuses a chunk or the stream ends, reading the file
// whenever Vorbis runs out of packets.
void ManagerImplPosixData::readAudio()
{
    if (!_vorbisReady || _sound == nullptr)
        return;
    DecodingStep step;
    const int32_t channels = _vorbisInfo.channels;
    if (channels > 2) {
        QX_REPORT("av::ManagerImplPosixData::readAudio", "vi.channels<=2", "");
        return;
    }
    for (;;) {
        float** pcm = nullptr;
        const int32_t frames = vorbis_synthesis_pcmout(&_vorbis, &pcm);
        if (frames > 0) {
            const int32_t count = std::min(frames, soundChunk);
            // Vorbis delivers one float array per channel; the buffer takes them interleaved, so
            // in stereo frame 3 lands in _samples[6] and _samples[7].
            for (int32_t i = 0; i < count; ++i)
                for (int32_t c = 0; c < channels; ++c)
                    _samples[size_t(i) * channels + c] = toSample(pcm[c][i]);
            // The frames are marked as consumed only after add accepts them. After a refusal
            // Vorbis still holds them, and the next call converts and offers the same ones again.
            if (!_sound->add(_samples, uint32_t(count * channels * 2)))
                return;  // full: the rest waits for the next update
            vorbis_synthesis_read(&_vorbis, count);
            continue;
        }
        if (ogg_stream_packetout(&_vorbisStream, &_packet) > 0) {
            if (vorbis_synthesis(&_vorbisBlock, &_packet) == 0)
                vorbis_synthesis_blockin(&_vorbis, &_vorbisBlock);
            continue;
        }
        if (_endOfFile) {
            _state = stateFinished;
            return;
        }
        readBlock();
    }
}

// _planes receives pointers into the decoder's own memory, not a copy, so upload has to run before
// a later packet is decoded over them.
void ManagerImplPosixData::takePlanes()
{
    if (_theora != nullptr && th_decode_ycbcr_out(_theora, _planes) == 0)
        _havePicture = true;
}

void ManagerImplPosixData::upload()
{
    if (_video == nullptr || !_havePicture)
        return;
    // The visible picture's corner goes to the texture's: its frame
    // coordinates then run from 0.
    const th_info& info = _theoraInfo;
    const th_img_plane& y = _planes[0];
    const th_img_plane& u = _planes[1];
    const th_img_plane& v = _planes[2];
    // Chroma has half the resolution each way: with pic_x 16 and pic_y 8 the luma starts at column
    // 16, row 8, and the chroma at column 8, row 4.
    const int32_t cx = int32_t(info.pic_x / 2), cy = int32_t(info.pic_y / 2);
    const Planes planes{y.width - int32_t(info.pic_x),
                        y.height - int32_t(info.pic_y),
                        y.stride,
                        u.width - cx,
                        u.height - cy,
                        u.stride,
                        y.data + ptrdiff_t(info.pic_y) * y.stride + info.pic_x,
                        u.data + ptrdiff_t(cy) * u.stride + cx,
                        v.data + ptrdiff_t(cy) * v.stride + cx};
    _video->upload(planes);
}

void ManagerImplPosixData::update()
{
    qx::LockGuard guard(&_lock);
    if (_state != statePlaying)
        return;
    // readAudio may itself change _state to stateFinished, which is why the state is tested again
    // after it.
    readAudio();
    if (hasVorbis() && _state == stateFinished)
        _sound->stop();
}

} // namespace av
