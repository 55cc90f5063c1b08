// Fuzz target for the fog map's image reader: the input is read as the
// "fogmap.tga" of a saved state; any input must end in a map of its sizes
// or leave the map as it was (with a warning), never in a crash, a hang,
// a leak or an allocation the file's size does not bear.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "render/effect/fog.h"
#include "tests/support/fuzz_default_handler.h"
#include "tests/support/fuzz_file.h"
#include "tests/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    static xFuzz::eInputFile file("/fuzz/fogmap.tga");
    file.Write(data, size);
    file.Remount();
    const xRender::xFog::eFogmap before = xRender::xFog::Fogmap();
    const auto unchanged = [&before] {
        const xRender::xFog::eFogmap& map = xRender::xFog::Fogmap();
        return map.width == before.width && map.height == before.height && map.texels == before.texels;
    };
    try {
        xRender::xFog::FogmapLoad("/fuzz/fogmap");
        const xRender::xFog::eFogmap& map = xRender::xFog::Fogmap();
        if (!unchanged() && (map.texels.size() != size_t(map.width) * size_t(map.height) || size < map.texels.size()))
            std::abort();
    } catch (const xFuzz::eFuzzError&) {
        if (!unchanged())
            std::abort();
    }
    // Under the handler a program has when it installs none: a bad image
    // is reported and the process goes on.
    xFuzz::OnceUnderDefaultHandler([] { xRender::xFog::FogmapLoad("/fuzz/fogmap"); });
    return 0;
}

#endif
