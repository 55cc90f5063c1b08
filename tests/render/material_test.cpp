#include <gtest/gtest.h>

#include <vector>

#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "render/surface/surface.h"
#include "render/material/shader.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;
using namespace xRender::xMaterial;

// The floats of registers in a row as the device holds them.
std::vector<float> Floats(const float* first, uint32_t registers) { return {first, first + 4 * registers}; }

// A material of a class, released at the end of the scope.
struct eHeld {
    explicit eHeld(const char* name) : m(Create(name)) {}
    ~eHeld() { ReleaseReference(m); }
    eMaterial* operator->() const { return m; }
    eMaterial* m;
};

TEST(MaterialRegistry, ClassesByNameInRegistrationOrder)
{
    xTest::eThrowingHandlerGuard guard;
    eHeld simple("simple");
    eHeld vertexColor("vertex_color");
    EXPECT_STREQ(simple->IR_Info().name, "simple");
    EXPECT_EQ(simple->ClassId(), 0);
    EXPECT_STREQ(vertexColor->IR_Info().name, "vertex_color");
    EXPECT_EQ(vertexColor->ClassId(), 6);
    EXPECT_EQ(vertexColor->Id() & P_VCOLOR, P_VCOLOR);
    EXPECT_EQ(eStaticInfo::Find("Simple"), nullptr);  // exact names only
    EXPECT_EQ(xTest::ErrorTextOf([] { Create("sky"); }).rfind("Unknown material \"sky\"", 0), 0u);
}

TEST(Material, DefaultsAndSlots)
{
    eMaterial m;
    EXPECT_EQ(m.TexCount(), 1);
    EXPECT_EQ(m.Bitmap(0), nullptr);
    EXPECT_EQ(m.Bitmap(5), nullptr);
    EXPECT_EQ(m.Bitmap(-1), nullptr);
    EXPECT_EQ(m.AlphaRef(), 127);
    EXPECT_TRUE(m.Filtering());
    EXPECT_TRUE(m.NeedUVTM());
    EXPECT_TRUE(m.Opaque());
    EXPECT_EQ(&m.UVTM(), &Matrix44::ID);
    m.GeometryType(GT_SPRITE);
    EXPECT_EQ(m.GeometryType(), GT_SPRITE);
    EXPECT_FALSE(m.Tile());
    m.BlendMode(ADD);
    EXPECT_TRUE(m.NoLighting());
    EXPECT_EQ(m.Flags() >> 13, ADD);
}

TEST(Material, TextureSlotGrowsAndHoldsTheSurface)
{
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    eSurface* s = new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    {
        eMaterial m;
        m.Texture(eTexture(s), 2);
        EXPECT_EQ(m.TexCount(), 3);
        EXPECT_EQ(m.Surface(2), s);
        EXPECT_EQ(s->References(), 2);
        EXPECT_EQ(xTest::ErrorTextOf([&] { m.Texture(eTexture(s), -1); }).rfind("-1: invalid texture slot", 0), 0u);
    }
    EXPECT_EQ(s->References(), 1);
    s->Release();
}

struct eBlendCase {
    uint16_t mode;
    bool forced;
    uint32_t blend, op, source, destination, test, function;
};

// The device state a run begins with, by blend mode: forced, the test modes
// blend; MOD2X tests nothing.
TEST(Material, RenderBeginSetsTheBlendModesState)
{
    const eBlendCase cases[] = {
        {NONE, false, 0, 0, 0, 0, 0, 0},
        {TEST_EQUAL, false, 0, 0, 0, 0, 1, D3DCMP_EQUAL},
        {TEST, false, 0, 0, 0, 0, 1, D3DCMP_GREATER},
        {TEST, true, 1, D3DBLENDOP_ADD, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, 1, D3DCMP_GREATER},
        {NONE, true, 1, D3DBLENDOP_ADD, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, 1, D3DCMP_GREATER},
        {BLEND, false, 1, D3DBLENDOP_ADD, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, 1, D3DCMP_GREATER},
        {ADD, false, 1, D3DBLENDOP_ADD, D3DBLEND_ONE, D3DBLEND_INVSRCCOLOR, 1, D3DCMP_GREATER},
        {SUB, false, 1, D3DBLENDOP_REVSUBTRACT, D3DBLEND_ONE, D3DBLEND_ONE, 1, D3DCMP_GREATER},
        {MOD2X, false, 1, D3DBLENDOP_ADD, D3DBLEND_DESTCOLOR, D3DBLEND_SRCCOLOR, 0, D3DCMP_GREATER},
    };
    for (const eBlendCase& c : cases) {
        eHeadlessDevice headless;
        const xPlatform::eRecordingDevice& d = headless.Device();
        eMaterial m;
        m.BlendMode(c.mode);
        m.RenderBegin(c.forced ? P_FORCE_BLEND : 0);
        dev->ApplyChanges();
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.forced ? " forced" : ""));
        EXPECT_EQ(d.GetRenderState(D3DRS_ALPHABLENDENABLE), c.blend);
        if (c.blend) {
            EXPECT_EQ(d.GetRenderState(D3DRS_BLENDOP), c.op);
            EXPECT_EQ(d.GetRenderState(D3DRS_SRCBLEND), c.source);
            EXPECT_EQ(d.GetRenderState(D3DRS_DESTBLEND), c.destination);
        }
        EXPECT_EQ(d.GetRenderState(D3DRS_ALPHATESTENABLE), c.test);
        if (c.test) {
            EXPECT_EQ(d.GetRenderState(D3DRS_ALPHAFUNC), c.function);
        }
        EXPECT_EQ(d.GetSamplerState(0, D3DSAMP_ADDRESSU), D3DTADDRESS_WRAP);
        EXPECT_EQ(d.GetSamplerState(0, D3DSAMP_MAGFILTER), 2u);
    }
}

