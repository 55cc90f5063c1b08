#pragma once
// The entity core's settings, defined in library.cpp.
#include "base/set.h"
#include "scene/scene_api.h"

namespace xEntity::xInternal {

// "r_ignoreNoGroupMesh": group meshes are kept whatever "no_group_mesh" says.
SCENE_LOCAL extern xSet::eSet<bool> ignoreNoGroupMesh;

}  // namespace xEntity::xInternal
