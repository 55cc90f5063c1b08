#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/context/context.h"
#include "render/context/operation_id.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/light/internal/shadow_map.h"
#include "render/light/shadow.h"
#include "render/light/shadow_caster.h"
#include "render/light/shadow_layer.h"
#include "render/material/material.h"
#include "render/material/shader.h"
#include "render/mesh/mesh.h"
#include "loombase/options.h"
#include "platform/render_recorder.h"
#include "render/light/shadow_device.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "tests/support/drawn_constants.h"
#include "tests/support/setting_guard.h"

namespace {

using xRender::eContext;
using xRender::eLayerShadowCaster;
using xRender::ePrimitive;
using xRender::xInternal::ShadowMap;

// A context with the caster layer and the ground-shadow layer, current for
// the test, over the recorder; the shadow type is given back.
class ShadowMapTest : public ::testing::Test {
protected:
    ShadowMapTest()
    {
        context.Add(xRender::L_SHADOWCASTER, xRender::eOperationId());
        context.Add(xRender::L_SHADOW, xRender::eOperationId());
        context.Push();
    }
    ~ShadowMapTest() override
    {
        context.Clear();
        eContext::Pop();
        xRender::xShadow::type = savedType;
    }
    eLayerShadowCaster& Casters()
    {
        return *dynamic_cast<eLayerShadowCaster*>(context.Operation(xRender::L_SHADOWCASTER));
    }
    // A casting and receiving primitive on the ground.
    static ePrimitive Ground(uint8_t alpha)
    {
        ePrimitive p;
        p.layer = xRender::L_GROUND;
        p.flags = 0x30;
        p.colorFactor.a = alpha;
        return p;
    }

