// Fuzz target for the static sprites' data: the input is the text of
// "/set/fxmanager.set", then, after a zero byte, a saved state's
// "static_sprites" block. A scene starts with that settings file; the
// static sprites of another read the block, take its sprites once its
// content is loaded, quant, paint and store them. Any input must end in sprites or in an error on the error
// channel, never in a crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/global_module.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/tag.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_static_sprites.h"
#include "tests/support/fuzz_file.h"
#include "tests/support/fuzz_input.h"

namespace {

// The scene of one input, destroyed on every way out.
struct eOneScene {
    eOneScene() { scene.Create(); }
    ~eOneScene() { scene.Destroy(); }
    xScene::eScene scene;
};

void Run(const uint8_t* data, size_t size)
{
    static xFuzz::eInputFile settings("/set/fxmanager.set");
    const uint8_t* split = std::find(data, data + size, uint8_t(0));
    // The settings file as a scene starts with it.
    settings.Write(data, size_t(split - data));
    settings.Remount();
    try {
        eOneScene world;
        world.scene.Init();
    } catch (const xFuzz::eFuzzError&) {
    }
    // The state block, read by the sprites of a scene without fx.
    settings.Write(nullptr, 0);
    settings.Remount();
    // A copy of exactly the block's size, so that a read past it is seen.
    const std::vector<uint8_t> block(split == data + size ? split : split + 1, data + size);
    try {
        eOneScene world;
        world.scene.Init();
        xScene::eStaticSprites* sprites = xScene::eStaticSprites::SE_Find();
        if (!sprites)
            return;
        xIo::eBufferStream stream(block.data(), block.size());
        xIo::xSdl::eReader reader(&stream);
        sprites->Load(reader);
        eEvent loaded(xScene::EVENT_INIT_PREPARED);
        sprites->HandleEvent(loaded);
        sprites->Quant();
        sprites->Paint();
        xIo::eMemoryStream out(256, 256);
        xIo::xSdl::eWriter writer(&out);
        sprites->Store(writer, nullptr);
    } catch (const xFuzz::eFuzzError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    Run(data, size);
    // The prototypes the input named and its names go with its scene.
    GlobalDestroy("mod");
    eTagCache::The().Optimize();
    return 0;
}

#endif
