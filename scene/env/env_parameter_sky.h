#pragma once
// The environment parameters "sky" (the sky dome and the global
// environment map) and "thunder" (lightning at random intervals).
//
//     eParameterThunder thunder;
//     thunder.enable = true;
//     thunder.interval = Vec2(10, 5);       // every 5 to 15 seconds
//     thunder.sound = "ambient/thunder";
//     thunder.Apply();                       // the scene's "env.thunder" follows
#include "base/color.h"
#include "base/string.h"
#include "geometry/vec2.h"
#include "scene/env/env_parameter.h"

namespace xScene::xEnvironment {

class SCENE_API eParameterSky : public eParameter {
public:
    const char* RIX_Name() const override { return "eParameterSky"; }
    // The bitmap name is lower-cased as it is read.
    void RIX_Handle() override;
    // Sets up the scene's sky (creating it).
    void Apply() const override;

    bool enable = false;
    string globalEnvironment;
    float luminosity = 0;
    bool space = false;

    ENV_PARAMETER_KIND();
};

class SCENE_API eParameterThunder : public eParameter {
public:
    const char* RIX_Name() const override { return "eParameterThunder"; }
    void RIX_Handle() override;
    // Resets the scene's thunder (creating it); when enabled, hands it the
    // interval, colour and sound and schedules the first strike.
    void Apply() const override;

    bool enable = false;
    // x the mean, y the spread, in seconds.
    Vec2 interval{0, 0};
    eRGBAColor color{104, 108, 115, 255};
    string sound;

    ENV_PARAMETER_KIND();
};

}  // namespace xScene::xEnvironment
