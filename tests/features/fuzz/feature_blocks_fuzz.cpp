// Fuzz target for the feature extenders' blocks as mods carry them: the
// input is one block, which a bone rotator and a detail extender (through
// their reflection), a light, a shield and a speaker each read; each is then instanced, stored against
// its prototype and spawned on an entity with a small skeleton. A slicer
// reads it on such an entity, is stored and replays its cuts. Any input
// must end in objects or a reported error; never in a crash, a hang or a
// leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <string>

#include "features/bone_rotator.h"
#include "features/detail.h"
#include "features/light.h"
#include "features/shield.h"
#include "features/slicer.h"
#include "features/speaker.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "loombase/tag.h"
#include "rix/service.h"
#include "scene/bone/bone_revolute.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_raw_id.h"
#include "tests/support/fuzz_input.h"

namespace {

// An entity whose skeleton has the revolute bones "a" and "b" (below "a").
void Skeleton(xEntity::eEntity& entity)
{
    auto* skeleton = new eSkeleton;
    auto* a = new xBone::eRevoluteBone;
    a->Name(eTag("a"));
    a->LinkTo(skeleton);
    auto* b = new xBone::eRevoluteBone;
    b->Name(eTag("b"));
    b->LinkTo(a);
    entity.Skeleton(skeleton, xEntity::xRaw::eId());
}

// Stores the extender against its prototype.
void Store(const eResource& extender, const eResource& prototype)
{
    xIo::eMemoryStream out(4096, 4096);
    xIo::xSdl::eWriter writer(&out);
    extender.Store(writer, &prototype);
}

// Reads the block into a free prototype of the kind, instances it on an
// entity, stores the instance and lets the entity spawn and run.
template <class T>
void Run(const std::string& block, bool reflected)
{
    T prototype;
    xIo::eBufferStream in(block.data(), block.size());
    xIo::xSdl::eReader reader(&in);
    if (reflected)
        xRix::xService::Load(&prototype, reader);
    else
        prototype.Load(reader);
    xEntity::eEntity entity;
    Skeleton(entity);
    auto* extender = static_cast<T*>(entity.ExtenderCreate(prototype.Name()));
    if (!extender)
        return;
    extender->MakeInstance(&prototype, 0);
    Store(*extender, prototype);
    xEntity::NC_Spawn().Send(&entity);
    eQuantImpl::delta = 0.04f;
    for (int quant = 0; quant < 3; ++quant, eQuantImpl::current += 40)
        xEntity::NC_Quant().Send(&entity);
}

// The block as an entity's slicer, stored and replayed at the spawn.
void RunSlicer(const std::string& block)
{
    xEntity::eEntity entity;
    Skeleton(entity);
    auto* slicer = static_cast<xEntity::eSlicer*>(entity.ExtenderCreate("slicer"));
    if (!slicer)
        return;
    xIo::eBufferStream in(block.data(), block.size());
    xIo::xSdl::eReader reader(&in);
    slicer->Load(reader);
    Store(*slicer, *slicer);
    xEntity::NC_Spawn().Send(&entity);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    const std::string block(reinterpret_cast<const char*>(data), size);
    try {
        Run<xEntity::eBoneRotatorExtender>(block, true);
    } catch (const xFuzz::eFuzzError&) {
    }
    try {
        Run<xEntity::eDetailExtender>(block, true);
    } catch (const xFuzz::eFuzzError&) {
    }
    try {
        Run<xEntity::eLightExtender>(block, false);
    } catch (const xFuzz::eFuzzError&) {
    }
    try {
        Run<xEntity::eShieldExtender>(block, false);
    } catch (const xFuzz::eFuzzError&) {
    }
    try {
        Run<xEntity::eSpeakerExtender>(block, false);
    } catch (const xFuzz::eFuzzError&) {
    }
    try {
        RunSlicer(block);
    } catch (const xFuzz::eFuzzError&) {
    }
    eTagCache::The().Optimize();
    return 0;
}

#endif
