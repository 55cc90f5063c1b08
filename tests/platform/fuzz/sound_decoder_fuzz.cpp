// Fuzz target for the music decoders: any bytes taken as an Ogg Vorbis or
// an MP3 file, or fed to the MP3 feed decoder, decode to whole frames of
// the format told or are refused; never read past their end, crash or hang.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound_decoder.h"
#include "tests/support/memory_byte_source.h"

namespace {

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
        auto decoder = xPlatform::eSoundDecoder::Open(type, std::make_unique<xTest::eMemoryBytes>(data, size));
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
