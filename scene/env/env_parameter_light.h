#pragma once
// The environment parameter "light": the sun's direction and colours, the
// light intensities and whether it is night.
//
//     eParameterLight light;
//     light.direction = Vec3(1, 0, 0);     // horizontal: the sun shines straight down
//     light.Apply();
//     float k = xScene::xEnvironment::LocalLightIntensity();
#include "base/color.h"
#include "geometry/vec3.h"
#include "scene/env/env_parameter.h"

namespace xScene::xEnvironment {

class SCENE_API eParameterLight : public eParameter {
public:
    const char* RIX_Name() const override { return "eParameterLight"; }
    void RIX_Handle() override;
    // The render library's global light takes the values; the intensities
    // are remembered for the light questions below.
    void Apply() const override;

    Vec3 direction{-0.78f, 0, -0.62f};
    eRGBAColor ambient{75, 75, 75, 255};
    eRGBAColor diffuse{127, 127, 127, 255};
    eRGBAColor specular{255, 255, 255, 255};
    float global_intensity = 1;
    float local_intensity = 1;
    bool night = false;

    ENV_PARAMETER_KIND();
};

// The direction a light parameter gives the sun: unit length, (0, 0, 1)
// for one too short to normalise, and (0, 0, -1) for one lying in the
// horizontal plane.
SCENE_API Vec3 SunDirection(const Vec3& direction);

// The global intensity last applied by a light parameter; 1 until then.
SCENE_API float GlobalLightIntensity();
// The global intensity times the local one last applied; 1 until then.
SCENE_API float LocalLightIntensity();

}  // namespace xScene::xEnvironment
