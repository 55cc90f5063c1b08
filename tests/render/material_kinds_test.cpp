/*
 * Takes material kinds through the calls of a draw, SetupPrimitive, RenderBegin, PassBegin,
 * PassEnd and RenderEnd, on a headless device, and then reads back what arrived there: shader
 * text, constants, textures and render states. SetupPrimitive fills in the primitive's params and
 * pass count, so a test that forces a flag does so after it and before RenderBegin. State set
 * through dev is pending until ApplyChanges, which has to run before the device is read.
 * Materials, surfaces and light sets are reference counted, and the tests give back the references
 * they take.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "io/repository.h"
#include "platform/render_recorder.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/bitmap/bitmap.h"
#include "render/effect/fog.h"
#include "render/light/light_local.h"
#include "render/light/shadow.h"
#include "render/light/shadow_device.h"
#include "render/material/material_kinds.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/material/shader.h"
#include "render/surface/surface.h"
#include "support/console_capture.h"
#include "support/drawn_constants.h"
#include "support/setting_guard.h"

namespace {

using namespace xRender;
using namespace xRender::xMaterial;

// The library's own shader sources at "/shader", a recorder, the shader
// caches started for it.
class MaterialShaders : public testing::Test {
protected:
    void SetUp() override
    {
        xIo::xRepository::Mount(xIo::eFileName(VARN_SHADER_DIR), "/shader/", 0);
        xShader::Init();
    }
    // Undoes SetUp in reverse order. The test framework calls this before the fixture is
    // destroyed, so the headless device still exists while the shaders are released.
    void TearDown() override
    {
        xShader::Release();
        eStaticInfo::ReleaseShaders(true);
        xIo::xRepository::Unmount("/shader/");
    }
    // The text of the pixel shader the device draws with now.
    std::string PixelSource()
    {
        // Without this the recorder would still hold the shader of an earlier draw, as the one
        // just chosen is only pending.
        dev->ApplyChanges();
        return xPlatform::RecordedShaderSource(
            reinterpret_cast<const IDeviceResource*>(headless.Device().PixelShader()));
    }
    // Keeps the material in held for the destructor to release. There is room for one only: a
    // second call would overwrite the pointer and the first material would not be released, so a
    // test needing several uses Create and releases them itself.
    eMaterial* Made(const char* name)
    {
        held = Create(name);
        return held;
    }
    // Runs after TearDown but before the members are destroyed, so the material goes while the
    // device is still there. After a test that did not call Made, held is null here.
    ~MaterialShaders() override { ReleaseReference(held); }

    // Declared before the device, so the setting is in force while the device is made and outlives
    // it.
    xTest::eSetting<int> psVersion{"r_psVersion", 0};
    eHeadlessDevice headless;
    eMaterial* held = nullptr;
};

// Pass 0 receives shadows; the additive passes after it never do. An int
// field defines its value even when it is 0.
TEST_F(MaterialShaders, PassDefines)
{
    eMaterial* m = Made("simple");
    ePrimitive p;
    p.vertexFormat = VF_POSITION;
    m->SetupPrimitive(p);
    // The shadow type and the three passes are forced by hand, as this primitive has no lights to
    // ask for more passes. Both come after SetupPrimitive, which writes these fields itself.
    P_SHADOW_TYPE.Set(p.params, 1);
    p.passCount = 3;
    m->RenderBegin(p.params);
    for (int pass = 0; pass < 3; ++pass) {
        m->PassBegin(pass, p);
        const std::string source = PixelSource();
        SCOPED_TRACE(pass);
        // The vertex format is a position alone, so the count is 0 and still appears with its
        // value. SHADOW and ADDITIVE_PASS carry no value and are simply absent when they do not
        // apply.
        EXPECT_NE(source.find("#define TEXCOORDS 0\n"), std::string::npos);
        EXPECT_EQ(source.find("#define SHADOW\n") != std::string::npos, pass == 0);
        EXPECT_EQ(source.find("#define ADDITIVE_PASS\n") != std::string::npos, pass > 0);
        m->PassEnd(pass, p);
    }
    m->RenderEnd(p.params);
}

// Every kind that draws in the world begins the fog map for a run whose
// flags sample it (stage 10, the world-to-map rows from c96, the fog's
// amount in c12) and its shaders take the define.
TEST_F(MaterialShaders, EveryKindBeginsTheFogMap)
{
    eSurface* texture = new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    for (const char* kind : {"simple", "blend", "bump", "envmap", "morph", "multiply", "vertex_color"}) {
        SCOPED_TRACE(kind);
        eMaterial* m = Create(kind);
        // The same texture goes into slots 0 to 2 of each kind, so blend has the second bitmap
        // that decides P_TWO_TEX and bump has the map in slot 1.
        for (int slot = 0; slot < 3; ++slot)
            m->Texture(eTexture(texture), slot);
        // The device lives on through the whole loop, so the 0.7 and the map row of the previous
        // kind would still be in these registers. Clearing them first makes the checks below prove
        // that this kind wrote them.
        const float zeros[4] = {0, 0, 0, 0};
        dev->SetPixelShaderConstant(12, zeros, 1);
        dev->SetVertexShaderConstant(96, zeros, 1);
        ePrimitive p;
        p.vertexFormat = VF_POSITION | VF_NORMAL | (1u << 4);
        m->SetupPrimitive(p);
        P_FOGOFWAR_TYPE.Set(p.params, 1);
        m->RenderBegin(p.params);
        m->PassBegin(0, p);
        EXPECT_NE(PixelSource().find("#define FOGMAP\n"), std::string::npos);
        const xPlatform::eRecordingDevice& device = xTest::Drawn(headless);
        EXPECT_FLOAT_EQ(device.PixelConstant(12)[0], 0.7f);
        EXPECT_FLOAT_EQ(device.VertexConstant(96)[0], xFog::WorldToFogmap().e[0]);
        m->PassEnd(0, p);
        m->RenderEnd(p.params);
        ReleaseReference(m);
    }
    texture->Release();
}

// A receiver's first pass binds the map on stage 11 and its shaders take
// the defines of the shadow type; the pass's end unbinds the map.
TEST_F(MaterialShaders, ReceiverDefinesAndMap)
{
    // The shadow type is a global, so it is put back at the end for the tests that run later.
    const int savedType = xShadow::type;
    using eNames = std::vector<std::string>;
    const struct {
        int type;
        eNames defined, absent;
    } cases[] = {
        {1, {"SHADOW"}, {"CROSS_SHADOW", "FILTER", "DEPTH_TEXTURE"}},
        {2, {"SHADOW", "CROSS_SHADOW"}, {"FILTER", "DEPTH_TEXTURE"}},
        {3, {"SHADOW", "CROSS_SHADOW", "FILTER"}, {"DEPTH_TEXTURE"}},
    };
    eMaterial* m = Made("simple");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        xShadow::type = c.type;
        // The type is chosen before Startup, and each round ends with ReleaseDeviceObjects, so no
        // round works with the shadow objects of the type before it.
        xShadow::Startup();
        ePrimitive p;
        p.vertexFormat = VF_POSITION;
        m->SetupPrimitive(p);
        P_SHADOW_TYPE.Set(p.params, uint32_t(c.type));
        m->RenderBegin(p.params);
        m->PassBegin(0, p);
        const std::string source = PixelSource();
        for (const std::string& name : c.defined)
            EXPECT_NE(source.find("#define " + name + "\n"), std::string::npos) << name;
        for (const std::string& name : c.absent)
            EXPECT_EQ(source.find("#define " + name + "\n"), std::string::npos) << name;
        // PixelSource above has already applied the pending state, so the stage can be read at
        // once. The unbinding by PassEnd needs an ApplyChanges of its own before it shows.
        EXPECT_NE(headless.Device().GetTexture(11), nullptr);
        m->PassEnd(0, p);
        dev->ApplyChanges();
        EXPECT_EQ(headless.Device().GetTexture(11), nullptr);
        m->RenderEnd(p.params);
        xShadow::ReleaseDeviceObjects();
    }
    xShadow::type = savedType;
}

// The bump bitmap is marked for loading (bit 13 of its flags); each pass
// after the first takes its highlight in its own local light's colour
// (each channel truncated to a byte),
// pass 0 in the main light's.
TEST_F(MaterialShaders, BumpMarksItsBitmapAndLightsPassesInTheirColour)
{
    auto* bitmap = new xBitmap::eBitmap(xIo::eResourceName("/texture/Bumps"));
    auto* m = static_cast<eBumpSpecularMaterial*>(Made("bump"));
    m->Texture(eTexture(bitmap), 1);
    EXPECT_EQ(bitmap->Flags() & 0x2000, 0x2000);
    m->specularColor = eRGBAColor(255, 255, 255, 255);
    std::vector<std::unique_ptr<xLight::eLight>> lights;
    auto* set = new xLight::eEffectives;
    // The set names lights by their place in visibles, so the index, that place and the entry in
    // the set must agree. Reading lights.size() before the push gives 0 and 1 for them. The
    // unique_ptr keeps each light at the address listed in visibles when the vector grows.
    for (const float red : {0.5f, 1.0f}) {
        auto light = std::make_unique<xLight::eLight>();
        light->index = int32_t(lights.size());
        light->desc.type = xLight::LT_POINT;
        light->desc.radius = 10;
        light->desc.diffuse[0] = red;
        xLight::visibles.push_back(light.get());
        set->indices.push_back(uint16_t(lights.size()));
        lights.push_back(std::move(light));
    }
    // The version decides how many lights share a pass, so it must be set before SetupPrimitive
    // works out the pass count.
    xShader::ShaderVersionEffective(xShader::eShaderVersion(20));
    ePrimitive p;
    p.vertexFormat = VF_POSITION | VF_NORMAL | (1u << 4);
    p.EffectiveLights(set);
    m->SetupPrimitive(p);
    // One light a pass below shader model 3.0: the global light's, then one each.
    EXPECT_EQ(p.passCount, 3);
    m->RenderBegin(p.params);
    for (int pass = 1; pass < 3; ++pass) {
        m->PassBegin(pass, p);
        // Pass 1 belongs to the light with red 0.5: 0.5 * 255 = 127.5, cut to 127, so the constant
        // is 127 / 255 and not 0.5. Pass 2 has red 1.0, which survives the byte unchanged. The
        // white specular colour leaves the light's own colour to be seen.
        EXPECT_NEAR(xTest::Drawn(headless).PixelConstant(31)[0], pass == 1 ? 127 / 255.0f : 1.0f, 1e-6f) << pass;
        m->PassEnd(pass, p);
    }
    m->RenderEnd(p.params);
    // Gives up the test's own count only; the primitive keeps the set alive until it goes out of
    // scope.
    set->Release();
    // The list holds plain pointers and is shared with other tests, so it is emptied while the
    // lights still exist.
    xLight::visibles.clear();
    ReleaseReference(bitmap);
}

// With the bump option off and no specular map the kind draws as simple;
// back on, the next set-up picks the bump pair.
TEST_F(MaterialShaders, BumpFollowsItsOption)
{
    eSurface* bumpMap = new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    {
        eMaterial* m = Made("bump");
        m->Texture(eTexture(bumpMap), 1);
        eOpBumpSpecular& option = BumpSpecularOption();
        for (const bool on : {false, true}) {
            option.bump = on;
            ePrimitive p;
            p.vertexFormat = VF_POSITION | VF_NORMAL | (1u << 4);
            m->SetupPrimitive(p);
            m->RenderBegin(p.params);
            m->PassBegin(0, p);
            const std::string source = PixelSource();
            // The shaders are recognised by a sentence in their source text, so rewording that
            // sentence in the shader library fails this test although the drawing is unchanged.
            EXPECT_EQ(source.find("The bump material's pixel shader") != std::string::npos, on) << on;
            EXPECT_EQ(source.find("The diffuse texture times the vertex colour") != std::string::npos, !on) << on;
            EXPECT_EQ((p.params & P_BUMP) != 0, on);
            m->PassEnd(0, p);
            m->RenderEnd(p.params);
        }
        option.bump = true;
        // Released here rather than by the fixture, so that the material lets go of the texture
        // before the test does. held must then be null, or the destructor would release the
        // material a second time.
        ReleaseReference(held);
        held = nullptr;
    }
    bumpMap->Release();
}

// "blend" without a second bitmap: its own pixel shader, no TWO_TEX.
TEST_F(MaterialShaders, BlendWithoutASecondBitmap)
{
    eMaterial* m = Made("blend");
    ePrimitive p;
    p.vertexFormat = VF_POSITION | (1u << 4);
    m->SetupPrimitive(p);
    // No texture was put in any slot, and SetupPrimitive has to notice this: the flag is already
    // settled before RenderBegin is given the params.
    EXPECT_EQ(p.params & P_TWO_TEX, 0u);
    m->RenderBegin(p.params);
    m->PassBegin(0, p);
    EXPECT_NE(PixelSource().find("Two textures"), std::string::npos);
    m->RenderEnd(p.params);
}

TEST(MaterialKinds, MorphFactorAndItsConstant)
{
    eHeadlessDevice headless;
    const struct {
        float k;
        uint16_t parameter;
        float constant;
    } cases[] = {{1.5f, 0, 0.0f}, {-1.0f, 255, 1.0f}, {0.5f, 127, 127.0f / 255.0f}};
    eSurface* second = new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    for (const auto& c : cases) {
        auto* m = static_cast<eTwoTextureMorphMaterial*>(Create("morph"));
        m->Texture(eTexture(second), 1);
        m->k = c.k;
        ePrimitive p;
        m->SetupPrimitive(p);
        EXPECT_EQ(p.extra, c.parameter) << c.k;
        m->RenderBegin(p.params);
        m->PassBegin(0, p);
        // This test runs without the fixture, so no shader sources are mounted and the shader
        // handles are set by hand before the state is applied.
        dev->SetVertexShader(1);
        dev->SetPixelShader(1);
        dev->ApplyChanges();
        EXPECT_FLOAT_EQ(headless.Device().PixelConstant(30)[0], c.constant) << c.k;
        EXPECT_FLOAT_EQ(headless.Device().PixelConstant(30)[3], c.constant) << c.k;
        m->RenderEnd(p.params);
        ReleaseReference(m);
    }
    second->Release();
}

TEST(MaterialKinds, BumpGlossinessByte)
{
    // Glossiness is written as a percentage and kept in the alpha of the specular colour: clamped
    // to 0..100, scaled to 255 and truncated. So 50 gives 127.5 and is stored as 127, while 400
    // counts as 100 and gives 255.
    const struct {
        float written;
        uint8_t stored;
    } cases[] = {{100, 255}, {-5, 0}, {50, 127}, {400, 255}};
    for (const auto& c : cases) {
        auto* m = static_cast<eBumpSpecularMaterial*>(Create("bump"));
        m->Glossiness(c.written);
        EXPECT_EQ(m->specularColor.a, c.stored) << c.written;
        ReleaseReference(m);
    }
}

// Vertex colour tests no alpha, whatever its blend mode says.
TEST(MaterialKinds, VertexColorNeverTestsAlpha)
{
    eHeadlessDevice headless;
    eMaterial* m = Create("vertex_color");
    // The kind has no slots at all, and asking for the bitmap of a slot it lacks gives null.
    EXPECT_EQ(m->TexCount(), 0);
    EXPECT_EQ(m->Bitmap(0), nullptr);
    m->BlendMode(TEST);
    ePrimitive p;
    p.vertexFormat = VF_POSITION | VF_COLOR1 | (1u << 4);
    m->SetupPrimitive(p);
    EXPECT_EQ(P_TEX_COORDS.Get(p.params), 0u);
    m->RenderBegin(p.params);
    m->PassBegin(0, p);
    dev->ApplyChanges();
    EXPECT_EQ(headless.Device().GetRenderState(D3DRS_ALPHATESTENABLE), 0u);
    EXPECT_EQ(headless.Device().GetRenderState(D3DRS_ALPHABLENDENABLE), 0u);
    ReleaseReference(m);
}

TEST(MaterialKinds, ClassIdsInRegistrationOrder)
{
    // A name's place in this array is its expected class id. A kind registered earlier or later
    // shifts the ids after it, and other tests here rely on them too: bump as 2 and simple as 0.
    const char* names[] = {"simple", "blend", "bump", "envmap", "morph", "multiply", "vertex_color",
                           "shadow_renderer", "water", "zpass"};
    for (int id = 0; id < 10; ++id) {
        eMaterial* m = Create(names[id]);
        EXPECT_EQ(m->ClassId(), id) << names[id];
        ReleaseReference(m);
    }
}

// An instance copies the template's look but keeps its own alpha reference
// and slot count.
TEST(MaterialKinds, InstancesOfATemplate)
{
    eHeadlessDevice headless;
    eSurface* s = new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    {
        auto* bump = static_cast<eBumpSpecularMaterial*>(Create("bump"));
        bump->BlendMode(BLEND);
        bump->AlphaRef(40);
        bump->LinkedLight(true);
        bump->Texture(eTexture(s), 0);
        // Slot 2 is filled on the template as well, yet the copy below reports a single slot.
        bump->Texture(eTexture(s), 2);
        bump->specularColor = eRGBAColor(1, 2, 3, 4);
        bump->bumpiness = 0.25f;
        auto* copy = static_cast<eBumpSpecularMaterial*>(bump->GetInstance(1));
        // Stops the test if the template itself came back, since the checks below would then
        // compare it with itself.
        ASSERT_NE(copy, bump);
        EXPECT_EQ(copy->ClassId(), 2);
        EXPECT_EQ(copy->BlendMode(), BLEND);
        // The template was given 40, so 127 shows that the copy kept the value it was made with.
        EXPECT_EQ(copy->AlphaRef(), 127);
        EXPECT_TRUE(copy->LinkedLight());
        EXPECT_EQ(copy->TexCount(), 1);
        // The same pointer: the copy shares the template's surface and does not duplicate it.
        EXPECT_EQ(copy->Surface(0), s);
        EXPECT_EQ(copy->specularColor.a, 4);
        EXPECT_EQ(copy->bumpiness, 0.25f);
        ReleaseReference(copy);
        ReleaseReference(bump);
    }
    s->Release();
}

// A second class of a name: a warning, and the first one keeps it.
TEST(MaterialKinds, ClassRegisteredTwiceKeepsTheFirst)
{
    // Must exist before the second registration, because the warning is written while that object
    // is being constructed.
    xTest::eConsoleCapture console;
    {
        eStaticInfo again("simple", []() -> eMaterial* { return new eMaterial; });
        EXPECT_NE(console.Text().find("simple: material class registered twice"), std::string::npos);
        EXPECT_EQ(eStaticInfo::Find("simple")->classId, 0);
    }
    // The second object is gone by now. Its destruction must not take away the entry of the first,
    // although both carry the same name.
    EXPECT_EQ(eStaticInfo::Find("simple")->classId, 0);
}

}  // namespace
