// Fuzz target for placer and structure blocks: the input is the items of an
// entity description ("placer" with its places, specials and "state",
// "structure" with its "place" keys, "structure_bone" with "hold" and
// "crushed", and anything else) read into a prototype with a few bones,
// which is then instanced twice and each instance spawned and destroyed.
// Any input must end read or in an error on the error channel; never in a
// crash, a hang or a leak, and never in a place id outside its table.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/global_module.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/tag.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_placer.h"
#include "scene/entity/entity_structure.h"
#include "scene/scene/scene.h"
#include "tests/support/fuzz_input.h"

namespace {

struct eWorld {
    eWorld()
    {
        GlobalCreate("app.start");
        scene.Create();
    }
    xScene::eScene scene;
};

void AddBone(xEntity::eEntity& entity, const char* name)
{
    auto* bone = new xBone::eBone;
    bone->Name(eTag(name));
    bone->LinkTo(entity.Skeleton());
}

// Every slot and crew id names a place of its table.
void Check(const xEntity::eEntity* entity)
{
    const xEntity::xLinkage::ePlacer* placer = xEntity::Placer(entity);
    for (const auto id : placer->CrewList())
        if (!id.Valid() || size_t(id.Get()) >= placer->Places().size())
            __builtin_trap();
    if (const xEntity::eStructureRoot* root = xEntity::GetStructureRoot(entity))
        for (const auto& slot : root->Slots()) {
            const auto id = root->SlotPlace(slot);
            if (id.Valid() && size_t(id.Get()) >= placer->Places().size())
                __builtin_trap();
        }
}

void Run(const uint8_t* data, size_t size)
{
    static eWorld& world = *new eWorld;
    const std::vector<uint8_t> bytes(data, data + size);
    xIo::eBufferStream stream(bytes.data(), bytes.size());
    std::unique_ptr<xEntity::eEntity> prototype(new xEntity::eEntity);
    prototype->CreateSkeleton();
    for (const char* name : {"Tower1", "Tower2", "seat", "fix1", "fixUp"})
        AddBone(*prototype, name);
    try {
        xIo::xSdl::eReader reader(&stream);
        prototype->Load(reader);
    } catch (const xFuzz::eFuzzError&) {
    }
    Check(prototype.get());
    for (unsigned short id = 1; id <= 2; ++id) {
        auto* entity = static_cast<xEntity::eEntity*>(prototype->GetInstance_(1));
        if (!entity)
            continue;
        entity->Id(xEntity::eEntityId(id));
        world.scene.RegisterEntity(entity, true);
        try {
            entity->Spawn();
        } catch (const xFuzz::eFuzzError&) {
        }
        Check(entity);
        entity->Destroy();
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
