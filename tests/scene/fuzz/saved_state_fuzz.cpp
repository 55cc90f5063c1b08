// Fuzz target for a saved game's state as the scene reads it after its
// entities have spawned: the input is the text of a state file, read into a
// scene of two entities. Any input must end in a loaded state, in warnings
// or in an error on the error channel; never in a crash, a hang or a leak,
// and never in a placement that is not finite.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/global_module.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "tests/support/fuzz_input.h"

namespace {

// A created scene with two spawned entities, ids 1 and 2. The geometry
// tables its storages need exist once "app.start" was created, as in the
// program.
struct eWorld {
    eWorld()
    {
        GlobalCreate("app.start");
        scene.Create();
        for (int i = 0; i < 2; ++i) {
            auto* entity = new xEntity::eEntity;
            entity->MakeInstance(&prototype, 0);
            entity->Id(xEntity::eEntityId(static_cast<unsigned short>(i + 1)));
            scene.RegisterEntity(entity, true);
            entity->Spawn();
        }
    }
    xEntity::eEntity prototype;
    xScene::eScene scene;
};

void Run(const uint8_t* data, size_t size)
{
    // Kept for the whole process, as the program keeps its scene.
    static eWorld& world = *new eWorld;
    // A copy of exactly the input's size, so that a read past it is seen.
    const std::vector<uint8_t> bytes(data, data + size);
    xIo::eBufferStream stream(bytes.data(), bytes.size());
    try {
        xIo::xSdl::eReader reader(&stream);
        world.scene.LoadPlace(reader, xScene::ESP_State);
    } catch (const xFuzz::eFuzzError&) {
    }
    for (const xEntity::eEntity* entity : world.scene.Entities()) {
        const Vec3& at = entity->Position();
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z))
            __builtin_trap();
    }
    // Names the input brought are forgotten as the engine forgets them
    // when its scene ends.
    eTagCache::The().Optimize();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    Run(data, size);
    return 0;
}

#endif
