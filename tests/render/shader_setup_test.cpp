#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "render/context/camera.h"
#include "render/context/primitive.h"
#include "render/context/shader_setup.h"
#include "render/device/filter_options.h"
#include "render/device/filtering.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "render/effect/wind.h"
#include "render/light/light.h"
#include "render/light/light_local.h"
#include "render/light/shader_lights.h"
#include "render/light/shadow.h"
#include "tests/support/camera_look_down.h"
#include "tests/support/drawn_constants.h"
#include "tests/support/setting_guard.h"

namespace {

using xRender::xLight::eDesc;
using xRender::xLight::eEffectives;
using xRender::xLight::eLight;
using xRender::xLight::LT_POINT;
using xRender::xLight::LT_SPOT;

// Local lights of the given types listed in visibles, and a primitive that
// has them all as its effective lights.
class eLights {
public:
    explicit eLights(const std::vector<int32_t>& types)
    {
        auto* set = new eEffectives;
        for (size_t i = 0; i < types.size(); ++i) {
            auto light = std::make_unique<eLight>();
            light->index = static_cast<int32_t>(i);
            light->desc.type = types[i];
            light->desc.diffuse[0] = 0.1f * static_cast<float>(i + 1);
            light->desc.intensity = 1;
            light->desc.radius0 = 10;
            light->desc.radius = 30;
            light->desc.angle0 = 0.5f;
            light->desc.angle = 1.0f;
            light->desc.ambient[1] = 0.25f;
            xRender::xLight::visibles.push_back(light.get());
            set->indices.push_back(static_cast<uint16_t>(i));
            lights_.push_back(std::move(light));
        }
        primitive = std::make_unique<xRender::ePrimitive>();
        primitive->EffectiveLights(set);
        set->Release();
    }
    ~eLights()
    {
        primitive.reset();
        xRender::xLight::visibles.clear();
    }

