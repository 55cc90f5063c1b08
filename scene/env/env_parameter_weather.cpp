// The weather and wind parameters' keys and what applying them does.
#include "scene/env/env_parameter_weather.h"

#include "rix/serve_param.h"
#include "scene/env/env_weather.h"
#include "scene/env/env_wind.h"

namespace xScene::xEnvironment {

// Names the weather and wind fields for xRix::Param and forwards them unchanged to ApplyWeather
// and ApplyWind.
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

// enable is passed on instead of tested here, so a disabled parameter still reaches ApplyWeather.
void eParameterWeather::Apply() const { ApplyWeather(enable, density, fx, sound); }

void eParameterWind::Apply() const { ApplyWind(speed, amplitude); }

}  // namespace xScene::xEnvironment
