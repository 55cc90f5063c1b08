// Fuzz target for simulator blocks and contact notifications: the input is
// the items of a simulator's block ("able", "state", "disablelinked",
// "mass", "velocity", "unstable" and anything else) as descriptions and
// saved games hold them, read into the rigid-body simulator of a spawned
// entity; when it begins with "pillar", the items after that word ("fallen"
// too) read into the pillar simulator, which then takes a step when it
// simulates; when it begins with "contact", a run of notifications as a
// saved trigger state holds them. Any input must end read or in an error on
// the error channel; never in a crash, a hang or a leak, and never in a
// mass, velocity or contact value that is not finite.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "base/global_module.h"
#include "io/buffer_stream.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_physics_simulator.h"
#include "scene/entity/entity_physics_simulator_rigid.h"
#include "scene/scene/scene.h"
#include "tests/support/fuzz_input.h"

namespace {

// At most this many notifications an input.
constexpr int kMost = 64;

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A created scene; each input's entity is made, spawned and destroyed.
struct eWorld {
    eWorld()
    {
        GlobalCreate("app.start");
        scene.Create();
    }
    xEntity::eEntity prototype;
    xScene::eScene scene;
};

void Simulator(xIo::xSdl::eReader& reader, eWorld& world, bool pillar)
{
    auto* entity = new xEntity::eEntity;
    entity->MakeInstance(&world.prototype, 0);
    entity->Id(xEntity::eEntityId(static_cast<unsigned short>(1)));
    world.scene.RegisterEntity(entity, true);
    auto* simulator = static_cast<xEntity::xPhysics::eSimulatorRigidBody*>(
        entity->ExtenderCreate(pillar ? "simulator.pillar" : "simulator"));
    try {
        for (auto it = reader.begin(); it != reader.end(); ++it) {
            if (pillar && it.IsKey("fallen"))
                simulator->LoadIt(it);
            else if (!simulator->LoadLocal(it)) {
                it.MarkHandled();
                reader.SkipBlock(true);
            }
        }
        entity->Spawn();
        // A pillar that resumed takes a step: its hold, its ground points
        // and its tipping.
        if (pillar && xEntity::xPhysics::Simulating(entity)) {
            xEntity::NC_QuantBefore().Send(entity);
            xEntity::NC_Quant().Send(entity);
        }
    } catch (const xFuzz::eFuzzError&) {
    }
    if (!std::isfinite(simulator->Mass()))
        __builtin_trap();
    if (const xEntity::xPhysics::eRigidBody* body = simulator->Body())
        if (!Finite(body->Velocity()) || !Finite(body->AngularVelocity()))
            __builtin_trap();
    // Registered by hand above, so withdrawn by hand: a later input's
    // contact that names id 1 must not find the destroyed entity.
    world.scene.RegisterEntity(entity, false);
    entity->Destroy();
}

void Contacts(xIo::xSdl::eReader& reader)
{
    for (int i = 0; i < kMost && !reader.Test(xIo::xSdl::lexEos); ++i) {
        const std::unique_ptr<xEntity::eNotifyScript> notify = xEntity::eNotifyScript::Create(reader);
        if (const auto* contact = dynamic_cast<const xEntity::NS_Contact*>(notify.get()))
            if (!std::isfinite(contact->speed.data) || !Finite(contact->normal.data) ||
                !Finite(contact->direction.data) || !Finite(contact->position.data))
                __builtin_trap();
    }
}

void Run(const uint8_t* data, size_t size)
{
    static eWorld& world = *new eWorld;
    const std::vector<uint8_t> bytes(data, data + size);
    xIo::eBufferStream stream(bytes.data(), bytes.size());
    try {
        xIo::xSdl::eReader reader(&stream);
        if (size >= 7 && std::memcmp(data, "contact", 7) == 0) {
            Contacts(reader);
        } else if (size >= 6 && std::memcmp(data, "pillar", 6) == 0) {
            reader.GetIdent(false);
            Simulator(reader, world, true);
        } else {
            Simulator(reader, world, false);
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
