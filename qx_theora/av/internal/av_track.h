#pragma once
// A track: one Ogg file with at most one Theora and one Vorbis stream,
// read through the host's callbacks, its sound fed to a sound buffer by the
// manager's worker and its pictures decoded when the host draws.
#include <ogg/ogg.h>
#include <theora/theoradec.h>
#include <vorbis/codec.h>

#include <atomic>
#include <cstdint>

#include "qx_theora/av/av_track_source.h"
#include "qx_theora/av/av_video.h"
#include "qx_theora/qx/qx_lock.h"

namespace av {

class SoundBuffer;
class VideoBufferDevice;

class ManagerImplPosixData final : public AVVideo {
public:
    ManagerImplPosixData();
    ~ManagerImplPosixData() override;
    ManagerImplPosixData(const ManagerImplPosixData&) = delete;
    ManagerImplPosixData& operator=(const ManagerImplPosixData&) = delete;

    // Reads the headers, makes the buffers and decodes the first picture
    // and sound; false (with the reason in the log) when the file cannot
    // be played.
    bool create(const TrackSource& source, int32_t mode);

    bool play() override;
    bool pause() override;
    bool resume() override;
    int32_t getState() override { return _state; }
    void setVolume(int32_t percent) override;
    void render(int32_t x, int32_t y, int32_t width, int32_t height) override;
    void present(int32_t x, int32_t y, int32_t width, int32_t height) override;
    bool setColorTable(const uint32_t* table) override;
    double getDuration() override;
    bool seek(double seconds) override;
    float getTime() override;
    bool frameDue() override;

    // The worker's call, about every 10 ms: feeds the sound buffer.
    void update();

    bool hasTheora() const { return _theoraHeaders != 0; }
    bool hasVorbis() const { return _vorbisHeaders != 0; }
    qx::LockRecord& lock() { return _lock; }

private:
    // One 4096-byte read into the sync state, its pages to the streams;
    // the bytes read.
    int32_t readBlock();
    void queuePage();
    bool readHeaders();
    bool checkFormats();
    // Decodes one picture; false at the end of the file.
    bool readVideo();
    void readAudio();
    // Takes the decoder's planes, from the visible picture's corner.
    void takePlanes();
    void upload();
    void resetStreams();
    void clearDecoders();
    double timeAt(int64_t position);
    void skipTo(double target, bool fromStart);

    qx::LockRecord _lock;
    // Read by getState without the lock.
    std::atomic<int32_t> _state{stateIdle};
    ogg_sync_state _sync{};
    ogg_page _page{};
    ogg_stream_state _vorbisStream{};
    ogg_stream_state _theoraStream{};
    th_info _theoraInfo{};
    th_comment _theoraComment{};
    th_setup_info* _theoraSetup = nullptr;
    th_dec_ctx* _theora = nullptr;
    vorbis_info _vorbisInfo{};
    vorbis_comment _vorbisComment{};
    vorbis_dsp_state _vorbis{};
    vorbis_block _vorbisBlock{};
    ogg_packet _packet{};
    TrackSource _source{};
    bool _endOfFile = false;
    bool _fresh = true;
    int32_t _theoraHeaders = 0;
    int32_t _vorbisHeaders = 0;
    bool _syncReady = false;
    bool _vorbisReady = false;
    double _nextPictureTime = -1.0;
    double _timeOffset = 0;
    double _lastPictureTime = 0;
    double _duration = -1.0;
    th_ycbcr_buffer _planes{};
    bool _havePicture = false;
    SoundBuffer* _sound = nullptr;
    bool _soundFromManager = false;
    VideoBufferDevice* _video = nullptr;
    int32_t _mode = modeBoth;
    int16_t _samples[5000 * 2];  // one chunk of converted sound
};

} // namespace av
