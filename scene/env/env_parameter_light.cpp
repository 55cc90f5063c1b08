// The light parameter: its keys, the sun's direction and the intensities
// the views ask for.
#include "scene/env/env_parameter_light.h"

#include <cmath>

#include "render/light/light.h"
#include "rix/serve_param.h"

namespace xScene::xEnvironment {
namespace {

// What the last light parameter applied.
float globalIntensity = 1;
// Both intensities stay at 1 until the first Apply, and afterwards hold the last applied values
// even when that parameter object is gone.
float localIntensity = 1;

}  // namespace

void eParameterLight::RIX_Handle()
{
    const xRix::eValueInfo colorInfo = BrowserInfo("color_browser");
    const xRix::eValueInfo directionInfo = BrowserInfo("direction_browser_with_update");
    xRix::Param("direction", direction, &directionInfo);
    xRix::Param("ambient", ambient, &colorInfo);
    xRix::Param("diffuse", diffuse, &colorInfo);
    xRix::Param("specular", specular, &colorInfo);
    xRix::Param("global_intensity", global_intensity);
    xRix::Param("local_intensity", local_intensity);
    xRix::Param("night", night);
}

// Normalizes, with two fallbacks: (3, 0, 4) becomes (0.6, 0, 0.8), a vector too short to normalize
// becomes Vec3::K, and a level one such as (5, 0, 0) becomes Vec3::_K.
Vec3 SunDirection(const Vec3& direction)
{
    Vec3 unit = direction;
    // Compares the squared length, so the limit is a length of 1e-5; it keeps the division below
    // from a zero norm.
    if (unit.Norm2() <= 1e-10f)
        unit = Vec3::K;
    else
        unit /= unit.Norm();
    // The sun never shines along the ground.
    if (std::fabs(unit.z) < 1e-5f)
        unit = Vec3::_K;
    return unit;
}

void eParameterLight::Apply() const
{
    xRender::xLight::Direction(SunDirection(direction));
    xRender::xLight::Ambient(ambient);
    xRender::xLight::Diffuse(diffuse);
    xRender::xLight::Specular(specular);
    xRender::xLight::Intensity(global_intensity);
    xRender::xLight::dayLight = !night;
    globalIntensity = global_intensity;
    localIntensity = local_intensity;
}

float GlobalLightIntensity() { return globalIntensity; }

// Local lights follow the global intensity as well: 0.5 global and 0.8 local give 0.4.
float LocalLightIntensity() { return globalIntensity * localIntensity; }

}  // namespace xScene::xEnvironment
