// WAV files played as a stream: the whole image read once (bounded), then
// its PCM handed out as 16-bit frames.
#include <algorithm>
#include <vector>

#include "platform/internal/sound_codecs.h"

namespace xPlatform::xInternal {

namespace {

// A music file beyond this is refused rather than read whole.
constexpr int64_t kLargestImage = int64_t(256) << 20;

// wave_.samples points into image_, so image_ must not be resized once ReadWave has filled wave_.
class eWaveDecoder final : public eSoundDecoder {
public:
    bool Load(eByteSource& source)
    {
        const int64_t size = source.Size();
        // The size is checked before the resize, so a refused file costs no memory.
        if (size <= 0 || size > kLargestImage || !source.Seek(0))
            return false;
        image_.resize(size_t(size));
        if (source.Read(image_.data(), image_.size()) != image_.size() || !ReadWave(image_.data(), image_.size(), &wave_))
            return false;
        format_ = wave_.format;
        // format_ tells callers what Read gives out, while wave_.format keeps the file's own width
        // for choosing the conversion and counting bytes.
        format_.bits = 16;
        return true;
    }

    size_t Read(int16_t* frames, size_t count) override
    {
        const size_t channels = size_t(format_.channels);
        // frame_ stays at or below wave_.frames, which keeps this subtraction from wrapping; at
        // the end n is 0.
        const size_t n = std::min(count, size_t(wave_.frames) - frame_);
        const size_t samples = n * channels;
        const size_t first = frame_ * channels;
        if (wave_.format.bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0
            // and 255 becomes 32512.
            for (size_t i = 0; i < samples; ++i)
                frames[i] = static_cast<int16_t>((int(wave_.samples[first + i]) - 128) << 8);
        } else {
            for (size_t i = 0; i < samples; ++i) {
                // Put together byte by byte, so neither alignment nor the machine's byte order
                // matters: 0x34, 0x12 gives 0x1234.
                const uint8_t* p = wave_.samples + 2 * (first + i);
                frames[i] = static_cast<int16_t>(p[0] | p[1] << 8);
            }
        }
        frame_ += n;
        return n;
    }

    bool Rewind() override
    {
        frame_ = 0;
        return true;
    }

    bool SeekBytes(int64_t offset) override
    {
        const int64_t head = wave_.samples - image_.data();
        const int64_t frameBytes = wave_.format.FrameBytes();
        // With 44 bytes before the samples and 4-byte frames, offset 1047 gives frame 250, which
        // ByteOffset reports as 1044. Offsets inside the header give frame 0, and those past the
        // end stop at the last frame's end.
        const int64_t frame = std::max<int64_t>(0, offset - head) / frameBytes;
        frame_ = size_t(std::min<int64_t>(frame, wave_.frames));
        return true;
    }

    int64_t ByteOffset() override
    {
        return (wave_.samples - image_.data()) + int64_t(frame_) * wave_.format.FrameBytes();
    }

private:
    std::vector<uint8_t> image_;
    eWave wave_;
    size_t frame_ = 0;
};

}  // namespace

std::unique_ptr<eSoundDecoder> OpenWaveDecoder(std::unique_ptr<eByteSource> source)
{
    auto decoder = std::make_unique<eWaveDecoder>();
    // Load reads everything it needs, so the source can be destroyed on return.
    if (!decoder->Load(*source))
        return nullptr;
    return decoder;
}

}  // namespace xPlatform::xInternal
