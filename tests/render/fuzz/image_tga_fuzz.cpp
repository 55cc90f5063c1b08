// Fuzz target for the TGA image reader (tests/render/fuzz/image_fuzz.h).
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include "tests/render/fuzz/image_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static xFuzz::eInputFile file("/fuzz/image.tga");
    return xFuzz::FuzzImage(file, "/fuzz/image.tga", data, size);
}

#endif
