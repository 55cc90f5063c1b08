// Local lights drawn by the GL back end with the library's own shaders: a
// night-dark ground lit by a point and a spot light, and a pyramid lit from
// one side by a light whose radii are equal. The GL back end takes the
// lights in the global light's pass, laying each group the light rules
// would give a pass of its own over the colour as that additive pass
// would: the pictures are those the passes drew (the references were made
// so). The probes check the falloff, the cone, the facing and the step at
// the radius.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "render/context/layer.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/light/light_local.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/surface/surface.h"
#include "render/surface/surface_iterator.h"
#include "tests/support/library_shaders.h"
#include "test_paths.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"

namespace {

using namespace xRender;
using namespace xRender::xMaterial;
using xLight::eLight;

constexpr uint32_t kSize = 256;
constexpr D3DCOLOR kNight = 0xFF202840u;  // (32, 40, 64): the baked light

struct eVertex {
    float x, y, z;
    float nx, ny, nz;
    D3DCOLOR color;
};

// The lights listed as the frame's visible ones, and a set naming them all.
class eLocalLights {
public:
    ~eLocalLights()
    {
        xLight::visibles.clear();
        if (set_ != nullptr)
            set_->Release();
    }
    eLight& Add(int32_t type, const Vec3& at, float radius0, float radius, const Vec3& color)
    {
        auto light = std::make_unique<eLight>();
        light->index = int32_t(lights_.size());
        light->desc.type = type;
        light->desc.position = at;
        light->desc.radius0 = radius0;
        light->desc.radius = radius;
        light->desc.intensity = 1;
        light->desc.diffuse[0] = color.x;
        light->desc.diffuse[1] = color.y;
        light->desc.diffuse[2] = color.z;
        xLight::visibles.push_back(light.get());
        lights_.push_back(std::move(light));
        return *lights_.back();
    }
    xLight::eEffectives* Set()
    {
        if (set_ == nullptr) {
            set_ = new xLight::eEffectives;
            for (size_t i = 0; i < lights_.size(); ++i)
                set_->indices.push_back(uint16_t(i));
        }
        return set_;
    }

private:
    std::vector<std::unique_ptr<eLight>> lights_;
    xLight::eEffectives* set_ = nullptr;
};

// The layer of the name, its set-up run (as its first use runs it).
eLayerId Layer(const char* name)
{
    const eLayerId layer(static_cast<eLayerDescription*>(eOperationDescription::Find(name)));
    (void)layer.operator->();
    return layer;
}

// Draws the triangles with the material in every pass the lights ask for;
// the pass count.
int DrawLit(const char* layer, const std::vector<eVertex>& triangles, xLight::eEffectives* lights,
            eMaterial* m = nullptr, uint32_t extra = 0)
{
    if (m == nullptr)
        m = Create("simple");
    else
        m->AddReference();
    ePrimitive p;
    p.layer = Layer(layer);
    p.vertexFormat = VF_POSITION | VF_NORMAL | VF_COLOR1;
    p.params = P_VCOLOR;
    p.EffectiveLights(lights);
    m->SetupPrimitive(p);
    p.params = (p.params & ~P_HAZE) | extra;
    m->RenderBegin(p.params);
    for (int pass = 0; pass < p.passCount; ++pass) {
        m->PassBegin(pass, p);
        dev->SetVertexFormat(p.vertexFormat);
        dev->DrawPrimitiveUP(D3DPT_TRIANGLELIST, uint32_t(triangles.size() / 3), triangles.data(), sizeof(eVertex));
        m->PassEnd(pass, p);
    }
    m->RenderEnd(p.params);
    const int passes = p.passCount;
    ReleaseReference(m);
    return passes;
}


uint32_t At(const xTest::eScreen& shot, float x, float y)
{
    const int px = std::clamp(int((x + 1.0f) * 0.5f * kSize), 0, int(kSize) - 1);
    const int py = std::clamp(int((1.0f - y) * 0.5f * kSize), 0, int(kSize) - 1);
    return shot.texels[size_t(py) * kSize + size_t(px)];
}

// What an additive pass of light (0..1 a channel) makes of the colour
// under it: source plus destination times one minus source.
testing::AssertionResult Added(uint32_t texel, D3DCOLOR under, const Vec3& light)
{
    const float l[3] = {light.x, light.y, light.z};
    int wanted[3];
    for (int c = 0; c < 3; ++c) {
        const float dst = float((under >> (16 - 8 * c)) & 0xFF);
        wanted[c] = int(l[c] * 255.0f + dst * (1.0f - l[c]) + 0.5f);
    }
    return xTest::Near(texel, wanted[0], wanted[1], wanted[2]);
}

// The night ground under the lights, facing them: they stand nearer the
// viewer.
std::vector<eVertex> NightGround()
{
    std::vector<eVertex> ground;
    const float corners[6][2] = {{-0.9f, -0.9f}, {0.9f, -0.9f}, {0.9f, 0.9f},
                                 {-0.9f, -0.9f}, {0.9f, 0.9f},  {-0.9f, 0.9f}};
    for (const auto& c : corners)
        ground.push_back({c[0], c[1], 0.5f, 0, 0, -1, kNight});
    return ground;
}

// A GL screen with the library's shaders, cleared black; the camera leaves
// positions as they are; no depth, no culling.
class LightScreen : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_GL(gl.Factory() != nullptr);
        ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
        shaders = std::make_unique<xTest::eLibraryShaders>();
        dev->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
        dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        dev->SetRenderState(D3DRS_ZENABLE, 0);
        const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        dev->SetVertexShaderConstant(9, identity, 4);
    }
    void TearDown() override { shaders.reset(); }

    xTest::eGlRenderDevice gl;
    std::unique_ptr<xTest::eLibraryShaders> shaders;
    eLocalLights lights;
};

