#pragma once
// The environment parameter "haze": the distance fog of the scene.
//
//     eParameterHaze haze;          // disabled, 3000 to 4200
//     haze.enable = true;
//     haze.Apply();                 // xRender::haze follows
#include "base/color.h"
#include "scene/env/env_parameter.h"

namespace xScene::xEnvironment {

class SCENE_API eParameterHaze : public eParameter {
public:
    const char* RIX_Name() const override { return "eParameterHaze"; }
    void RIX_Handle() override;
    // The render library's haze takes the values; the perspective camera is
    // updated unless the scene is loading.
    void Apply() const override;

    bool enable = false;
    eRGBAColor color{180, 190, 210, 255};
    float start = 3000;
    float end = 4200;

    ENV_PARAMETER_KIND();
};

}  // namespace xScene::xEnvironment
