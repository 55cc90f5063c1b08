#pragma once
// What the animation benchmarks share: a skeleton of flat bones named
// "bone0", "bone1", ... below the root, its animations read from a block
// of the "animation" key and one of them started.
//
//     std::unique_ptr<eSkeleton> s = xBench::AnimatedSkeleton(40, "{binary \"/anim/pose\"}", "/anim/pose", ANM_START, 1);
#include <memory>
#include <string>

#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_skeleton.h"

namespace xBench {

inline std::unique_ptr<eSkeleton> AnimatedSkeleton(int bones, const std::string& block, const char* tag,
                                                   const xBone::eAnimationFlags& flags, float value)
{
    auto skeleton = std::make_unique<eSkeleton>();
    for (int b = 0; b < bones; ++b) {
        auto* bone = new xBone::eBone;
        bone->Name(eTag("bone" + std::to_string(b)));
        bone->LinkTo(skeleton.get());
    }
    skeleton->CreateAnimationSystem();
    xIo::eBufferStream text(block.data(), block.size());
    xIo::xSdl::eReader reader(&text);
    skeleton->Animations()->Load(reader);
    skeleton->Animations()->Start(eTag(tag), flags, value);
    return skeleton;
}

}  // namespace xBench
