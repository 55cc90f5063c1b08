// The shadow map as the GL back end draws it: a box on a ground plane,
// drawn from the main light into the map by the caster layer, then seen by
// the player's camera with the ground (and, for the cross maps, the box)
// receiving through the library's own material shaders.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>
#include <string>

#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/operation_id.h"
#include "render/context/primitive.h"
#include "render/context/shader_setup.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/light/internal/shadow_map.h"
#include "render/light/light.h"
#include "render/light/shadow.h"
#include "render/light/shadow_caster.h"
#include "render/light/shadow_device.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/material/shader.h"
#include "render/mesh/mesh.h"
#include "render/sprite/target.h"
#include "render/surface/surface.h"
#include "tests/support/library_shaders.h"
#include "test_paths.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"
#include "tests/support/setting_guard.h"

namespace {

using namespace xRender;
using xInternal::ShadowMap;
using xTest::Near;

constexpr uint32_t kSize = 256;

// Every caster shader of the map builds on GL for each shadow type: the
// pixel pair and each named geometry type's vertex variants.
TEST(ShadowScreen, CasterShadersBuild)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(64, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    const int savedType = xShadow::type;
    for (const int type : {1, 3}) {
        xShadow::type = type;
        xShadow::Startup();
        const auto& map = ShadowMap();
        EXPECT_NE(map.target, nullptr) << type;
        for (const auto* shader : map.pixelShaders)
            EXPECT_NE(shader, nullptr) << type;
        for (int g = 0; g < 16; ++g)
            for (const auto& byOpaque : map.vertexShaders[g])
                for (const auto& bySmooth : byOpaque)
                    for (const auto* shader : bySmooth)
                        EXPECT_NE(shader, nullptr) << type << " " << g;
        xShadow::ReleaseDeviceObjects();
    }
    xShadow::type = savedType;
}

// Every material shader builds on GL as a receiver of each shadow type,
// with the hardware depth texture's define too.
TEST(ShadowScreen, ReceiverShadersBuild)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(64, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    const std::vector<std::vector<const char*>> receivers = {
        {"SHADOW"}, {"SHADOW", "CROSS_SHADOW"}, {"SHADOW", "CROSS_SHADOW", "FILTER"}, {"SHADOW", "CROSS_SHADOW", "DEPTH_TEXTURE"}};
    for (const auto& defines : receivers) {
        xShader::eParams params;
        params.Add("VCOLOR");
        for (const char* name : defines)
            params.Add(name);
        SCOPED_TRACE(defines.back());
        for (const char* file : {"simple_vs", "bump_gloss/bump_gloss_vs"}) {
            IDirect3DVertexShader9* vs = xShader::CreateVertexShader(file, "VS", params.Items());
            EXPECT_NE(vs, nullptr) << file;
            if (vs != nullptr)
                vs->Release();
        }
        for (const char* file : {"simple_ps", "twotex_ps", "envmap_ps", "bump_gloss/bump_gloss_ps"}) {
            IDirect3DPixelShader9* ps = xShader::CreatePixelShader(file, "PS", params.Items());
            EXPECT_NE(ps, nullptr) << file;
            if (ps != nullptr)
                ps->Release();
        }
    }
}

// A caster vertex with blend weights and bone slots.
struct eSkinned {
    float x, y, z;
    float weights[2];
    uint8_t slots[4];
};

// Each geometry type's caster vertex shader places a square where its
// constants say: by the placement (c13-c15), by bone slots (from c13, three
// rows each, slot 0 the placement) or swayed by the wind (c16). The ground
// map's texels it covers turn white; their middle is where it went.
TEST(ShadowScreen, CasterGeometryTypesPlaceTheirVertices)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(64, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    const xTest::eSetting<int> size("r_shadowSingleSize", 64);
    const int savedType = xShadow::type;
    xShadow::type = 1;
    xShadow::Startup();
    const auto& map = ShadowMap();
    ASSERT_NE(map.target, nullptr);
    dev->SetRenderTarget(map.target->Surface()->Surface(), map.target->DepthBuffer()->Surface());
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    dev->SetVertexShaderConstant(9, identity, 4);
    dev->SetRenderState(D3DRS_ZENABLE, 0);
    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    dev->SetRenderState(D3DRS_ALPHATESTENABLE, 0);
    dev->SetPixelShader(reinterpret_cast<uintptr_t>(map.pixelShaders[1]));
    // Placements moving by (x, y): three transposed rows.
    const auto moved = [](float x, float y) {
        return std::vector<float>{1, 0, 0, x, 0, 1, 0, y, 0, 0, 1, 0};
    };
    const struct {
        uint32_t geometry;
        uint32_t weights;  // blend weights per vertex
        float weight0, weight1;
        uint8_t slots[3];
        std::vector<float> constants;  // from c13 on
        float x, y;                    // where the square's middle lands
    } cases[] = {
        {GT_SIMPLE, 0, 0, 0, {0, 0, 0}, moved(0.5f, 0), 0.5f, 0},
        {GT_SPRITE, 0, 0, 0, {0, 0, 0}, moved(0, -0.5f), 0, -0.5f},
        {GT_DECAL, 0, 0, 0, {0, 0, 0}, moved(-0.5f, 0), -0.5f, 0},
        {GT_SKIN_2B, 1, 1, 0, {1, 0, 0}, [&] {
             auto c = moved(0, 0);
             const auto bone = moved(-0.5f, 0.5f);
             c.insert(c.end(), bone.begin(), bone.end());
             return c;
         }(), -0.5f, 0.5f},
        {GT_SKIN_3B, 2, 0.5f, 0.5f, {1, 2, 0}, [&] {
             auto c = moved(0, 0);
             for (const auto& bone : {moved(0.5f, 0.5f), moved(0.5f, -0.1f)})
                 c.insert(c.end(), bone.begin(), bone.end());
             return c;
         }(), 0.5f, 0.2f},
        // Sway 0.8 along x at phase pi/2, at height 0.5.
        {GT_WIND, 0, 0, 0, {0, 0, 0}, [&] {
             auto c = moved(0, 0);
             c.insert(c.end(), {0.8f, 0, 1.5707964f, 1});
             return c;
         }(), 0.4f, 0},
        {GT_WIND_GLOBAL, 0, 0, 0, {0, 0, 0}, [&] {
             auto c = moved(0, 0.25f);
             c.insert(c.end(), {0, -0.4f, 1.5707964f, 0});
             return c;
         }(), 0, 0.05f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.geometry);
        dev->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1, 0);
        dev->SetVertexShader(reinterpret_cast<uintptr_t>(map.vertexShaders[c.geometry][1][0][2]));
        dev->SetVertexShaderConstant(13, c.constants.data(), uint32_t(c.constants.size() / 4));
        const float h = 0.25f;
        std::vector<uint8_t> vertices;
        for (const auto& corner : {std::pair{-h, -h}, {h, -h}, {h, h}, {-h, -h}, {h, h}, {-h, h}}) {
            const eSkinned v{
                corner.first, corner.second, 0.5f, {c.weight0, c.weight1}, {c.slots[0], c.slots[1], c.slots[2], 0}};
            const auto* bytes = reinterpret_cast<const uint8_t*>(&v);
            // Only the weights the format has lie between position and slots.
            vertices.insert(vertices.end(), bytes, bytes + 12);
            vertices.insert(vertices.end(), bytes + 12, bytes + 12 + 4 * c.weights);
            if (c.weights > 0)
                vertices.insert(vertices.end(), bytes + 20, bytes + 24);
        }
        const uint32_t stride = uint32_t(vertices.size() / 6);
        dev->SetVertexFormat(VF_POSITION | c.weights << 9);
        dev->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, vertices.data(), stride);
        const xTest::eScreen shot = xTest::SurfaceShot(gl.Device(), map.target->Surface()->Surface());
        double sx = 0, sy = 0, n = 0;
        for (uint32_t y = 0; y < shot.height; ++y)
            for (uint32_t x = 0; x < shot.width; ++x)
                if ((shot.At(x, y) & 0xFF) > 128)
                    sx += x + 0.5, sy += y + 0.5, ++n;
        ASSERT_GT(n, 0);
        EXPECT_NEAR(sx / n / 32 - 1, c.x, 0.04);
        EXPECT_NEAR(1 - sy / n / 32, c.y, 0.04);
    }
    xShadow::ReleaseDeviceObjects();
    xShadow::type = savedType;
}

