#pragma once
// The ".anm" form written: what the state animations' reader takes, made
// by the tools that generate animations. The file names its bones, counts
// its frames and holds one record per key frame with a matrix for every
// bone (the frames between two records are interpolated).
//
//     std::vector<xBone::eAnmRecord> keys(2);
//     keys[0].number = 0;  keys[0].matrices = {rest, rest};
//     keys[1].number = 24; keys[1].matrices = {turned, rest};
//     xBone::WriteAnm(stream, {"arm", "leg"}, 25, keys);
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "geometry/matrix34.h"
#include "scene/scene_api.h"

namespace xIo {
class eStream;
}

namespace xBone {

// A key frame: its frame number and one matrix per bone of the map (the
// bone's matrix relative to its parent).
struct eAnmRecord {
    int32_t number = 0;
    std::vector<Matrix34> matrices;
};

// Writes the signature and the oldest version the reader takes, the bone
// map, the frame count and the records in order. Records must not go back
// in frame number and each holds a matrix per bone; at most 255 bones.
SCENE_API void WriteAnm(xIo::eStream& stream, const std::vector<string>& bones, int32_t frameCount,
                        const std::vector<eAnmRecord>& records);

}  // namespace xBone