    const int savedType = xRender::xShadow::type;
    xRender::eHeadlessDevice headless;
    eContext context;
};

// Above 50 of colour-factor alpha a primitive may cast and receive; a
// ground caster is smooth and opaque.
TEST_F(ShadowMapTest, CastersAndReceiversByAlpha)
{
    const struct {
        uint8_t alpha;
        bool takes;
    } cases[] = {{50, false}, {51, true}, {255, true}, {0, false}};
    size_t queued = 0;
    for (const auto& c : cases) {
        const ePrimitive p = Ground(c.alpha);
        EXPECT_EQ(xRender::xShadow::xSingle::Receiver(p), c.takes) << int(c.alpha);
        xRender::xShadow::xSingle::AddPrimitive(&p);
        queued += c.takes;
        ASSERT_EQ(Casters().Casters().size(), queued) << int(c.alpha);
    }
    const eLayerShadowCaster::eCaster& first = Casters().Casters().front();
    EXPECT_EQ(first.key, uint32_t(eLayerShadowCaster::K_OPAQUE));
    EXPECT_EQ(first.primitive->passCount, 1);
    // Without the receiver bit, or outside a receiving layer of the ground
    // map, no shadow is received.
    ePrimitive p = Ground(255);
    p.flags = 0x10;
    EXPECT_FALSE(xRender::xShadow::xSingle::Receiver(p));
    p = Ground(255);
    p.layer = xRender::L_OPAQUE;
    xRender::xShadow::type = 1;
    EXPECT_FALSE(xRender::xShadow::xSingle::Receiver(p));
    xRender::xShadow::type = 2;
    EXPECT_TRUE(xRender::xShadow::xSingle::Receiver(p));
}

// A context without the caster layer takes no copy; the material's
// reference taken meanwhile is given back.
TEST(ShadowCasters, NoCasterLayerNoCopy)
{
    xRender::eHeadlessDevice headless;
    eContext context;
    context.Add(xRender::L_SHADOW, xRender::eOperationId());
    context.Push();
    auto* material = new xRender::xMaterial::eMaterial;
    ePrimitive p;
    p.layer = xRender::L_GROUND;
    p.flags = 0x10;
    p.Material(material, false);
    const int references = material->ReferenceCount();
    xRender::xShadow::xSingle::AddPrimitive(&p);
    EXPECT_EQ(material->ReferenceCount(), references);
    eContext::Pop();
    p.Material(nullptr, false);
    ReleaseReference(material);
}

// Without shadows the layer does not draw, and casters that reached it are
// freed when the context clears; a frame without casters draws nothing and
// keeps the light transform.
TEST_F(ShadowMapTest, NothingToDraw)
{
    const ePrimitive p = Ground(255);
    for (const int type : {0, -1}) {
        xRender::xShadow::type = type;
        xRender::xShadow::xSingle::AddPrimitive(&p);
        EXPECT_FALSE(Casters().NeedRender()) << type;
        context.Clear();
        EXPECT_TRUE(Casters().Casters().empty()) << type;
    }
    xRender::xShadow::type = 1;
    EXPECT_TRUE(Casters().NeedRender());
    // "groundshadow" is a 3D layer of its own kind.
    EXPECT_NE(dynamic_cast<xRender::eLayerShadow*>(context.Operation(xRender::L_SHADOW)), nullptr);
    context.Operation(xRender::L_SHADOW)->Disable(true);
    EXPECT_FALSE(Casters().NeedRender());
    Matrix44 marker(xMath::xMatrix::ID);
    marker.e[1] = 7;
    ShadowMap().lightTransform = marker;
    headless.Device().ClearRecord();
    Casters().Render();
    EXPECT_EQ(headless.Device().Record().scenesBegun, 0u);
    EXPECT_TRUE(headless.Device().Record().draws.empty());
    EXPECT_EQ(ShadowMap().lightTransform, marker);
}

// The caster shaders' defines by type and map size: the cross entries only
// for the cross maps, "LOW_RESOLUTION" below 1024; each normal variant of
// the vertex shaders its own define.
TEST(ShadowCasters, ShaderDefines)
{
    const int savedType = xRender::xShadow::type;
    const auto names = [](bool vertex, int normal) {
        xRender::xShader::eParams params;
        xRender::xInternal::CasterDefines(params, vertex, 0, true, true, normal);
        std::vector<std::string> named;
        for (const auto* item = params.Items(); item->name != nullptr; ++item)
            if (*item->name != '\0')
                named.push_back(item->name);
        return named;
    };
    using eNames = std::vector<std::string>;
    const struct {
        int type, size;
        bool vertex;
        int normal;
        eNames expected;
    } cases[] = {
        {1, 512, false, 0, {"OPAQUE", "SMOOTH", "COMPRESSED_NORMAL"}},
        {1, 512, true, 0, {"SIMPLE", "OPAQUE", "SMOOTH"}},
        {1, 512, true, 1, {"SIMPLE", "OPAQUE", "SMOOTH", "COMPRESSED_NORMAL"}},
        {1, 512, true, 2, {"SIMPLE", "OPAQUE", "SMOOTH", "NO_NORMAL"}},
        {2, 512, true, 2, {"SIMPLE", "OPAQUE", "SMOOTH", "NO_NORMAL", "CROSS", "LOW_RESOLUTION"}},
        {2, 512, false, 0, {"OPAQUE", "SMOOTH", "COMPRESSED_NORMAL", "CROSS", "LOW_RESOLUTION"}},
        {3, 1024, false, 0, {"OPAQUE", "SMOOTH", "COMPRESSED_NORMAL", "CROSS", "SOFT"}},
    };
    for (const auto& c : cases) {
        xTest::eSetting<int> size("r_shadowSingleSize", c.size);
        xRender::xShadow::type = c.type;
        EXPECT_EQ(names(c.vertex, c.normal), c.expected) << c.type << " " << c.size << " " << c.vertex << c.normal;
    }
    // A geometry type without a name takes no define at all.
    xRender::xShadow::type = 2;
    xRender::xShader::eParams params;
    xRender::xInternal::CasterDefines(params, true, 9, true, true, 0);
    EXPECT_EQ(params.Count(), 0);
    xRender::xShadow::type = savedType;
}

// A mesh that notes the device state each caster is drawn with.
class eNoting : public xRender::xMesh::eMesh {
public:
    explicit eNoting(xPlatform::eRecordingDevice& device) : eMesh(true, false), device_(device) {}
    void Draw(const ePrimitive& p) override
    {
        xRender::dev->ApplyChanges();
        seen.push_back({p.colorFactor.a, device_.GetRenderState(D3DRS_ZWRITEENABLE),
                        device_.GetRenderState(D3DRS_COLORWRITEENABLE), device_.GetRenderState(D3DRS_CULLMODE)});
    }
    struct eSeen {
        uint8_t alpha;
        uint32_t zWrite, colorWrite, cull;
        bool operator==(const eSeen&) const = default;
    };
    std::vector<eSeen> seen;

private:
    xPlatform::eRecordingDevice& device_;
};

// In the ground map a ground caster is smooth and opaque and writes
// neither colour nor depth; an alpha caster writes colour, and depth only
// at full alpha. Both cull bits cull counter-clockwise.
TEST_F(ShadowMapTest, GroundMapCasterState)
{
    xRender::xShadow::type = 1;
    auto* mesh = new eNoting(headless.Device());
    auto* material = new xRender::xMaterial::eMaterial;
    const struct {
        xRender::eLayerId layer;
        uint8_t alpha;
        uint32_t cull;
    } casters[] = {{xRender::L_GROUND, 100, 3}, {xRender::L_ALPHA, 255, 0}, {xRender::L_ALPHA, 200, 2}};
    for (const auto& c : casters) {
        ePrimitive p;
        p.layer = c.layer;
        p.flags = 0x10 | c.cull;
        p.colorFactor.a = c.alpha;
        p.Mesh(mesh);
        p.Material(material, false);
        xRender::xShadow::xSingle::AddPrimitive(&p);
    }
    Casters().Render();
    std::vector<eNoting::eSeen> seen = mesh->seen;
    std::sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.alpha < b.alpha; });
    EXPECT_EQ(seen, (std::vector<eNoting::eSeen>{{100, 0, 0, D3DCULL_CCW},
                                                  {200, 0, 15, D3DCULL_CW},
                                                  {255, 1, 15, D3DCULL_NONE}}));
    EXPECT_EQ(xRender::xShadow::mode, 0);
    context.Clear();
    ReleaseReference(mesh);
    ReleaseReference(material);
}