struct eVertex {
    float x, y, z;
    D3DCOLOR color;
};

// An 8 x 8 x 8 box standing on the origin, each face of its own colour.
constexpr float kHalf = 4, kHeight = 8;
constexpr D3DCOLOR kFaces[5] = {0xFFDCC8A0u, 0xFFB4643Cu, 0xFF8C4C30u, 0xFFA05A38u, 0xFF783C28u};

std::vector<eVertex> BoxTriangles()
{
    const float h = kHalf, t = kHeight;
    // Top, front (-y), back (+y), left (-x), right (+x): two triangles each.
    const float quads[5][4][3] = {{{-h, -h, t}, {h, -h, t}, {h, h, t}, {-h, h, t}},
                                  {{-h, -h, 0}, {h, -h, 0}, {h, -h, t}, {-h, -h, t}},
                                  {{-h, h, 0}, {h, h, 0}, {h, h, t}, {-h, h, t}},
                                  {{-h, -h, 0}, {-h, h, 0}, {-h, h, t}, {-h, -h, t}},
                                  {{h, -h, 0}, {h, h, 0}, {h, h, t}, {h, -h, t}}};
    std::vector<eVertex> out;
    for (int f = 0; f < 5; ++f)
        for (const int i : {0, 1, 2, 0, 2, 3})
            out.push_back({quads[f][i][0], quads[f][i][1], quads[f][i][2], kFaces[f]});
    return out;
}

