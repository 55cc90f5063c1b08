#pragma once
// The world's wind: the speed the particle effects drift with and the
// amplitude with which the render library sways vegetation, both set by
// the wind parameter of an environment preset.
//
//     xScene::xEnvironment::ApplyWind(Vec3(1, 0, 0), 2);
//     Vec3 drift = xScene::xEnvironment::WindSpeed();
#include "geometry/vec3.h"
#include "scene/scene_api.h"

namespace xScene::xEnvironment {

// The wind speed last applied; zero until one is.
SCENE_API const Vec3& WindSpeed();
// What the wind parameter's Apply does: the wind speed becomes speed and
// xRender::windAmplitude becomes amplitude.
SCENE_API void ApplyWind(const Vec3& speed, float amplitude);

}  // namespace xScene::xEnvironment
