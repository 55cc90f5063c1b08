// Fuzz target for the image readers of mod files: DDS through the DDS
// loader and the device's decoder, 32-bit TGA through the TGA loader. Any
// input is read or refused, never a crash, a read past the data or a
// bitmap larger than the file's bytes could describe.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "game/stdlib/stdlib_dds_loader.h"
#include "game/stdlib/stdlib_dx9_image.h"
#include "game/stdlib/stdlib_raw_bitmap.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "platform/render_recorder.h"
#include "tests/game/support/fuzz_checks.h"

namespace {

using gameFuzz::Check;

// A block of 8 bytes describes at most 16 pixels.
void CheckSize(const StdLib::RAWBitmap& bitmap, size_t size)
{
    Check(bitmap.info.width <= StdLib::kMaxImageSide && bitmap.info.height <= StdLib::kMaxImageSide);
    Check(uint64_t(bitmap.info.width) * uint64_t(bitmap.info.height) <= 2 * uint64_t(size) + 16);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    gameFuzz::QuietLogs();
    {
        StdLib::MemoryStreamIn in(static_cast<int>(size), data);
        StdLib::RAWBitmap bitmap;
        StdLib::DDSLoader dds;
        if (dds.Load(in, bitmap))
            CheckSize(bitmap, size);
    }
    {
        StdLib::MemoryStreamIn in(static_cast<int>(size), data);
        StdLib::RAWBitmap bitmap;
        if (StdLib::LoadTGA(in, bitmap))
            Check(uint64_t(bitmap.info.width) * uint64_t(bitmap.info.height) * 4 + 18 <= size);
    }
    {
        xPlatform::eRecordingDevice device;
        StdLib::MemoryStreamIn in(static_cast<int>(size), data);
        StdLib::RAWBitmap bitmap;
        StdLib::Dx9Loader loader(&device);
        if (loader.Load(in, bitmap))
            CheckSize(bitmap, size);
    }
    return 0;
}

#endif