TEST_F(LightScreen, LitGround)
{
    lights.Add(xLight::LT_POINT, Vec3(-0.4f, 0.3f, 0.2f), 0.1f, 0.5f, Vec3(1, 0.6f, 0.2f));
    eLight& spot = lights.Add(xLight::LT_SPOT, Vec3(0.45f, -0.3f, 0.1f), 0.3f, 0.8f, Vec3(0.3f, 0.8f, 1));
    spot.desc.direction = Vec3(0, 0, 1);
    spot.desc.angle0 = 0.6f;
    spot.desc.angle = 1.0f;
    const std::vector<eVertex> ground = NightGround();
    // The global light's pass, the points' and the spots' laid over in it.
    EXPECT_EQ(DrawLit("ground", ground, lights.Set()), 1);

    const xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
    // Under the point light, 0.3 away: half way down its ramp.
    EXPECT_TRUE(Added(At(shot, -0.4f, 0.3f), kNight, Vec3(0.5f, 0.3f, 0.1f))) << "point";
    // Under the spot, 0.4 away on its axis: 0.8 of its ramp.
    EXPECT_TRUE(Added(At(shot, 0.45f, -0.3f), kNight, Vec3(0.24f, 0.64f, 0.8f))) << "spot";
    // Within the spot's reach, outside its cone; beyond every light.
    EXPECT_TRUE(xTest::Near(At(shot, 0.8f, -0.3f), 32, 40, 64)) << "outside the cone";
    EXPECT_TRUE(xTest::Near(At(shot, 0.8f, 0.8f), 32, 40, 64)) << "unlit";
    EXPECT_TRUE(xTest::Near(At(shot, -0.95f, 0), 0, 0, 0)) << "off the ground";
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/light_ground.png", "light_ground"));
}

// A pyramid seen from its apex, lit from the left by a white light whose
// radii are equal: the faces turned to it lit in full up to the radius,
// the face turned away and everything beyond the radius dark.
TEST_F(LightScreen, LitMeshEqualRadii)
{
    lights.Add(xLight::LT_POINT, Vec3(-0.8f, 0, 0.2f), 1.2f, 1.2f, Vec3(1, 1, 1));
    const Vec3 apex(0, 0, 0.3f);
    const Vec3 base[4] = {{-0.6f, -0.6f, 0.6f}, {0.6f, -0.6f, 0.6f}, {0.6f, 0.6f, 0.6f}, {-0.6f, 0.6f, 0.6f}};
    std::vector<eVertex> mesh;
    for (int i = 0; i < 4; ++i) {
        const Vec3& a = base[i];
        const Vec3& b = base[(i + 1) % 4];
        // The face's outward normal, towards the viewer (-z).
        Vec3 n;
        n.SetCross(b - a, apex - a);
        if (n.z > 0)
            n = -n;
        n.Unify();
        for (const Vec3* v : {&a, &b, &apex})
            mesh.push_back({v->x, v->y, v->z, n.x, n.y, n.z, kNight});
    }
    EXPECT_EQ(DrawLit("entity_opaque", mesh, lights.Set()), 1);

    const xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
    // The left face at (-0.3, 0, 0.45): the light 0.56 away, at 0.8 of
    // straight on.
    EXPECT_TRUE(Added(At(shot, -0.3f, 0), kNight, Vec3(0.8f, 0.8f, 0.8f))) << "facing";
    // The right face turns away from it.
    EXPECT_TRUE(xTest::Near(At(shot, 0.3f, 0), 32, 40, 64)) << "turned away";
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/light_mesh.png", "light_mesh"));
}

