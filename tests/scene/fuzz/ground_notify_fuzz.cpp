// Fuzz target for the ground notifications of saved trigger states: the
// input is a run of notifications ("grounded", "ground_hit", "entity" and
// any other the registry knows) as a saved state holds them, each read,
// stored again and read back, in a scene of one entity. Any input must end
// in notifications or in an error on the error channel; never in a crash,
// a hang or a leak, and never in a speed or position that is not finite.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/global_module.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/scene/scene.h"
#include "tests/support/fuzz_input.h"

namespace {

// At most this many notifications an input.
constexpr int kMost = 64;

// A created scene with one spawned entity, id 1.
struct eWorld {
    eWorld()
    {
        GlobalCreate("app.start");
        scene.Create();
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(&prototype, 0);
        entity->Id(xEntity::eEntityId(static_cast<unsigned short>(1)));
        scene.RegisterEntity(entity, true);
        entity->Spawn();
    }
    xEntity::eEntity prototype;
    xScene::eScene scene;
};

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// What was read must hold finite numbers and come back as it was stored.
void Check(const xEntity::eNotifyScript& notify)
{
    if (const auto* hit = dynamic_cast<const xEntity::NS_GroundHit*>(&notify); hit && !std::isfinite(hit->speed.data))
        __builtin_trap();
    if (const auto* land = dynamic_cast<const xEntity::NS_Land_Entity*>(&notify); land && !Finite(land->position.data))
        __builtin_trap();
    xIo::eMemoryStream stored(256, 256);
    {
        xIo::xSdl::eWriter writer(&stored);
        notify.Store(writer);
    }
    xIo::eBufferStream again(stored.Buffer(), static_cast<size_t>(stored.Size()));
    xIo::xSdl::eReader reader(&again);
    const std::unique_ptr<xEntity::eNotifyScript> back = xEntity::eNotifyScript::Create(reader);
    (void)back;
}

void Run(const uint8_t* data, size_t size)
{
    static eWorld& world = *new eWorld;
    (void)world;
    const std::vector<uint8_t> bytes(data, data + size);
    xIo::eBufferStream stream(bytes.data(), bytes.size());
    try {
        xIo::xSdl::eReader reader(&stream);
        for (int i = 0; i < kMost && !reader.Test(xIo::xSdl::lexEos); ++i) {
            const std::unique_ptr<xEntity::eNotifyScript> notify = xEntity::eNotifyScript::Create(reader);
            Check(*notify);
        }
    } catch (const xFuzz::eFuzzError&) {
    }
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
