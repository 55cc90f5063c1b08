#pragma once
// The one player: an AVI source, the codec with its decoder, a fixed
// buffer each for picture and sound data, and the provider's fed stream.
#include <memory>

#include "audio/provider.h"
#include "video/internal/avi_source.h"
#include "video/internal/byte_buffer.h"
#include "video/internal/picture_buffer.h"
#include "video/internal/xvid_codec.h"
#include "video/player.h"

namespace xVideo {

class VIDEO_LOCAL ePlayerPC : public ePlayer {
public:
    ePlayerPC() = default;

    void Open(const xIo::eName<xIo::eResourceNameTag>& name, int unused) override;
    bool IsOpen() override { return open_; }
    void Close() override;
    void UpdateAudio() override;
    bool DecodeFrame(const eFrameTarget& target, bool unused) override;
    void FrameSize(ePoint2Generic<int>& size) override { size = size_; }
    int32_t FrameIndex() override { return frameIndex_; }
    float Fps() override { return source_ ? source_->fps : 0.0f; }
    // 0 while closed, when there is no rate to divide by.
    float Time() override { return Fps() > 0.0f ? float(frameIndex_) / Fps() : 0.0f; }
    float AudioTime() override;

private:
    // The picture data is used up: only pictures inside the decoder remain.
    void EndVideo();
    // Decodes the buffered picture data until a picture comes; false when
    // the data ended first.
    bool DecodeData(const eFrameTarget& target);
    // Delivers the pictures the decoder still holds.
    bool Flush(const eFrameTarget& target);
    // The last decode was a stream header of another picture size.
    bool SizeChanged() const;

    std::unique_ptr<xInternal::eXvidCodec> codec_;
    xvid_dec_stats_t stats_ = {};
    std::unique_ptr<xInternal::eAviSource> source_;
    bool endOfVideo_ = false;
    int32_t frameIndex_ = -1;
    xAudio::eProvider::eStreamHandle sound_ = 0;
    int feedSize_ = 0;
    xInternal::eByteBuffer video_;
    xInternal::eByteBuffer audio_;
    xInternal::ePictureBuffer picture_;
    ePoint2Generic<int> size_;
    bool open_ = false;
};

}  // namespace xVideo