// Every kind's shaders link in a lit, fogged and hazed run: each draws
// its passes over the black screen, one where the kind takes the lights
// in the global light's pass, the bump kind its passes of the light rules
// (water without a reflection draws as the simple material).
TEST_F(LightScreen, EveryKindDrawsLitFoggedAndHazed)
{
    lights.Add(xLight::LT_POINT, Vec3(0, 0, 0.2f), 0.5f, 2.0f, Vec3(1, 1, 1));
    eSurface* texture = new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    {
        eSurfaceIterator texel(texture);
        for (int y = 0; y < 8; ++y) {
            texel(0, y);
            for (int x = 0; x < 8; ++x, ++texel)
                texel.RGBA(0xFFC0C0C0u);
        }
    }
    const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    std::vector<eVertex> quad;
    for (const auto& c : corners)
        quad.push_back({c[0], c[1], 0.5f, 0, 0, -1, 0xFF808080u});
    uint32_t fogged = 0;
    P_FOGOFWAR_TYPE.Set(fogged, 1);
    const struct {
        const char* kind;
        int passes;
    } kinds[] = {{"simple", 1}, {"blend", 1},    {"bump", 2},         {"envmap", 1},
                 {"morph", 1},  {"multiply", 1}, {"vertex_color", 1}, {"water", 1}};
    for (const auto& [kind, passes] : kinds) {
        SCOPED_TRACE(kind);
        dev->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
        eMaterial* m = Create(kind);
        for (int slot = 0; slot < 3; ++slot)
            m->Texture(eTexture(texture), slot);
        EXPECT_EQ(DrawLit("ground", quad, lights.Set(), m, fogged | P_BOUNDARY_HAZE), passes);
        ReleaseReference(m);
        const xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
        EXPECT_NE(At(shot, 0, 0) & 0xFFFFFFu, 0u);
    }
    texture->Release();
}

}  // namespace

namespace {

// A night ground under seven lights in three groups of the light rules
// (three points, two more points, two spots), some of them overlapping.
std::vector<eVertex> LitByGroups(eLocalLights& lights)
{
    for (int i = 0; i < 5; ++i)
        lights.Add(xLight::LT_POINT, Vec3(-0.7f + 0.3f * float(i), 0.4f * float(i % 2), 0.2f), 0.1f, 0.6f,
                   Vec3(0.9f, 0.3f + 0.1f * float(i), 0.2f));
    for (int i = 0; i < 2; ++i) {
        eLight& spot = lights.Add(xLight::LT_SPOT, Vec3(-0.3f + 0.6f * float(i), -0.4f, 0.1f), 0.2f, 0.9f,
                                  Vec3(0.2f, 0.7f, 1));
        spot.desc.direction = Vec3(0, 0, 1);
        spot.desc.angle0 = 0.5f;
        spot.desc.angle = 1.1f;
    }
    return NightGround();
}

}  // namespace

// The one pass draws what the passes of the light rules draw: the same
// ground drawn opaque (one pass) and alpha-tested with every texel passing
// the test (the global light's pass and three more) gives one picture.
TEST_F(LightScreen, OnePassDrawsWhatThePassesDraw)
{
    const std::vector<eVertex> ground = LitByGroups(lights);
    EXPECT_EQ(DrawLit("ground", ground, lights.Set()), 1);
    const xTest::eScreen onePass = xTest::BackBufferShot(gl.Device());

    dev->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
    eMaterial* tested = Create("simple");
    tested->BlendMode(TEST);
    EXPECT_EQ(DrawLit("ground", ground, lights.Set(), tested), 4);
    ReleaseReference(tested);
    const xTest::eScreen passes = xTest::BackBufferShot(gl.Device());

    const xTest::eScreenDifference difference = xTest::Compare(onePass, passes);
    EXPECT_TRUE(difference.Matches()) << difference.offShare << " off, mean " << difference.mean;
    // Where the lights overlap the picture is lit above the night.
    EXPECT_NE(At(onePass, -0.4f, 0.4f), At(onePass, 0.8f, 0.8f));
}
