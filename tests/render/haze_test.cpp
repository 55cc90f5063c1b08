#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "render/context/camera.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "render/material/material.h"
#include "tests/support/drawn_constants.h"
#include "tests/support/setting_guard.h"

namespace {

using xRender::eHaze;
using xRender::ePrimitive;
using Record = xPlatform::eDeviceRecord;

// The global haze, given back after each test.
class eHazeTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = xRender::haze; }
    void TearDown() override { xRender::haze = saved_; }

    // A haze from 100 to 400, enabled, for a camera at rest.
    static eHaze Enabled()
    {
        eHaze h;
        h.MinEnd(400);
        h.MinStart(100);
        h.Enable(true);
        return h;
    }

    // A primitive of a fresh material with the blend mode.
    static ePrimitive* Made(uint16_t blend)
    {
        auto* material = new xRender::xMaterial::eMaterial;
        material->BlendMode(blend);
        auto* p = new ePrimitive;
        p->Material(material, false);
        ReleaseReference(material);
        return p;
    }

    static std::vector<uint32_t> States(const Record& r, D3DRENDERSTATETYPE state)
    {
        std::vector<uint32_t> values;
        for (const Record::eRenderState& s : r.renderStates)
            if (s.state == state)
                values.push_back(s.value);
        return values;
    }

private:
    eHaze saved_;
};

TEST_F(eHazeTest, DefaultsAndBaseDistances)
{
    const eHaze h;
    EXPECT_EQ(h.Start(), 2000);
    EXPECT_EQ(h.End(), 4200);
    EXPECT_EQ(h.BoundaryWidth(), 500);
    EXPECT_EQ(h.Color(), eRGBAColor(180, 190, 210, 255));
    EXPECT_FALSE(h.Enable());
    EXPECT_TRUE(h.EnableBoundary());
    EXPECT_EQ(h.MinStart(), 0);
    EXPECT_EQ(h.ZEnd(), 0);
}

// Each base distance keeps one unit from the other; an unchanged value
// recomputes nothing.
TEST_F(eHazeTest, BaseDistancesKeepApart)
{
    eHaze h;
    h.MinEnd(300);
    h.MinStart(300);
    EXPECT_EQ(h.MinEnd(), 301);
    EXPECT_EQ(h.Start(), 300);
    h.MinStart(500);
    EXPECT_EQ(h.MinEnd(), 501);
    h.MinEnd(200);
    EXPECT_EQ(h.MinStart(), 199);
    EXPECT_EQ(h.End(), 200);
    EXPECT_EQ(h.ZEnd(), 200);
    h.Update();
    const float start = h.Start();
    h.MinStart(199);  // as it is: start stays as Update left it
    EXPECT_EQ(h.Start(), start);
}

TEST_F(eHazeTest, DistancesFollowTheCameraDistance)
{
    const xRender::eCamera saved = *xRender::cameraPerspective;
    eHaze h = Enabled();
    for (const auto& [distance, h0] : {std::pair{60.f, 0.f}, std::pair{100.f, 0.f}, std::pair{350.f, 250.f}}) {
        xRender::cameraPerspective->Distance(distance);
        h.Update();
        EXPECT_FLOAT_EQ(h.Start(), 100 + h0) << distance;
        EXPECT_FLOAT_EQ(h.End(), 400 + h0) << distance;
        EXPECT_FLOAT_EQ(h.ZEnd(), 400 + h0) << distance;
    }
    *xRender::cameraPerspective = saved;
}

TEST_F(eHazeTest, BoundaryNeedsTheSetting)
{
    eHaze h;
    h.EnableBoundary(false);
    {
        xTest::eSetting<bool> off("r_hazeBoundary", false);
        h.EnableBoundary(true);
        EXPECT_FALSE(h.EnableBoundary());
    }
    h.EnableBoundary(true);
    EXPECT_TRUE(h.EnableBoundary());
}

TEST_F(eHazeTest, OnLoadsParametersAndColour)
{
    xRender::eHeadlessDevice headless;
    xRender::haze = Enabled();
    xRender::haze.BoundaryWidth(250);
    ePrimitive* plain = Made(xRender::xMaterial::BLEND);
    xRender::haze.On(*plain);
    EXPECT_TRUE(xRender::haze.On());
    const xPlatform::eRecordingDevice& device = xTest::Drawn(headless);
    EXPECT_FLOAT_EQ(device.VertexConstant(4)[0], 1.f / 300);
    EXPECT_FLOAT_EQ(device.VertexConstant(4)[1], 400);
    EXPECT_FLOAT_EQ(device.VertexConstant(4)[2], 250);
    EXPECT_FLOAT_EQ(device.PixelConstant(11)[0], 180 / 255.f);
    EXPECT_FLOAT_EQ(device.PixelConstant(11)[2], 210 / 255.f);
    EXPECT_TRUE(States(device.Record(), D3DRS_FOGENABLE).empty());  // shader model 3: the shaders fog
    delete plain;
}

