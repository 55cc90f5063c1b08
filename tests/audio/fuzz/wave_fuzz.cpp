// Fuzz target for sound files: any bytes must be taken as a WAV image with
// its length or refused, never read past their end, crash or hang.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sound_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xPlatform::eSoundOutput output;
    output.Open(nullptr, 16, 44100);
    // A copy of exactly the input's size, so that a read past it is seen.
    const std::vector<uint8_t> bytes(data, data + size);
    const xPlatform::eSoundOutput::eHandle sound = output.CreateData();
    if (!output.LoadWave(sound, bytes.data(), bytes.size()) && output.DataLength(sound) != 0)
        __builtin_trap();
    return 0;
}

#endif
