// The weather and wind parameters' keys; the wind's sway amplitude.
#include "scene/env/env_parameter_weather.h"

#include "render/wind.h"
#include "rix/serve_param.h"

namespace xScene::xEnvironment {

void eParameterWeather::RIX_Handle()
{
    const xRix::eValueInfo soundInfo = BrowserInfo("sound_browser");
    xRix::Param("enable", enable);
    xRix::Param("density", density);
    xRix::Param("fx", fx);
    xRix::Param("sound", sound, &soundInfo);
}

void eParameterWind::RIX_Handle()
{
    xRix::Param("speed", speed);
    xRix::Param("amplitude", amplitude);
}

void eParameterWind::Apply() const { xRender::windAmplitude = amplitude; }

}  // namespace xScene::xEnvironment
