// Fuzz target for sound files: any bytes must be taken as a WAV image with
// its length or refused, never read past their end, crash or hang; both by
// the headless output and by the reader the OpenAL provider loads with.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sound_output.h"
#include "platform/sound_wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xPlatform::eSoundOutput output;
    output.Open(nullptr, 16, 44100);
    // A copy of exactly the input's size, so that a read past it is seen.
    const std::vector<uint8_t> bytes(data, data + size);
    const xPlatform::eSoundOutput::eHandle sound = output.CreateData();
    if (!output.LoadWave(sound, bytes.data(), bytes.size()) && output.DataLength(sound) != 0)
        __builtin_trap();
    // What the reader finds lies inside the image and is whole frames of
    // the PCM formats it takes.
    xPlatform::eWave wave;
    if (xPlatform::ReadWave(bytes.data(), bytes.size(), &wave)) {
        const uint8_t* end = bytes.data() + bytes.size();
        const int frame = wave.format.FrameBytes();
        if (wave.samples < bytes.data() || wave.samples + wave.bytes > end || frame <= 0 ||
            wave.bytes != size_t(wave.frames) * size_t(frame))
            __builtin_trap();
        volatile uint8_t sum = 0;
        for (size_t i = 0; i < wave.bytes; ++i)
            sum = uint8_t(sum + wave.samples[i]);
        (void)sum;
    }
    return 0;
}

#endif
