// Fuzz target for bitmap descriptions: the input is read as a ".tex" file
// found by the cache, and the bitmap it makes is loaded (its frame images
// are missing or the input itself). Any input must end in a bitmap, none,
// or an error on the error channel, never in a crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>

#include "base/global_module.h"
#include "render/bitmap/bitmap.h"
#include "render/device/render_device.h"
#include "tests/support/fuzz_file.h"
#include "tests/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static xRender::eHeadlessDevice headless;
    static xFuzz::eInputFile file("/fuzz/desc.tex");
    file.Write(data, size);
    file.Remount();
    try {
        xRender::xBitmap::eBitmap* bitmap = xRender::xBitmap::Get("/fuzz/desc", false);
        if (bitmap != nullptr) {
            try {
                bitmap->LoadImageA({xRender::ST_MANAGED_TEXTURE, xRender::SF_ALPHA}, true);
                (void)bitmap->GetFrameIndexByTau(0.5f);
            } catch (...) {
                ReleaseReference(bitmap);
                throw;
            }
            ReleaseReference(bitmap);
        }
    } catch (const xFuzz::eFuzzError&) {
    }
    GlobalDestroy("mod");
    return 0;
}

#endif
