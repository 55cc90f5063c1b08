// A big-mesh ground as the GL back end draws it through the big poly view:
// 64 x 64 cells lit on the CPU by two local lights and a dim main light
// (the frame's ground lighting into the vertex colours), seen straight from
// above; then with a polygon cut out of its middle.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "geometry/matrix44.h"
#include "geometry/polygon2.h"
#include "render/context/camera.h"
#include "render/context/paint_targets.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "render/light/light.h"
#include "render/light/light_local.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh_slicer.h"
#include "scene/view/view_big_cut.h"
#include "scene/view/view_big_mesh.h"
#include "scene/view/view_big_poly.h"
#include "test_paths.h"
#include "tests/scene/scene_fixture.h"
#include "tests/support/camera_look_down.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/library_shaders.h"
#include "tests/support/screen_compare.h"
#include "tests/support/setting_guard.h"
#include "tests/support/throwing_handler.h"

namespace {

using namespace xRender;
using xTest::Near;

constexpr uint32_t kSize = 256;
constexpr int kCells = 64;       // cells along each side, one square each
constexpr float kHalf = 100.0f;  // the ground spans -100..100 in x and y
constexpr uint8_t kGrey = 200;   // the ground's own grey
constexpr uint32_t kFormat = VF_POSITION | VF_COLOR1;

struct eVertex {
    Vec3 position;
    D3DCOLOR color;
};

// A ground light of the colour at the place, 4 above the ground.
void Light(const Vec3& at, float r, float g, float b)
{
    xLight::eDesc light;
    light.type = xLight::LT_POINT;
    light.position = Vec3(at.x, at.y, 4);
    light.diffuse[0] = r, light.diffuse[1] = g, light.diffuse[2] = b, light.diffuse[3] = 1;
    light.radius0 = 6;
    light.radius = 50;
    light.intensity = 1;
    xLight::AddUnmanaged(light);
    xLight::visibles.back()->ground = true;
    xLight::visibles.back()->radiusSquared = 50 * 50;
}

// Every vertex's colour: the grey lit by the main light and, with
// withLocal, the ground lights.
void Illuminate(xBigMesh::eBigMesh& mesh, bool withLocal = true)
{
    for (int v = 0; v < mesh.VertexCount(); ++v) {
        eRGBAColor c(kGrey, kGrey, kGrey, 255);
        xLight::Illuminate(c, mesh.Position(v), Vec3(0, 0, 1), true, withLocal);
        const D3DCOLOR packed = D3DCOLOR(c.a) << 24 | D3DCOLOR(c.r) << 16 | D3DCOLOR(c.g) << 8 | c.b;
        std::memcpy(mesh.VertexData(v) + 12, &packed, sizeof packed);
    }
}

// The ground: a square of two faces per cell, turning counter-clockwise
// seen from above (the side the ground's draws keep), in one sub-mesh of
// the material.
xBigMesh::eBigMesh* Ground(xMaterial::eMaterial* material, bool withLocal = true)
{
    auto* mesh = new xBigMesh::eBigMesh(sizeof(eVertex), kFormat);
    mesh->Grid().cellSize = 2 * kHalf / kCells;
    const int side = kCells + 1;
    mesh->GrowVertexBuffer(side * side, false);
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i)
            mesh->Position(j * side + i, Vec3(-kHalf + 2 * kHalf * i / kCells, -kHalf + 2 * kHalf * j / kCells, 0));
    for (int j = 0; j < kCells; ++j)
        for (int i = 0; i < kCells; ++i) {
            const uint32_t a = uint32_t(j * side + i), b = a + 1, c = a + uint32_t(side), d = c + 1;
            for (const uint32_t v : {a, b, d, a, d, c})
                mesh->Indices().push_back(v);
        }
    mesh->AddSubMesh({kFormat, 0, uint32_t(kCells * kCells * 2), material});
    mesh->Create();
    Illuminate(*mesh, withLocal);
    return mesh;
}

// The texel under the ground's point (x, y) as the camera sees it.
uint32_t Under(const xTest::eScreen& shot, float x, float y)
{
    Vec3 screen = Vec3(x, y, 0);
    screen.Xform(cameraPerspective->XFormMatrix());
    return shot.At(uint32_t((screen.x + 1) * 0.5f * kSize), uint32_t((1 - screen.y) * 0.5f * kSize));
}

// The view painted into the ground layer, which is drawn.
xTest::eScreen Shot(const xTest::eGlRenderDevice& gl, xBigMesh::eBigPolyView& view)
{
    dev->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000u, 1.0f, 0);
    view.Paint(Matrix34::ID);
    const Matrix44 toScreen = Matrix44().SetXpose(cameraPerspective->XFormMatrix());
    dev->SetVertexShaderConstant(9, toScreen.e, 4);
    DrawLayer(L_GROUND);
    return xTest::BackBufferShot(gl.Device());
}

