#pragma once
// Gives a skeleton a fixed view volume, as an entity file would: the box,
// moved by the owner's position when it has one.
//
//     xTest::SkeletonVolume(skeleton, {Vec3(0, 0, 0), Vec3(2, 2, 2)});
#include <string>

#include "geometry/box.h"
#include "scene/bone/bone_skeleton.h"
#include "tests/support/sdl_text.h"

namespace xTest {

inline void SkeletonVolume(eSkeleton& skeleton, const xGeometry::eBox3& box)
{
    const Vec3 c = box.Center();
    Vec3 e = box.max - box.min;
    e *= 0.5f;
    const auto text = [](const Vec3& v) {
        return std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z);
    };
    eTextReader in("{viewvolume {center " + text(c) + "} {extent " + text(e) + "}}");
    skeleton.Load(in.reader);
    skeleton.ViewVolumeRebuild();
}

}  // namespace xTest
