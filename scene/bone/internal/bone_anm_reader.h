#pragma once
// The reader of the ".anm" format (bone_binary_animation.h): reads a whole
// file into a fresh record set, or ends in an error naming the file. Every
// count, size and index comes from a mod's file and is checked before it
// sizes or indexes anything.
#include "base/string.h"
#include "scene/bone/bone_binary_animation.h"
#include "scene/scene_api.h"

namespace xIo {
class eStream;
}

namespace xBone::xInternal {

SCENE_LOCAL void ReadAnm(xIo::eStream& stream, const string& file, eBinaryStateAnimation::eData& data);

}  // namespace xBone::xInternal
