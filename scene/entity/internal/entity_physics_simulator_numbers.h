#pragma once
// The numbers of simulator blocks, which come from descriptions and saved
// games: a key's numbers are all there and finite, or the file and line
// are reported.
//
//     float v[6];
//     if (xEntity::xPhysics::xInternal::ReadNumbers(item, "velocity", v, 6)) ...
#include "scene/scene_api.h"

namespace xIo::xSdl {
class eReaderIterator;
}

namespace xEntity::xPhysics::xInternal {

// Reads count numbers of the key's item; false, after the error, when one
// is missing or not finite.
SCENE_LOCAL bool ReadNumbers(xIo::xSdl::eReaderIterator& item, const char* key, float* values, int count);

}  // namespace xEntity::xPhysics::xInternal
