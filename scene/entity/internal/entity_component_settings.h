#pragma once
// The setting of components, defined in entity_components.cpp.
#include "base/set.h"
#include "scene/scene_api.h"

namespace xEntity::xInternal {

// "dbg_componentView": components without an icon are reported.
SCENE_LOCAL extern xSet::eSet<bool> checkComponentViews;

}  // namespace xEntity::xInternal
