/*
 * Keeps the global haze, light and wind from leaking out of a test. They are copied before the
 * test body runs and written back on destruction. Preset files have to be written before Start,
 * which mounts them and then creates the scene.
 */
#include "env_support.h"

#include "render/light/light.h"
#include "render/effect/wind.h"

namespace xTest {

eEnvironmentFixture::eEnvironmentFixture()
    : haze_(xRender::haze),
      direction_(xRender::xLight::Direction()),
      ambient_(xRender::xLight::Ambient()),
      diffuse_(xRender::xLight::Diffuse()),
      specular_(xRender::xLight::Specular()),
      intensity_(xRender::xLight::Intensity()),
      dayLight_(xRender::xLight::dayLight),
      windAmplitude_(xRender::windAmplitude)
{
}

eEnvironmentFixture::~eEnvironmentFixture()
{
    // The scene goes before the values are restored, so nothing its destruction does to them
    // remains.
    if (created_)
        scene.Destroy();
    xRender::haze = haze_;
    xRender::xLight::Direction(direction_);
    xRender::xLight::Ambient(ambient_);
    xRender::xLight::Diffuse(diffuse_);
    xRender::xLight::Specular(specular_);
    xRender::xLight::Intensity(intensity_);
    xRender::xLight::dayLight = dayLight_;
    xRender::windAmplitude = windAmplitude_;
}

void eEnvironmentFixture::Preset(const std::string& relative, const std::string& body) const
{
    File(relative, "{environment\n" + body + "\n}\n");
}

void eEnvironmentFixture::Start()
{
    Mount();
    scene.Create();
    created_ = true;
}

}  // namespace xTest
