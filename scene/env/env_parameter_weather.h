#pragma once
// The environment parameters "weather" (rain or snow and its sound) and
// "wind" (the world's wind and how much vegetation sways).
//
//     eParameterWind wind;
//     wind.amplitude = 3;
//     wind.Apply();                          // xRender::windAmplitude is 3, WindSpeed() follows speed
#include "base/string.h"
#include "geometry/vec3.h"
#include "scene/env/env_parameter.h"

namespace xScene::xEnvironment {

class SCENE_API eParameterWeather : public eParameter {
public:
    const char* RIX_Name() const override { return "eParameterWeather"; }
    void RIX_Handle() override;
    // Restarts the current scene's weather with these values.
    void Apply() const override;

    bool enable = false;
    float density = 0;
    // The weather effect's name and the looping sound.
    string fx;
    string sound;

    ENV_PARAMETER_KIND();
};

class SCENE_API eParameterWind : public eParameter {
public:
    const char* RIX_Name() const override { return "eParameterWind"; }
    void RIX_Handle() override;
    // The world's wind speed and the render library's sway amplitude.
    void Apply() const override;

    Vec3 speed{0, 0, 0};
    float amplitude = 2;

    ENV_PARAMETER_KIND();
};

}  // namespace xScene::xEnvironment
