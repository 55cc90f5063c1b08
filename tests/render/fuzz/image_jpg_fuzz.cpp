// Fuzz target for the JPG image reader (tests/render/fuzz/image_fuzz.h).
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include "tests/render/fuzz/image_fuzz.h"

// The bound of one input's decode under the default handler.
constexpr unsigned kSecondsAnInput = 10;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static xFuzz::eInputFile file("/fuzz/image.jpg");
    // A small file that takes out of proportion long (scans without end)
    // fails the run through the bound.
    return xFuzz::FuzzImage(file, "/fuzz/image.jpg", data, size, kSecondsAnInput);
}

#endif
