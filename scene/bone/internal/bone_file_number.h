#pragma once
// The numbers of bone and skeleton blocks come from map and mod files: one
// that overflows to infinity (1e39 in a float) or is no number at all would
// spread through every matrix below it, so it is refused with its file and
// line.
#include "base/string.h"
#include "scene/scene_api.h"

namespace xIo::xSdl {
class eReader;
class eReaderIterator;
}  // namespace xIo::xSdl

namespace xBone::xInternal {

// True when all count values are finite; otherwise the error names the key,
// the file and the line of the item.
SCENE_LOCAL bool Finite(xIo::xSdl::eReaderIterator& item, const char* key, const float* values, int count);
// A parameter path of a skeleton's block or state that nothing answered: a
// warning with the file and the line, and the item's values are skipped.
SCENE_LOCAL void NoParameter(xIo::xSdl::eReader& reader, const string& path);

}  // namespace xBone::xInternal
