#pragma once
// The land patches' setting, defined in land_patch_extender.cpp.
#include "base/set.h"
#include "scene/scene_api.h"

namespace xScene::xLand::xInternal {

// "v_areaLand": land patches draw their ground rectangles.
SCENE_LOCAL extern xSet::eSet<bool> showAreaLand;

}  // namespace xScene::xLand::xInternal