    std::unique_ptr<xRender::ePrimitive> primitive;

private:
    std::vector<std::unique_ptr<eLight>> lights_;
};

TEST(ShaderLights, PassCounts)
{
    struct eCase {
        std::vector<int32_t> types;
        int perPass;
        bool global;
        int passes;
    } const cases[] = {
        {{LT_POINT, LT_POINT, LT_SPOT, LT_POINT}, 2, false, 3},
        {{LT_POINT, LT_POINT, LT_SPOT, LT_POINT}, 2, true, 4},
        {{LT_POINT, LT_POINT, LT_POINT}, 2, false, 2},  // full, then one more
        {{LT_POINT, LT_POINT}, 2, false, 1},            // full at the end
        {{LT_POINT, LT_SPOT, LT_SPOT}, 4, true, 3},
        {{LT_POINT, LT_SPOT, LT_SPOT}, 1, true, 4},
        {{}, 2, true, 1},
        {{}, 2, false, 0},
    };
    for (const eCase& c : cases) {
        eLights lights(c.types);
        EXPECT_EQ(xRender::GetPassCount(lights.primitive->EffectiveLights(), c.perPass, c.global), c.passes)
            << c.types.size() << " lights, " << c.perPass << " a pass, global " << c.global;
    }
    EXPECT_EQ(xRender::GetPassCount(nullptr, 2, true), 1);
}

// Pass 0 is the global light's; the local passes follow, each light four
// registers from c14.
TEST(ShaderLights, PassesLoadTheirLights)
{
    xRender::eHeadlessDevice headless;
    xRender::xLight::SetDefaults();
    eLights lights({LT_POINT, LT_POINT, LT_SPOT});
    const eDesc& sun = *xRender::xLight::Get(xRender::xLight::LIGHT_MAIN);
    lights.primitive->globalLight = xRender::xLight::LIGHT_MAIN;
    int count = -1;
    EXPECT_EQ(xRender::SetupShaderLights(0, *lights.primitive, xRender::SL_GLOBAL_LIGHT, 1, &count), sun.type);
    EXPECT_EQ(count, 1);
    const float* c = xTest::Drawn(headless).PixelConstant(14);
    EXPECT_FLOAT_EQ(c[0], sun.diffuse[0]);
    EXPECT_FLOAT_EQ(c[3], sun.intensity);
    EXPECT_FLOAT_EQ(headless.Device().PixelConstant(17)[0], sun.direction.x);
    EXPECT_FLOAT_EQ(headless.Device().PixelConstant(1)[1], sun.ambient[1] * sun.intensity);

    // One light a pass: pass 1 is the first local light.
    EXPECT_EQ(xRender::SetupShaderLights(1, *lights.primitive, xRender::SL_GLOBAL_LIGHT, 1, &count), LT_POINT);
    EXPECT_EQ(count, 1);
    EXPECT_FLOAT_EQ(xTest::Drawn(headless).PixelConstant(14)[0], 0.1f);
    // Two a pass without the global light: pass 0 the two points, pass 1 the spot.
    EXPECT_EQ(xRender::SetupShaderLights(0, *lights.primitive, 0, 2, &count), LT_POINT);
    EXPECT_EQ(count, 2);
    const xPlatform::eRecordingDevice& device = xTest::Drawn(headless);
    EXPECT_FLOAT_EQ(device.PixelConstant(18)[0], 0.2f);
    EXPECT_FLOAT_EQ(device.PixelConstant(1)[1], 0.5f);  // two ambients of 0.25
    // Distance attenuation: 1 at the inner radius, 0 at the outer.
    const float* third = device.PixelConstant(16);
    EXPECT_NEAR(third[0] * 10 + third[1], 1, 1e-6f);
    EXPECT_NEAR(third[0] * 30 + third[1], 0, 1e-6f);
    EXPECT_EQ(xRender::SetupShaderLights(1, *lights.primitive, 0, 2, &count), LT_SPOT);
    const float* spot = xTest::Drawn(headless).PixelConstant(16);
    EXPECT_NEAR(spot[2], 1 / (std::cos(0.25f) - std::cos(0.5f)), 1e-3f);
    EXPECT_NEAR(spot[2], 10.949f, 1e-3f);
    EXPECT_NEAR(spot[3], -spot[2] * std::cos(0.5f), 1e-4f);
    // Past the last pass: no light.
    EXPECT_EQ(xRender::SetupShaderLights(2, *lights.primitive, 0, 2, &count), -1);
    EXPECT_EQ(count, 0);
}

// Equal radii and equal cone angles load finite ramps that step at the
// radius and at the cone: full light just inside, none on the bound.
TEST(ShaderLights, EqualBoundsStepWithoutInfinities)
{
    xRender::eHeadlessDevice headless;
    eLights lights({LT_SPOT});
    eDesc& desc = xRender::xLight::visibles[0]->desc;
    desc.radius0 = desc.radius = 20;
    desc.angle0 = desc.angle = 1.0f;
    int count = 0;
    EXPECT_EQ(xRender::SetupShaderLights(0, *lights.primitive, 0, 1, &count), LT_SPOT);
    const float* third = xTest::Drawn(headless).PixelConstant(16);
    for (int c = 0; c < 4; ++c)
        EXPECT_TRUE(std::isfinite(third[c])) << c;
    const auto ramp = [](float a, float b, float at) { return std::clamp(a * at + b, 0.0f, 1.0f); };
    EXPECT_FLOAT_EQ(ramp(third[0], third[1], 19.9f), 1);
    EXPECT_FLOAT_EQ(ramp(third[0], third[1], 20), 0);
    const float cone = std::cos(0.5f);
    EXPECT_FLOAT_EQ(ramp(third[2], third[3], cone + 1e-3f), 1);
    EXPECT_FLOAT_EQ(ramp(third[2], third[3], cone), 0);
}

TEST(ShaderLights, GlobalLightTurnedIntoTheObject)
{
    xRender::eHeadlessDevice headless;
    xRender::xLight::SetDefaults();
    xRender::xLight::Direction(Vec3(1, 0, 0));
    xRender::ePrimitive p;
    p.globalLight = xRender::xLight::LIGHT_MAIN;
    p.transform.AxisX() = Vec3(0, 2, 0);  // x goes to y, stretched
    xRender::SetupShaderLights(0, p, xRender::SL_GLOBAL_LIGHT | xRender::SL_LIGHT_IN_OBJECT_SPACE, 1, nullptr);
    const float* direction = xTest::Drawn(headless).PixelConstant(17);
    EXPECT_NEAR(direction[0], 0, 1e-6f);
    EXPECT_NEAR(direction[1], 1, 1e-6f);
    p.transform.AxisX() = Vec3(0, 0, 0);  // nothing left of it
    xRender::SetupShaderLights(0, p, xRender::SL_GLOBAL_LIGHT | xRender::SL_LIGHT_IN_OBJECT_SPACE, 1, nullptr);
    EXPECT_FLOAT_EQ(xTest::Drawn(headless).PixelConstant(17)[2], 1);
    xRender::xLight::SetDefaults();
}

// While casters are drawn, neither lights nor the eye are loaded.
TEST(ShaderSetup, ShadowModeLoadsNothing)
{
    xRender::eHeadlessDevice headless;
    eLights lights({LT_POINT});
    xRender::xShadow::mode = 1;
    int count = 7;
    EXPECT_EQ(xRender::SetupShaderLights(0, *lights.primitive, 0, 2, &count), -1);
    EXPECT_EQ(count, 0);
    xRender::SetupShaderCamera(nullptr);
    xRender::xShadow::mode = 0;
    xTest::Drawn(headless);
    EXPECT_TRUE(headless.Device().Record().pixelConstants.empty() ||
                headless.Device().PixelConstant(14)[0] == 0);
    EXPECT_EQ(headless.Device().VertexConstant(6)[3], 0);
}

TEST(ShaderSetup, CameraHazeAndWindRegisters)
{
    xRender::eHeadlessDevice headless;
    xTest::eLookDown look(Vec3(5, 6, 0));
    const xRender::eHaze saved = xRender::haze;
    xRender::haze.Boundary(Vec4(1, 2, 300, 400));
    xRender::windAmplitude = 2;
    xRender::SetupShaderCamera(nullptr);
    xRender::SetupShaderViewProjection(*xRender::cameraPerspective);
    xRender::SetupShaderHazeBoundary();
    xRender::SetupShaderWind(Matrix34::ID, true);
    const xPlatform::eRecordingDevice& device = xTest::Drawn(headless);
    EXPECT_FLOAT_EQ(device.VertexConstant(6)[0], 5);
    EXPECT_FLOAT_EQ(device.VertexConstant(6)[2], 100);
    EXPECT_FLOAT_EQ(device.VertexConstant(6)[3], 1);
    EXPECT_FLOAT_EQ(device.VertexConstant(5)[2], 300);
    // Row r of c9..c12 is column r of the world-to-screen matrix.
    const Matrix44& m = xRender::cameraPerspective->XFormMatrix();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_FLOAT_EQ(device.VertexConstant(9 + r)[c], m.e[c * 4 + r]) << r << c;
    // Global wind: no phase of its own, w 0, the direction times 2 x 0.05.
    const float* wind = device.VertexConstant(16);
    EXPECT_NEAR(wind[0], 0.4f * 0.1f, 1e-6f);
    EXPECT_NEAR(wind[1], 0.91f * 0.1f, 1e-6f);
    EXPECT_EQ(wind[3], 0);
    const Vec4 local = xRender::CalculateWindParameters(Matrix34::ID, false);
    EXPECT_EQ(local.w, 1);
    EXPECT_NEAR(std::fmod(local.z - wind[2] + 6.2831855f, 6.2831855f), std::sin(0.01f * std::sqrt(500000.f)) * 6.2831855f,
                1e-3f);
    xRender::windAmplitude = 0;
    xRender::haze = saved;
}

TEST(ShaderSetup, Filtering)
{
    xRender::eHeadlessDevice headless;
    const int savedAnisotropy = xRender::anisotropy, savedFiltering = xRender::texture_filtering;
    xRender::anisotropy = 8;
    xRender::texture_filtering = xRender::TF_TRILINEAR;
    xRender::DeriveFilters();
    const xPlatform::eRecordingDevice& d = headless.Device();
    auto sampler = [&](uint32_t stage, D3DSAMPLERSTATETYPE type) {
        xRender::dev->ApplyChanges();
        return d.GetSamplerState(stage, type);
    };
    xRender::SetFiltering(1, true);
    EXPECT_EQ(sampler(1, D3DSAMP_MAGFILTER), uint32_t(D3DTEXF_LINEAR));
    EXPECT_EQ(sampler(1, D3DSAMP_MINFILTER), uint32_t(D3DTEXF_ANISOTROPIC));
    EXPECT_EQ(sampler(1, D3DSAMP_MIPFILTER), uint32_t(D3DTEXF_LINEAR));
    EXPECT_EQ(sampler(1, D3DSAMP_MAXANISOTROPY), 8u);
    xRender::anisotropy = xRender::ANISOTROPY_OFF;
    xRender::SetFiltering(1, true);
    EXPECT_EQ(sampler(1, D3DSAMP_MAXANISOTROPY), 1u);
    xRender::SetFiltering(2, false);
    EXPECT_EQ(sampler(2, D3DSAMP_MAGFILTER), uint32_t(D3DTEXF_POINT));
    EXPECT_EQ(sampler(2, D3DSAMP_MINFILTER), uint32_t(D3DTEXF_POINT));
    EXPECT_EQ(sampler(2, D3DSAMP_MIPFILTER), uint32_t(D3DTEXF_POINT));
    {
        xTest::eSetting<bool> noMip("r_shadowMIP", false);
        xRender::xShadow::mode = 1;  // filtered, but casters are drawn
        xRender::SetFiltering(2, true);
        xRender::xShadow::mode = 0;
        EXPECT_EQ(sampler(2, D3DSAMP_MINFILTER), uint32_t(D3DTEXF_POINT));
        EXPECT_EQ(sampler(2, D3DSAMP_MIPFILTER), uint32_t(D3DTEXF_NONE));
    }
    xRender::anisotropy = savedAnisotropy;
    xRender::texture_filtering = savedFiltering;
    xRender::DeriveFilters();
}

}  // namespace
