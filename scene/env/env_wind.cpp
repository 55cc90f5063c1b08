// The world's wind speed and the render library's sway amplitude.
#include "scene/env/env_wind.h"

#include "render/effect/wind.h"

namespace xScene::xEnvironment {
namespace {

Vec3 windSpeed{ZERO_VALUE};

}  // namespace

const Vec3& WindSpeed() { return windSpeed; }

void ApplyWind(const Vec3& speed, float amplitude)
{
    windSpeed = speed;
    xRender::windAmplitude = amplitude;
}

}  // namespace xScene::xEnvironment
