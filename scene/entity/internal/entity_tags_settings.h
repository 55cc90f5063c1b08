#pragma once
// The setting that goes with entity tags, defined in library.cpp.
#include "base/set.h"
#include "scene/scene_api.h"

namespace xEntity::xInternal {

// "v_tags": whether the editor shows the entities' tags; off by default.
SCENE_LOCAL extern xSet::eSet<bool> showTags;

}  // namespace xEntity::xInternal
