#pragma once
// The view pyramid's settings (scene/scene/scene_console_settings.cpp).
#include "base/set.h"
#include "scene/scene_api.h"

namespace xSpatial::xView::xInternal {

// "r_cullingEnabled": the pyramid and its items are tested for occlusion.
SCENE_LOCAL extern xSet::eSet<bool> cullingEnabled;

}  // namespace xSpatial::xView::xInternal
