// The global light's pass taking the local lights on a device whose pixel
// shaders read the vertex registers (the recorder told so): one pass, the
// lights in c100 on with the starts of the light rules' passes marked, the
// variant of its own; the passes of the rules wherever the one pass would
// not draw what they draw.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "io/repository.h"
#include "platform/render_recorder.h"
#include "render/context/layer.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/light/light_local.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/material/shader.h"
#include "support/drawn_constants.h"
#include "support/setting_guard.h"

namespace {

using namespace xRender;
using namespace xRender::xMaterial;

class OnePassLights : public testing::Test {
protected:
    void SetUp() override
    {
        D3DCAPS9 caps = xPlatform::RecorderCaps();
        caps.PixelReadsVertexConstants = 1;
        headless.Device().SetCaps(caps);
        xIo::xRepository::Mount(xIo::eFileName(VARN_SHADER_DIR), "/shader/", 0);
        xShader::Init();
    }
    void TearDown() override
    {
        set->Release();
        xLight::visibles.clear();
        xShader::Release();
        eStaticInfo::ReleaseShaders(true);
        xIo::xRepository::Unmount("/shader/");
    }
    xLight::eLight& Add(int32_t type, float red)
    {
        auto light = std::make_unique<xLight::eLight>();
        light->index = int32_t(lights.size());
        light->desc.type = type;
        light->desc.radius0 = 1;
        light->desc.radius = 3;
        light->desc.intensity = 1;
        light->desc.diffuse[0] = red;
        xLight::visibles.push_back(light.get());
        set->indices.push_back(uint16_t(lights.size()));
        lights.push_back(std::move(light));
        return *lights.back();
    }
    // The primitive set up on the ground layer, which lights.
    ePrimitive Primitive(eMaterial* m, uint32_t params = 0)
    {
        ePrimitive p;
        p.layer = eLayerId(static_cast<eLayerDescription*>(eOperationDescription::Find("ground")));
        (void)p.layer.operator->();
        p.vertexFormat = VF_POSITION | VF_NORMAL;
        p.params = params;
        p.EffectiveLights(set);
        m->SetupPrimitive(p);
        return p;
    }
    std::string PixelSource()
    {
        dev->ApplyChanges();
        return xPlatform::RecordedShaderSource(
            reinterpret_cast<const IDeviceResource*>(headless.Device().PixelShader()));
    }

    xTest::eSetting<int> psVersion{"r_psVersion", 0};
    eHeadlessDevice headless;
    std::vector<std::unique_ptr<xLight::eLight>> lights;
    xLight::eEffectives* set = new xLight::eEffectives;
};

// Four points and a spot: the rules' passes of three start at the first,
// the fourth (a full pass before it) and the spot (another type); a
// point's cone ramp lets every direction through.
TEST_F(OnePassLights, TheFirstPassTakesTheLightsWithTheirPassesMarked)
{
    for (int i = 0; i < 4; ++i)
        Add(xLight::LT_POINT, 0.1f * float(i + 1));
    xLight::eLight& spot = Add(xLight::LT_SPOT, 0.5f);
    spot.desc.angle0 = 0.5f;
    spot.desc.angle = 1.0f;
    eMaterial* m = Create("simple");
    ePrimitive p = Primitive(m);
    EXPECT_EQ(p.passCount, 1);
    m->RenderBegin(p.params);
    m->PassBegin(0, p);
    EXPECT_NE(PixelSource().find("#define LIGHT_TYPE 3\n"), std::string::npos);
    const auto& drawn = xTest::Drawn(headless);
    EXPECT_EQ(drawn.VertexConstant(100)[0], 5.0f);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const uint32_t r = 101 + 4 * uint32_t(i);
        EXPECT_FLOAT_EQ(drawn.VertexConstant(r)[0], 0.1f * float(i + 1));
        EXPECT_EQ(drawn.VertexConstant(r + 1)[3], (i == 0 || i == 3 || i == 4) ? 1.0f : 0.0f);
        // 1 at the inner radius, 0 at the outer: -1/2 d + 3/2.
        EXPECT_FLOAT_EQ(drawn.VertexConstant(r + 2)[0], -0.5f);
        EXPECT_FLOAT_EQ(drawn.VertexConstant(r + 2)[1], 1.5f);
    }
    EXPECT_EQ(drawn.VertexConstant(101 + 2)[2], 0.0f);
    EXPECT_EQ(drawn.VertexConstant(101 + 2)[3], 1.0f);
    EXPECT_NE(drawn.VertexConstant(101 + 16 + 2)[2], 0.0f) << "the spot's cone";
    m->PassEnd(0, p);
    m->RenderEnd(p.params);
    ReleaseReference(m);
}

// The passes of the light rules where one pass would not draw what they
// draw: a material that blends (the passes add over what it blended), one
// forced to blend, a directional local light, more lights than the pass
// takes; and on a device whose pixel shaders read only their own registers.
TEST_F(OnePassLights, ThePassesOfTheRulesWhereOnePassWouldDiffer)
{
    for (int i = 0; i < 4; ++i)
        Add(xLight::LT_POINT, 1);
    eMaterial* m = Create("simple");
    EXPECT_EQ(Primitive(m).passCount, 1);
    EXPECT_EQ(Primitive(m, P_FORCE_BLEND).passCount, 3);
    m->BlendMode(BLEND);
    EXPECT_EQ(Primitive(m).passCount, 3);
    m->BlendMode(NONE);
    for (int i = 4; i < 16; ++i)
        Add(xLight::LT_POINT, 1);
    EXPECT_EQ(Primitive(m).passCount, 1) << "sixteen lights";
    Add(xLight::LT_POINT, 1);
    EXPECT_EQ(Primitive(m).passCount, 1 + 6) << "seventeen";
    set->indices.resize(2);
    Add(xLight::LT_DIRECTIONAL, 1);
    EXPECT_EQ(Primitive(m).passCount, 3) << "a directional light";
    set->indices.resize(2);
    headless.Device().SetCaps(xPlatform::RecorderCaps());
    xShader::Release();
    xShader::Init();
    EXPECT_EQ(Primitive(m).passCount, 2) << "a device of its own registers";
    ReleaseReference(m);
}

}  // namespace