// Additive blends fade to black; the haze keeps its colour.
TEST_F(eHazeTest, LightBlendsGetBlackFog)
{
    xRender::eHeadlessDevice headless;
    xRender::haze = Enabled();
    for (uint16_t blend : {xRender::xMaterial::ADD, xRender::xMaterial::MOD2X}) {
        ePrimitive* p = Made(blend);
        xRender::haze.On(*p);
        const xPlatform::eRecordingDevice& device = xTest::Drawn(headless);
        EXPECT_FLOAT_EQ(device.PixelConstant(11)[0], 0) << blend;
        EXPECT_FLOAT_EQ(device.PixelConstant(11)[3], 1) << blend;
        delete p;
    }
    EXPECT_EQ(xRender::haze.Color(), eRGBAColor(180, 190, 210, 255));
}

// Below shader model 3 the device's fog follows, and it stays off for a
// haze without depth or starting behind the eye.
TEST_F(eHazeTest, FixedFunctionFogBelowShaderModel3)
{
    xRender::eHeadlessDevice headless;
    D3DCAPS9 caps{};
    headless.Device().GetDeviceCaps(&caps);
    caps.PixelShaderVersion = D3DPS_VERSION(2, 0);
    headless.Device().SetCaps(caps);
    ePrimitive* p = Made(xRender::xMaterial::NONE);
    // 1e8 + 1 rounds to 1e8: the one way the setters let end meet start.
    struct eCase {
        float minEnd, minStart;
        bool on;
    } const cases[] = {{400, 100, true}, {1e8f, 1e8f, false}, {400, -50, false},
                       {400, std::numeric_limits<float>::quiet_NaN(), false}};
    for (const eCase& c : cases) {
        eHaze h;
        h.Enable(true);
        h.MinEnd(c.minEnd);
        h.MinStart(c.minStart);
        xRender::haze = h;
        headless.Device().ClearRecord();
        xRender::haze.On(*p);
        xRender::dev->ApplyChanges();
        const Record& r = headless.Device().Record();
        EXPECT_EQ(headless.Device().GetRenderState(D3DRS_FOGENABLE), c.on ? 1u : 0u) << c.minStart;
        EXPECT_EQ(xRender::haze.On(), c.on) << c.minStart;
        if (c.on) {
            EXPECT_EQ(States(r, D3DRS_FOGVERTEXMODE), std::vector<uint32_t>{D3DFOG_LINEAR});
            EXPECT_EQ(States(r, D3DRS_RANGEFOGENABLE), std::vector<uint32_t>{1});
            EXPECT_EQ(States(r, D3DRS_FOGCOLOR), std::vector<uint32_t>{0xFFB4BED2});
        }
    }
    xRender::haze.Off();
    xRender::dev->ApplyChanges();
    EXPECT_EQ(headless.Device().GetRenderState(D3DRS_FOGENABLE), 0u);
    EXPECT_FALSE(xRender::haze.On());
    delete p;
}

// A scene asks the device's shader model once, when it begins: the fog of
// each scene follows the model the device had then, and outside a scene
// every use asks again.
TEST_F(eHazeTest, EachSceneTakesTheShaderModelItBeganWith)
{
    xRender::eHeadlessDevice headless;
    xRender::haze = Enabled();
    ePrimitive* p = Made(xRender::xMaterial::NONE);
    D3DCAPS9 caps{};
    headless.Device().GetDeviceCaps(&caps);
    const uint32_t models[] = {D3DPS_VERSION(2, 0), D3DPS_VERSION(3, 0), D3DPS_VERSION(2, 0)};
    for (const uint32_t model : models) {
        caps.PixelShaderVersion = model;
        headless.Device().SetCaps(caps);
        const bool fixed = model < D3DPS_VERSION(3, 0);
        for (const bool inScene : {false, true}) {
            xRender::dev->Clear();  // every state sent again
            headless.Device().ClearRecord();
            if (inScene)
                xRender::dev->BeginScene();
            xRender::haze.On(*p);
            xRender::dev->ApplyChanges();
            if (inScene)
                xRender::dev->EndScene();
            EXPECT_EQ(States(headless.Device().Record(), D3DRS_FOGENABLE).size(), fixed ? 1u : 0u)
                << model << " " << inScene;
        }
    }
    EXPECT_EQ(xRender::dev->SceneShaderVersion(), -1);
    delete p;
}

}  // namespace
