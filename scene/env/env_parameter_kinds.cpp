// The library's environment parameter kinds, registered in this one file.
// A preset orders its parameters by kind name, whatever the order here.
#include "scene/env/env_parameter_haze.h"
#include "scene/env/env_parameter_light.h"
#include "scene/env/env_parameter_sky.h"
#include "scene/env/env_parameter_weather.h"

namespace xScene::xEnvironment {
namespace {

template <class T>
eParameter* Make()
{
    return new T;
}

}  // namespace

const eParameter::eRecord eParameterHaze::static_info("haze", &Make<eParameterHaze>);
const eParameter::eRecord eParameterLight::static_info("light", &Make<eParameterLight>);
const eParameter::eRecord eParameterSky::static_info("sky", &Make<eParameterSky>);
const eParameter::eRecord eParameterThunder::static_info("thunder", &Make<eParameterThunder>);
const eParameter::eRecord eParameterWeather::static_info("weather", &Make<eParameterWeather>);
const eParameter::eRecord eParameterWind::static_info("wind", &Make<eParameterWind>);

}  // namespace xScene::xEnvironment
