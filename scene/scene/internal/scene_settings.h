#pragma once
// The scene object's settings, defined in library.cpp.
#include "base/set.h"
#include "scene/scene_api.h"

namespace xScene::xInternal {

// "pro_sleepQuant": milliseconds each quant waits, busy, before it runs.
SCENE_LOCAL extern xSet::eSet<int> sleepQuant;

}  // namespace xScene::xInternal
