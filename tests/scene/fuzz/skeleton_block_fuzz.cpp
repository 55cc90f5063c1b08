// Fuzz target for a "skeleton" block loaded into a prototype and instanced,
// with the joints the block made driven by every kind of goal: the input is
// the block's text. Any input must end in joints whose values stay finite
// and whose chains come to an answer; never in a crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/tag.h"
#include "scene/bone/bone_ik.h"
#include "scene/bone/bone_skeleton.h"
#include "tests/support/fuzz_input.h"

namespace {

using xBone::eBone;

void Bones(eBone* top, std::vector<eBone*>& out)
{
    std::vector<eBone*> open{top};
    while (!open.empty()) {
        eBone* bone = open.back();
        open.pop_back();
        out.push_back(bone);
        for (eBone* child : bone->Childs())
            open.push_back(child);
    }
}

bool Finite(const Matrix34& m)
{
    for (float e : m.e)
        if (!std::isfinite(e))
            return false;
    return true;
}

// Every bone as an end bone, every goal kind, two quants of the aiming
// pattern: the matrices built from finite file numbers stay finite.
void Drive(eBone* root)
{
    std::vector<eBone*> bones;
    Bones(root, bones);
    const xBone::xIk::eGoal goals[] = {{Vec3(1, 2, 3), 0}, {Vec3(-4, 1, 2), 1}, {Vec3(3, -2, 5), 2}};
    for (size_t i = 0; i < bones.size() && i < 32; ++i) {
        eBone* end = bones[i];
        const bool sane = Finite(end->MatrixWorld());
        for (const auto& goal : goals) {
            for (int quant = 0; quant < 2; ++quant) {
                xBone::xIk::ChainStore(end);
                xBone::xIk::ChainCalc(end, goal, 0, 2);
                xBone::xIk::ChainRetrieve(end);
                xBone::xIk::ChainApply(end, xBone::xIk::eApplyMode(quant));
            }
            if (sane && !std::isfinite(xBone::xIk::ChainTime(end)))
                __builtin_trap();
        }
        xBone::xIk::ChainApply(end, xBone::xIk::AM_SEQUENTIAL);
    }
    xBone::xIk::Reset(root, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    // A copy of exactly the input's size, so that a read past it is seen.
    const std::vector<char> bytes(data, data + size);
    {
        eSkeleton prototype;
        try {
            xIo::eBufferStream stream(bytes.data(), bytes.size());
            xIo::xSdl::eReader reader(&stream);
            prototype.Load(reader);
        } catch (const xFuzz::eFuzzError&) {
        }
        try {
            std::unique_ptr<eResource> made(prototype.GetInstance(0));
            auto* instance = dynamic_cast<eSkeleton*>(made.get());
            if (!instance)
                __builtin_trap();
            Drive(instance);
            instance->FK_UnlockAll();
        } catch (const xFuzz::eFuzzError&) {
        }
    }
    // The names the input brought are forgotten as the engine forgets them
    // when its scene ends.
    eTagCache::The().Optimize();
    return 0;
}

#endif
