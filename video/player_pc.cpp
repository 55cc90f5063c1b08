#include "video/internal/player_pc.h"

#include <algorithm>

#include "video/internal/codec_file.h"

namespace xVideo {

namespace {

constexpr int videoCapacity = 524288;
constexpr int soundCapacity = 131072;
constexpr int feedBytes = 16384;
// The decoder's statistics: a stream header, nothing output, a picture.
constexpr int typeHeader = -1;
constexpr int typeNothing = 0;
constexpr int maxFlushCalls = 8;

bool SizeTaken(int width, int height)
{
    return width > 0 && height > 0 && width <= xInternal::maxPictureSide && height <= xInternal::maxPictureSide;
}

}  // namespace

void ePlayerPC::Open(const xIo::eName<xIo::eResourceNameTag>& name, int)
{
    // A second Open would keep the first file's stream and open flag over
    // the second file's readers.
    Close();
    source_ = xInternal::OpenAvi(xIo::eName<xIo::eResourceNameTag>(name + ".avi"));
    if (!source_->found)
        return;
    video_.Allocate(videoCapacity);
    audio_.Allocate(soundCapacity);
    codec_ = std::make_unique<xInternal::eXvidCodec>();
    if (!codec_->Load(xInternal::CodecFile()))
        return;
    video_.Fill(*source_->video);
    audio_.Fill(*source_->sound);
    const int used = codec_->Decode(video_.Data(), video_.Available(), nullptr, 0, stats_);
    if (stats_.type != typeHeader || !SizeTaken(stats_.data.vol.width, stats_.data.vol.height))
        return;
    size_ = {stats_.data.vol.width, stats_.data.vol.height};
    picture_.Allocate(size_);
    video_.Advance(std::max(used, 0));
    open_ = true;
    if (audio_.Available() == 0)
        return;
    feedSize_ = feedBytes;
    xAudio::eProvider& provider = xAudio::Provider();
    sound_ = provider.OpenBufferedStream(audio_.Data(), audio_.Available(), feedSize_, ".mp3");
    if (!sound_)
        return;
    // Both of the stream's buffers full before it starts.
    UpdateAudio();
    UpdateAudio();
    provider.StartStream(sound_);
}

void ePlayerPC::Close()
{
    codec_.reset();
    if (sound_)
        xAudio::Provider().CloseStream(sound_);
    sound_ = 0;
    video_.Free();
    audio_.Free();
    picture_.Free();
    source_.reset();
    stats_ = {};
    endOfVideo_ = false;
    frameIndex_ = -1;
    feedSize_ = 0;
    size_ = {};
    open_ = false;
}

void ePlayerPC::UpdateAudio()
{
    if (!sound_)
        return;
    xAudio::eProvider& provider = xAudio::Provider();
    if (!provider.StreamBufferReady(sound_))
        return;
    audio_.Refill(*source_->sound);
    const int count = std::min(feedSize_, audio_.Available());
    provider.FeedStream(sound_, audio_.Data(), count);
    audio_.Advance(count);
}

float ePlayerPC::AudioTime() { return sound_ ? xAudio::Provider().StreamTime(sound_) : 0.0f; }

void ePlayerPC::EndVideo()
{
    video_.Drop();
    endOfVideo_ = true;
}

bool ePlayerPC::SizeChanged() const
{
    return stats_.type == typeHeader && (stats_.data.vol.width != size_.x || stats_.data.vol.height != size_.y);
}

bool ePlayerPC::DecodeData(const eFrameTarget& target)
{
    do {
        const int used =
            codec_->Decode(video_.Data(), video_.Available(), picture_.Output(target), picture_.Pitch(target), stats_);
        // A new picture size: the caller's pixels are not sized for it, nor
        // for what a flush would now give, so the decoder goes at once.
        if (SizeChanged()) {
            EndVideo();
            codec_.reset();
            return false;
        }
        // Nothing used, an error, or more used than there was: the data ends.
        if (used <= 0 || used > video_.Available()) {
            EndVideo();
            return false;
        }
        video_.Advance(used);
    } while (video_.Available() > 1 && stats_.type <= typeNothing);
    // The data ran out before a picture came: what the decoder holds is next.
    if (stats_.type <= typeNothing && source_->video->State() == xInternal::eChunkReader::eFinished) {
        EndVideo();
        return false;
    }
    picture_.CopyTo(target);
    ++frameIndex_;
    return true;
}

bool ePlayerPC::Flush(const eFrameTarget& target)
{
    // The decoder holds at most a picture or two; a few calls give them.
    for (int call = 0; call < maxFlushCalls; ++call) {
        if (codec_->Decode(nullptr, -1, picture_.Output(target), picture_.Pitch(target), stats_) < 0)
            return false;
        if (stats_.type > typeNothing) {
            picture_.CopyTo(target);
            ++frameIndex_;
            return true;
        }
    }
    return false;
}

bool ePlayerPC::DecodeFrame(const eFrameTarget& target, bool)
{
    if (!open_ || !codec_)
        return false;
    if (!endOfVideo_) {
        if (video_.Available() <= 1 && source_->video->State() == xInternal::eChunkReader::eFinished) {
            EndVideo();
        } else {
            video_.Refill(*source_->video);
            if (DecodeData(target))
                return true;
        }
    }
    return codec_ && Flush(target);
}

}  // namespace xVideo