// A blend value outside the keywords changes nothing the previous material
// set.
TEST(Material, UnknownBlendModeKeepsTheDevicesBlending)
{
    eHeadlessDevice headless;
    eMaterial added;
    added.BlendMode(ADD);
    added.RenderBegin(0);
    dev->ApplyChanges();
    eMaterial unknown;
    unknown.BlendMode(7);
    headless.Device().ClearRecord();
    unknown.RenderBegin(0);
    dev->ApplyChanges();
    for (const auto& state : headless.Device().Record().renderStates)
        EXPECT_NE(state.state, D3DRS_ALPHABLENDENABLE);
    EXPECT_EQ(headless.Device().GetRenderState(D3DRS_DESTBLEND), D3DBLEND_INVSRCCOLOR);
}

// Pass 0 binds the slot's texture and sets the constants; the end of the
// run unbinds what the run bound and gives back all colour channels.
TEST(Material, PassZeroSetsAndRenderEndResets)
{
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    xPlatform::eRecordingDevice& d = headless.Device();
    eSurface* s = new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    {
        eMaterial m;
        m.Texture(eTexture(s), 0);
        m.Luminosity(eRGBAColor(255, 0, 51, 255));
        m.WriteAlphaOnly(true);
        m.BlendMode(TEST);
        ePrimitive p;
        p.transform = Matrix34::ID;
        p.transform.Position() = Vec3(5, 6, 7);
        p.params = P_TFACTOR;
        p.colorFactor = eRGBAColor(0, 255, 0, 255);
        m.RenderBegin(p.params);
        dev->ApplyChanges();
        EXPECT_EQ(d.GetRenderState(D3DRS_COLORWRITEENABLE), D3DCOLORWRITEENABLE_ALPHA);
        d.ClearRecord();
        m.PassBegin(0, p);
        // The constants wait in the cache for shaders to draw with.
        dev->SetVertexShader(1);
        dev->SetPixelShader(1);
        dev->ApplyChanges();
        EXPECT_EQ(d.GetTexture(0), s->Texture());
        EXPECT_EQ(d.GetRenderState(D3DRS_ALPHAREF), 127u);
        const auto& r = d.Record();
        ASSERT_EQ(r.vertexConstants.size(), 1u);
        EXPECT_EQ(r.vertexConstants[0].firstRegister, 7u);
        EXPECT_EQ(Floats(d.VertexConstant(7), 2),
                  (std::vector<float>{1, 0, 0, 0, 0, 1, 0, 0}));
        EXPECT_EQ(Floats(d.VertexConstant(13), 3),
                  (std::vector<float>{1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7}));
        ASSERT_EQ(r.pixelConstants.size(), 1u);
        EXPECT_EQ(Floats(d.PixelConstant(13), 1), (std::vector<float>{1, 0, 0.2f, 1}));
        EXPECT_EQ(Floats(d.PixelConstant(2), 1), (std::vector<float>{0, 1, 0, 1}));
        m.RenderEnd(p.params);
        dev->ApplyChanges();
        EXPECT_EQ(d.GetTexture(0), nullptr);
        EXPECT_EQ(d.VertexShader(), 0u);
        EXPECT_EQ(d.GetRenderState(D3DRS_COLORWRITEENABLE), D3DCOLORWRITEENABLE_ALL);
    }
    s->Release();
}

// The placement goes to c13-c15 as the first three rows of its transposed
// 4 x 4 form: each register one column of the rotation over the position.
TEST(Material, WorldTransformRowsAreTheTransposedPlacement)
{
    eHeadlessDevice headless;
    auto& d = headless.Device();
    Matrix34 m;
    for (int i = 0; i < 12; ++i)
        m.e[i] = float(i + 1);
    eMaterial::SetupWorldTransform(m);
    dev->SetVertexShader(1);
    dev->ApplyChanges();
    EXPECT_EQ(Floats(d.VertexConstant(13), 3), (std::vector<float>{1, 4, 7, 10, 2, 5, 8, 11, 3, 6, 9, 12}));
    Matrix44 uv = Matrix44(m);
    eMaterial::SetupUVTransform(uv);
    dev->ApplyChanges();
    EXPECT_EQ(Floats(d.VertexConstant(7), 2), (std::vector<float>{1, 4, 7, 10, 2, 5, 8, 11}));
}