// The "shadow" option by name, case-blind; an unknown name is no shadows
// and reads empty. Setting it rebuilds the map for the type.
TEST_F(ShadowMapTest, OptionByName)
{
    eOptions options;
    const auto set = [&options](const string& name) {
        xRix::eValue boxed;
        xRix::Pack(name, &boxed);
        return xRix::xService::Set(&options, "video/shadow", boxed, &typeid(string));
    };
    const auto get = [&options] {
        xRix::eValue boxed;
        EXPECT_TRUE(xRix::xService::Get(&options, "video/shadow", &boxed, &typeid(string)));
        string name;
        xRix::Unpack(&name, boxed);
        return name;
    };
    const struct {
        const char* name;
        int type;
        const char* reads;
    } cases[] = {
        {"Cross_ShadowMap", 2, "cross_shadowmap"}, {"cross_filter_shadowmap", 3, "cross_filter_shadowmap"},
        {"darkness", -1, ""},                      {"none", 0, "none"},
        {"ground_shadowmap", 1, "ground_shadowmap"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(set(c.name)) << c.name;
        EXPECT_EQ(xRender::xShadow::type, c.type) << c.name;
        EXPECT_EQ(get(), c.reads) << c.name;
        EXPECT_EQ(ShadowMap().target != nullptr, c.type > 0) << c.name;
    }
    xRender::xShadow::ReleaseDeviceObjects();
    xRender::xShadow::ReleaseDeviceObjects();  // twice does no harm
    EXPECT_EQ(ShadowMap().target, nullptr);
}

// A receiver samples the map on stage 11: linear for the ground map, point
// for the float target of the cross maps; c10 holds the size.
TEST_F(ShadowMapTest, Reception)
{
    xTest::eSetting<int> size("r_shadowSingleSize", 512);
    for (const int type : {1, 2}) {
        xRender::xShadow::type = type;
        headless.Device().ClearRecord();
        xRender::xShadow::BeginReception();
        xTest::Drawn(headless);
        xRender::xShadow::EndReception();
        const auto& samplers = headless.Device().Record().samplerStates;
        const uint32_t filter = type == 1 ? D3DTEXF_LINEAR : D3DTEXF_POINT;
        EXPECT_NE(std::find_if(samplers.begin(), samplers.end(),
                               [&](const auto& s) {
                                   return s.stage == 11 && s.state == D3DSAMP_MAGFILTER && s.value == filter;
                               }),
                  samplers.end())
            << type;
    }
    const float c10[4] = {512, 1.0f / 512, 0, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(headless.Device().PixelConstant(10)[i], c10[i]);
}

}  // namespace
