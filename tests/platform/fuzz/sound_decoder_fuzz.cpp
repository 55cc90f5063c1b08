// Fuzz target for the music decoders: any bytes taken as an Ogg Vorbis or
// an MP3 file, or fed to the MP3 feed decoder, decode to whole frames of
// the format told or are refused; never read past their end, crash or hang.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/sound_decoder.h"

namespace {

// The input as a file, of exactly its size.
class eBytes final : public xPlatform::eByteSource {
public:
    eBytes(const uint8_t* data, size_t size) : bytes_(data, data + size) {}
    size_t Read(void* to, size_t count) override
    {
        const size_t n = std::min(count, bytes_.size() - at_);
        if (n > 0)
            std::memcpy(to, bytes_.data() + at_, n);
        at_ += n;
        return n;
    }
    bool Seek(int64_t offset) override
    {
        if (offset < 0 || uint64_t(offset) > bytes_.size())
            return false;
        at_ = size_t(offset);
        return true;
    }
    int64_t Tell() const override { return int64_t(at_); }
    int64_t Size() const override { return int64_t(bytes_.size()); }

private:
    std::vector<uint8_t> bytes_;
    size_t at_ = 0;
};

constexpr size_t kFrames = 4096;
constexpr int kMostReads = 64;  // enough for the largest input libFuzzer makes

void Check(const xPlatform::ePcmFormat& format)
{
    if (format.bits != 16 || format.channels < 1 || format.channels > 2 || format.rate <= 0)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<int16_t> frames(kFrames * 2);
    for (const char* type : {".ogg", ".mp3"}) {
        auto decoder = xPlatform::eSoundDecoder::Open(type, std::make_unique<eBytes>(data, size));
        if (!decoder)
            continue;
        Check(decoder->Format());
        for (int i = 0; i < kMostReads && decoder->Read(frames.data(), kFrames) > 0; ++i) {
        }
        decoder->Rewind();
        decoder->SeekBytes(int64_t(size / 2));
        decoder->Read(frames.data(), kFrames);
        if (decoder->ByteOffset() > int64_t(size))
            __builtin_trap();
    }
    auto feeder = xPlatform::eFeedDecoder::Open(".mp3");
    if (feeder && feeder->Feed(data, size)) {
        for (int i = 0; i < kMostReads && feeder->Read(frames.data(), kFrames) > 0; ++i)
            Check(feeder->Format());
    }
    return 0;
}

#endif