// Forced blending draws an alpha-tested material with reference 0.
TEST(Material, ForcedBlendTestsAgainstZero)
{
    eHeadlessDevice headless;
    eMaterial m;
    m.BlendMode(TEST);
    ePrimitive p;
    p.params = P_FORCE_BLEND;
    m.RenderBegin(p.params);
    m.PassBegin(0, p);
    dev->ApplyChanges();
    EXPECT_EQ(headless.Device().GetRenderState(D3DRS_ALPHABLENDENABLE), 1u);
    EXPECT_EQ(headless.Device().GetRenderState(D3DRS_ALPHAREF), 0u);
}

// Passes after the first add light; the end of the last one gives back
// the material's own blending.
TEST(Material, LaterPassesAddAndTheLastRestores)
{
    eHeadlessDevice headless;
    const xPlatform::eRecordingDevice& d = headless.Device();
    eMaterial m;
    m.BlendMode(BLEND);
    ePrimitive p;
    p.passCount = 3;
    m.RenderBegin(0);
    m.PassBegin(0, p);
    m.PassEnd(0, p);
    dev->ApplyChanges();
    EXPECT_EQ(d.GetRenderState(D3DRS_DESTBLEND), D3DBLEND_INVSRCALPHA);
    m.PassBegin(1, p);
    dev->ApplyChanges();
    EXPECT_EQ(d.GetRenderState(D3DRS_SRCBLEND), D3DBLEND_ONE);
    EXPECT_EQ(d.GetRenderState(D3DRS_DESTBLEND), D3DBLEND_INVSRCCOLOR);
    m.PassEnd(1, p);
    m.PassBegin(2, p);
    dev->ApplyChanges();
    EXPECT_EQ(d.GetRenderState(D3DRS_DESTBLEND), D3DBLEND_INVSRCCOLOR);
    m.PassEnd(2, p);
    dev->ApplyChanges();
    EXPECT_EQ(d.GetRenderState(D3DRS_SRCBLEND), D3DBLEND_SRCALPHA);
    EXPECT_EQ(d.GetRenderState(D3DRS_DESTBLEND), D3DBLEND_INVSRCALPHA);
}

// A kind drawn as simple runs the base hooks, not its own.
class eCounting : public eMaterial {
public:
    bool simple = false;
    int begins = 0;

protected:
    void OnRenderBegin(uint32_t flags) override
    {
        ++begins;
        eMaterial::OnRenderBegin(flags);
    }
    bool UsedAsSimple() const override { return simple; }
};

TEST(Material, UsedAsSimpleRunsTheBaseHooks)
{
    eHeadlessDevice headless;
    for (const bool simple : {false, true}) {
        eCounting m;
        m.simple = simple;
        ePrimitive p;
        m.SetupPrimitive(p);
        m.RenderBegin(p.params);
        EXPECT_EQ(m.begins, simple ? 0 : 1);
    }
}

TEST(Material, SetupPrimitiveAddsTheMaterialsFlags)
{
    eHeld m("vertex_color");
    ePrimitive p;
    p.vertexFormat = VF_POSITION | VF_COLOR1 | (2u << 4);
    p.params = P_BOUNDARY_HAZE;
    m->SetupPrimitive(p);
    EXPECT_EQ(p.params & P_VCOLOR, P_VCOLOR);
    EXPECT_EQ(p.params & P_NO_NORMAL, P_NO_NORMAL);
    EXPECT_EQ(p.params & P_BOUNDARY_HAZE, P_BOUNDARY_HAZE);
    // Vertex colour draws without textures whatever the vertices hold.
    EXPECT_EQ(P_TEX_COORDS.Get(p.params), 0u);
    ePrimitive simple;
    simple.vertexFormat = VF_POSITION | (2u << 4);
    eHeld("simple")->SetupPrimitive(simple);
    EXPECT_EQ(P_TEX_COORDS.Get(simple.params), 2u);
}

// Without the shader sources the pair does not build: it is reported and
// asked for once per start of the shader module, not at every draw, and
// asked for again once the module starts anew.
TEST(Material, APairThatDoesNotBuildIsAskedForOncePerShaderStart)
{
    eHeadlessDevice headless;
    eHeld m("simple");
    ePrimitive p;
    const auto reports = [](const xTest::eConsoleCapture& console) {
        size_t count = 0;
        for (const string& line : console.Lines())
            count += line.find("Can't compile shader") != string::npos;
        return count;
    };
    // A start of the case's own: earlier cases may have asked for the pair.
    xShader::Release();
    xTest::eConsoleCapture console;
    for (int draw = 0; draw < 3; ++draw) {
        const eShader& pair = m->ShaderGet(p, 0);
        EXPECT_EQ(pair.vs, nullptr);
        EXPECT_EQ(pair.ps, nullptr);
    }
    EXPECT_EQ(reports(console), 2u);  // the pixel and the vertex shader
    xShader::Release();
    m->ShaderGet(p, 0);
    EXPECT_EQ(reports(console), 4u);
}

}  // namespace
