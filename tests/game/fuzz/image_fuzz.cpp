// Fuzz target for the image readers of mod files: DDS through the DDS
// loader and the device's decoder, 32-bit TGA through the TGA loader. Any
// input is read or refused, never a crash, a read past the data or a
// bitmap larger than the file's bytes could describe. A DDS image read is
// then the magic cursor's image: the cursor composed from it, whatever its
// size, stays within its 32 x 32 pixels.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <vector>

#include "game/magic/magic_cursor.h"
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

// The cursor over the image, with a guard row on each side of its pixels.
void ComposeCursor(StdLib::RAWBitmap& bitmap)
{
    constexpr uint32_t kGuard = 0x5A5A5A5A;
    Game::Magic::MagicCursor& cursor = Game::Magic::MagicCursor::Instance();
    cursor.digitImage = std::make_unique<StdLib::RAWBitmap>();
    if (!cursor.digitImage->Create(bitmap.info.width, bitmap.info.height) || !bitmap.GetPixels()) {
        cursor.digitImage.reset();
        return;
    }
    std::copy_n(bitmap.GetPixels(), size_t(bitmap.info.width) * size_t(bitmap.info.height),
                cursor.digitImage->GetPixels());
    std::vector<uint32_t> pixels(34 * 32, kGuard);
    const Game::Magic::MagicCursor::Pixels target{pixels.data() + 32, 32, 32, 32};
    for (const float cost : {0.0f, 1234.0f, 250000.0f, 5.0e7f})
        cursor.Compose(target, 1, cost);
    for (size_t i = 0; i < 32; ++i)
        Check(pixels[i] == kGuard && pixels[33 * 32 + i] == kGuard);
    cursor.digitImage.reset();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    gameFuzz::QuietLogs();
    {
        StdLib::MemoryStreamIn in(static_cast<int>(size), data);
        StdLib::RAWBitmap bitmap;
        StdLib::DDSLoader dds;
        if (dds.Load(in, bitmap)) {
            CheckSize(bitmap, size);
            ComposeCursor(bitmap);
        }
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
