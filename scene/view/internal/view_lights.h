#pragma once
// The setting the scene's active lights read.
#include "base/set.h"
#include "scene/scene_api.h"

namespace xView::xInternal {

// "v_lights": the frame's lights drawn as lines.
SCENE_LOCAL extern xSet::eSet<bool> showLights;

}  // namespace xView::xInternal