// A dim main light from above and two ground lights, a warm one and a
// cold one, in the unmanaged mode, the scene painted without haze at the
// world's edge (the test scene has no clipper); all as it was afterwards.
class eTwoLights {
public:
    eTwoLights()
    {
        xLight::ManagedState(false);
        xLight::Direction(Vec3(0, 0, -1));
        xLight::Diffuse(eRGBAColor(40, 40, 50, 255));
        Light(Vec3(-40, -25, 0), 1.0f, 0.63f, 0.25f);
        Light(Vec3(35, 30, 0), 0.38f, 0.75f, 1.0f);
        paintTargets = PT_SCENE;
        haze.EnableBoundary(false);
    }
    ~eTwoLights()
    {
        paintTargets = 0;
        haze.EnableBoundary(boundary_);
        xLight::ManagedState(true);
        xLight::UpdateHighlights();
    }
    eTwoLights(const eTwoLights&) = delete;
    eTwoLights& operator=(const eTwoLights&) = delete;

private:
    const bool boundary_ = haze.EnableBoundary();
};

TEST(BigMeshScreen, AGroundLitByTwoLightsThenCut)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    const xTest::eThrowingHandlerGuard guard;
    const eTwoLights lights;
    // Here the ground takes its local lights through the vertex colours
    // alone, with no passes of local lights.
    const xTest::eSetting<bool> plain("r_allowMultipleLightsGround", false);
    {
        xTest::eSceneFixture scene;
        const xTest::eLookDown look(Vec3(0, 0, 0));
        cameraPerspective->FarZOverride(400);
        cameraPerspective->Update(nullptr);
        xBigMesh::eBigPolyView view;
        xMaterial::eMaterial* simple = xMaterial::Create("simple");
        xBigMesh::eBigMesh* mesh = Ground(simple);
        ReleaseReference(simple);
        view.Mesh(mesh);

        const xTest::eScreen ground = Shot(gl, view);
        // Beside the warm light its colour and the main light's
        // on the grey; beyond both radii only the main light.
        EXPECT_TRUE(Near(Under(ground, -40, -25), 228, 155, 88));
        EXPECT_TRUE(Near(Under(ground, 90, -90), 31, 31, 39));
        EXPECT_TRUE(xTest::MatchesScreen(ground, std::string(VARN_TEST_DATA) + "/screens/big_mesh_ground.png",
                                         "big_mesh_ground"));

        // A turned square cut out around the middle, the ground lit again.
        const xGeometry::ePolygon2 outline(Vec2(0, -30), Vec2(30, 0), Vec2(0, 30), Vec2(-30, 0));
        xRender::xMesh::eSlicer slicer;
        std::vector<int> inside;
        xBigMesh::PrepareCut(*mesh, slicer, inside, outline);
        slicer.Process(outline, xRender::xMesh::eSlicer::OUTSIDE);
        ASSERT_TRUE(slicer.Valid());
        xBigMesh::ApplyCut(*mesh, slicer, inside);
        Illuminate(*mesh);
        const xTest::eScreen cut = Shot(gl, view);
        EXPECT_EQ(Under(cut, 0, 0), 0xFF000000u);
        EXPECT_EQ(Under(cut, 0, 28), 0xFF000000u);
        EXPECT_NE(Under(cut, 0, 32), 0xFF000000u);
        EXPECT_EQ(Under(cut, 90, -90), Under(ground, 90, -90));
        EXPECT_TRUE(
            xTest::MatchesScreen(cut, std::string(VARN_TEST_DATA) + "/screens/big_mesh_cut.png", "big_mesh_cut"));
    }
}

// The ground's vertices baked with the main light alone; the lights of
// its cells reach it as its material's additive passes would add them (the
// GL back end lays them over in the first pass), so the warm light shows
// beside it and nothing is added beyond both radii.
TEST(BigMeshScreen, AGroundLitInItsPassesOfLocalLights)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    const xTest::eThrowingHandlerGuard guard;
    const eTwoLights lights;
    const xTest::eSetting<bool> lit("r_allowMultipleLightsGround", true);
    {
        xTest::eSceneFixture scene;
        const xTest::eLookDown look(Vec3(0, 0, 0));
        cameraPerspective->FarZOverride(400);
        cameraPerspective->Update(nullptr);
        xBigMesh::eBigPolyView view;
        xMaterial::eMaterial* simple = xMaterial::Create("simple");
        xBigMesh::eBigMesh* mesh = Ground(simple, false);
        ReleaseReference(simple);
        view.Mesh(mesh);
        const xTest::eScreen ground = Shot(gl, view);
        // Under the warm light, within its inner radius: its colour in full
        // over the main light's grey; beyond both radii the main light alone.
        EXPECT_TRUE(Near(Under(ground, -40, -25), 255, 171, 93));
        EXPECT_TRUE(Near(Under(ground, 90, -90), 31, 31, 39));
        EXPECT_TRUE(xTest::MatchesScreen(ground, std::string(VARN_TEST_DATA) + "/screens/big_mesh_lit_passes.png",
                                         "big_mesh_lit_passes"));
    }
}

}  // namespace