// Draws the box's triangles with whatever state is set.
class eBoxMesh : public xMesh::eMesh {
public:
    eBoxMesh() : eMesh(true, false), triangles_(BoxTriangles()) {}
    void Draw(const ePrimitive&) override
    {
        dev->DrawPrimitiveUP(D3DPT_TRIANGLELIST, uint32_t(triangles_.size() / 3), triangles_.data(), sizeof(eVertex));
    }
    const std::vector<eVertex>& Triangles() const { return triangles_; }

private:
    std::vector<eVertex> triangles_;
};

constexpr D3DCOLOR kGround = 0xFF78A050u;  // (120, 160, 80)
// Probes: ground whose way to the light passes through the box, ground
// whose way passes over it, the box's face turned from the light (+y) and
// its top.
const Vec3 kInShadow(5.5f, 5, 0), kBesideShadow(12, 8, 0), kAwayFace(0, kHalf, 4), kTop(0, 0, kHeight);
constexpr D3DCOLOR kSky = 0xFF505A64u;

// The camera, the main light, the casters' box and the shadow type of one
// picture, all given back afterwards.
class ShadowScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedCamera_ = *cameraPerspective;
        savedDirection_ = xLight::Direction();
        savedType_ = xShadow::type;
    }
    void TearDown() override
    {
        *cameraPerspective = savedCamera_;
        xLight::Direction(savedDirection_);
        xShadow::type = savedType_;
        xShadow::xSingle::castingVolumes.clear();
    }

    // The player's camera looks along -y, 50 degrees down, at the box; the
    // light falls from beyond its far left, so the shadow runs towards the
    // camera and to the right of the box.
    static void PlaceCamera()
    {
        eCamera& camera = *cameraPerspective;
        camera = eCamera();  // nothing left by other cases
        camera.DisableUpdate(true);
        camera.WideScreenCorrect(false);
        camera.NearZOverride(0);
        camera.FarZOverride(0);
        camera.FOV(1.0f);
        camera.ViewPortSize(Vec2(kSize, kSize));
        camera.Position(Vec3(3, 3, 0));
        camera.Distance(40);
        camera.YawAngle(0);
        camera.ViewAngle(0.87266463f);
        camera.MinHeight(0);
        camera.MaxHeight(10);
        camera.DisableUpdate(false);
        camera.Update(nullptr);
        xLight::Direction(Vec3(0.6f, 0.5f, -1.0f));
    }

    // The pixel a world point lands on.
    static uint32_t At(const xTest::eScreen& shot, const Vec3& world)
    {
        const Vec3 s = cameraPerspective->Xform(world);
        return shot.At(static_cast<uint32_t>((s.x + 1) / 2 * kSize), static_cast<uint32_t>((1 - s.y) / 2 * kSize));
    }

    // Draws the picture for a shadow type: the caster pass, then the ground
    // and the box through "simple" materials, receivers marked as the
    // painting code marks them. With depthTexture the screen offers the
    // GL factory, whose depth textures the cross maps then use.
    xTest::eScreen Draw(xTest::eGlRenderDevice& gl, int type, bool depthTexture)
    {
        IDirect3DSurface9* back = nullptr;
        IDirect3DSurface9* depth = nullptr;
        gl.Device()->GetBackBuffer(0, 0, &back);
        gl.Device()->GetDepthStencilSurface(&depth);
        xPlatform::eHeld<IDirect3DSurface9> heldBack(back), heldDepth(depth);
        xShadow::type = type;
        if (depthTexture) {
            gl.Factory()->AddRef();
            screen.Create(gl.Factory());
        }
        xShadow::Startup();
        EXPECT_EQ(xShadow::DepthTexture(), depthTexture);
        PlaceCamera();
        xShadow::xSingle::castingVolumes = {xGeometry::eBox3{Vec3(-kHalf, -kHalf, 0), Vec3(kHalf, kHalf, kHeight)}};

        auto* mesh = new eBoxMesh;
        xMaterial::eMaterial* material = xMaterial::Create("simple");
        ePrimitive box;
        box.layer = L_OPAQUE;
        box.flags = 0x30;  // casts and receives
        box.colorFactor = eRGBAColor(255, 255, 255, 255);
        box.vertexFormat = VF_POSITION | VF_COLOR1;
        box.params = P_VCOLOR;
        box.Mesh(mesh);
        box.Material(material, false);
        {
            eContext context;
            context.Add(L_SHADOWCASTER, eOperationId());
            context.Add(L_SHADOW, eOperationId());
            context.Push();
            xShadow::xSingle::AddPrimitive(&box);
            auto* casters = dynamic_cast<eLayerShadowCaster*>(context.Operation(L_SHADOWCASTER));
            EXPECT_EQ(casters->Casters().size(), 1u);
            casters->Render();
            context.Clear();
            eContext::Pop();
        }
        dev->SetRenderTarget(back, depth);
        dev->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kSky, 1, 0);
        dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        dev->SetRenderState(D3DRS_ZENABLE, 1);
        dev->SetRenderState(D3DRS_ZWRITEENABLE, 1);
        dev->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
        SetupShaderViewProjection(*cameraPerspective);

        const eVertex ground[6] = {{-60, -60, 0, kGround}, {60, -60, 0, kGround}, {60, 60, 0, kGround},
                                   {-60, -60, 0, kGround}, {60, 60, 0, kGround},  {-60, 60, 0, kGround}};
        ePrimitive plane;
        plane.layer = L_GROUND;
        plane.flags = 0x20;
        plane.colorFactor = box.colorFactor;
        plane.vertexFormat = box.vertexFormat;
        plane.params = P_VCOLOR;
        const struct {
            ePrimitive* primitive;
            const eVertex* vertices;
            size_t count;
        } draws[] = {{&plane, ground, 6}, {&box, mesh->Triangles().data(), mesh->Triangles().size()}};
        for (const auto& d : draws) {
            ePrimitive& p = *d.primitive;
            material->SetupPrimitive(p);
            p.params &= ~P_HAZE;
            if (xShadow::xSingle::Receiver(p))
                P_SHADOW_TYPE.Set(p.params, uint32_t(type));
            material->RenderBegin(p.params);
            material->PassBegin(0, p);
            dev->SetVertexFormat(p.vertexFormat);
            dev->DrawPrimitiveUP(D3DPT_TRIANGLELIST, uint32_t(d.count / 3), d.vertices, sizeof(eVertex));
            material->PassEnd(0, p);
            material->RenderEnd(p.params);
        }
        box.Material(nullptr, false);
        box.Mesh(nullptr);
        ReleaseReference(material);
        ReleaseReference(mesh);
        xShadow::ReleaseDeviceObjects();
        if (depthTexture)
            screen.Destroy();
        return xTest::BackBufferShot(gl.Device());
    }

