#pragma once
// The weather's setting, defined in env_visualizer_paint.cpp.
#include <cstdint>

#include "base/set.h"
#include "scene/scene_api.h"

namespace xScene::xEnvironment::xInternal {

// "v_weather": when not 0, the paint draws the particles' box in white and
// the camera's ground outline in yellow.
SCENE_LOCAL extern xSet::eSet<int32_t> showWeather;

}  // namespace xScene::xEnvironment::xInternal
