// Fuzz target for the ".anm" reader and the mesh patches it brings: the
// input is the file "/fuzz/input.anm", loaded through the cache of binary
// animations; every patch of what loads is applied to a poly view of 16
// vertices. Any input must load whole or end in an error on the error
// channel with nothing left in the cache, and every patch must write inside
// the mesh or stop with a warning; never a crash, an allocation the file
// cannot hold, or a leak. What the reader holds grows with the file, from a
// floor: scripts/fuzz.sh runs the target on short inputs with a limit on any
// one allocation (anm_fuzz.options), which records that repeat more than
// the input can carry would pass.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>

#include "base/global_module.h"
#include "loombase/tag.h"
#include "render/mesh/poly_mesh.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "scene/bone/bone_binary_animations.h"
#include "scene/bone/bone_deferred_updates.h"
#include "scene/view/view_poly.h"
#include "tests/support/fuzz_file.h"
#include "tests/support/fuzz_input.h"

namespace {

using xBone::eBinaryStateAnimation;

// Every record points inside the animation's own tables.
void Check(const eBinaryStateAnimation& animation)
{
    const size_t slots = size_t(animation.SlotCount());
    for (const auto& record : animation.Frames()) {
        if (size_t(record.firstTransform) + slots > animation.Transforms().size() ||
            size_t(record.firstAction) + size_t(record.actionCount) > animation.Actions().size())
            __builtin_trap();
    }
    for (const auto& bone : animation.Bones())
        if (bone.slot >= int32_t(slots))
            __builtin_trap();
    for (const auto& action : animation.Actions())
        if (action.bone >= animation.Bones().size())
            __builtin_trap();
}

void ApplyPatches(const eBinaryStateAnimation& animation)
{
    auto* mesh = new xRender::xPolyMesh::ePolyMesh(false);
    mesh->Create(xRender::VF_POSITION, 16, 0);
    auto* view = new ePolyView;
    view->Mesh(mesh);
    for (const auto& action : animation.Actions()) {
        if (!action.patch)
            continue;
        view->AddReference();
        const xBone::eDeferredUpdates::eUpdate update(eTag("fuzz"), view, action.patch);
        xBone::eDeferredUpdates::Apply(update);
    }
    ReleaseReference(view);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    static xRender::eHeadlessDevice device;
    static xFuzz::eInputFile file("/fuzz/input.anm");
    file.Write(data, size);
    file.Remount();
    eBinaryStateAnimation* animation = nullptr;
    try {
        xBone::eBinaryAnimations::Get(xIo::eResourceName("/fuzz/input"), animation);
        Check(*animation);
        ApplyPatches(*animation);
    } catch (const xFuzz::eFuzzError&) {
        // A refused file leaves nothing in the cache.
        if (!animation && xBone::eBinaryAnimations::Instance().Lookup(xIo::eResourceName("/fuzz/input")))
            __builtin_trap();
    }
    ReleaseReference(animation);
    // A mod change empties the cache; the next input is read afresh.
    GlobalDestroy("mod");
    eTagCache::The().Optimize();
    return 0;
}

#endif