private:
    eCamera savedCamera_;
    Vec3 savedDirection_;
    int savedType_ = 1;
};

// Each shadow type's picture: the box's shadow darkens the ground by half,
// the ground beside it and the box's top keep their colours. In the ground
// map the box receives nothing; in the cross maps it does, its face turned
// from the light in its own shadow. The filtered map blends only across
// the shadow's edge; the hardware depth texture, sampled linearly, gives
// the float target's picture. The unfiltered pictures are compared whole.
TEST_F(ShadowScene, ShadowOfABoxOnAPlane)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    const struct {
        int type;
        bool depthTexture;
        int awayFace[3];
        const char* picture;
    } cases[] = {{1, false, {0x8C, 0x4C, 0x30}, "shadow_ground"},
                 {2, false, {0x46, 0x26, 0x18}, "shadow_cross"},
                 {3, false, {0x46, 0x26, 0x18}, nullptr},
                 {2, true, {0x46, 0x26, 0x18}, "shadow_cross"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + 10 * c.depthTexture);
        const xTest::eScreen shot = Draw(gl, c.type, c.depthTexture);
        EXPECT_TRUE(Near(At(shot, kInShadow), 60, 80, 40));
        EXPECT_TRUE(Near(At(shot, kBesideShadow), 120, 160, 80));
        EXPECT_TRUE(Near(At(shot, kAwayFace), c.awayFace[0], c.awayFace[1], c.awayFace[2]));
        EXPECT_TRUE(Near(At(shot, kTop), 0xDC, 0xC8, 0xA0));
        if (c.picture != nullptr) {
            EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/" + c.picture + ".png",
                                             c.picture));
        }
    }
}

}  // namespace
