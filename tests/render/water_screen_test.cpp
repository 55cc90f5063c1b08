// A "real" reflection as the GL back end draws it: a red panel standing on
// a water surface, seen from above at a slant; the panel's mirrored copy
// drawn into the reflection target shows in the water below it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loombase/resource.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/effect/internal/water_state.h"
#include "render/effect/water.h"
#include "render/effect/water_material.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh_vertices.h"
#include "render/mesh/poly_mesh.h"
#include "render/sprite/target.h"
#include "tests/support/library_shaders.h"
#include "test_paths.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"

namespace {

using namespace xRender;

constexpr uint32_t kSize = 256;

// A quad of one sub-mesh with the material, its corners in order.
xPolyMesh::ePolyMesh* Quad(const Vec3 (&corners)[4], uint32_t format, xMaterial::eMaterial* material,
                           eRGBAColor color = eRGBAColor(220, 30, 30, 255))
{
    auto* mesh = new xPolyMesh::ePolyMesh(false);
    mesh->Create(format, 4, 6);
    {
        const xMesh::eVertices v = mesh->Vertices(0);
        for (int i = 0; i < 4; ++i) {
            v[i].Position() = corners[i];
            if (format & VF_NORMAL)
                v[i].Normal() = Vec3(0, 0, 1);
            if (format & VF_COLOR1)
                v[i].Color() = color;
        }
    }
    uint16_t* index = mesh->LockIndices(LOCK_WRITE, 0, 0);
    const uint16_t quad[6] = {0, 1, 2, 0, 2, 3};
    std::copy(quad, quad + 6, index);
    mesh->UnlockIndices();
    xPolyMesh::eSubMesh sub;
    sub.info = new xPolyMesh::eSMInfo;
    sub.info->record = {uint16_t(format), 0, 2, 0, 4, 0};
    material->AddReference();
    sub.material = material;
    mesh->SubMeshes().push_back(std::move(sub));
    return mesh;
}

ePrimitive* Primitive(const eLayerId& layer, xPolyMesh::ePolyMesh* mesh, xMaterial::eMaterial* material, uint32_t format)
{
    auto* p = new ePrimitive;
    p->layer = layer;
    p->Mesh(mesh);
    p->Material(material, false);
    p->vertexFormat = format;
    p->faceCount = 2;
    return p;
}

// The scene of the reflection cases on the GL back end: a camera above the
// water plane z = 0 looking down at a slant, its mirror image, the target
// and a water surface that shows seven tenths of the reflection over its
// own green.
class eReflectionScene {
public:
    // A near plane given overrides the camera's own, which lies by the
    // water and so would cut away what is under it before the clip plane.
    explicit eReflectionScene(float near = 0)
    {
        camera_.NearZOverride(near);
        camera_.FOV(1.0f);
        camera_.ViewPortSize(Vec2(float(kSize), float(kSize)));
        camera_.SetView(Vec3(0, -40, 30), Vec3(0, 0, 0), 0, false);
        cameraPerspective = &camera_;
        xWater::reflection_type = xWater::REFLECTION_REAL;
        xWater::reflectionPlane = {Vec3(0, 0, 1), 0};
        *xWater::reflectionCamera = camera_;
        xWater::reflectionCamera->MakeReflective(xWater::reflectionPlane);
        target_ = new eTarget;
        target_->Create({xWater::kReflectionSide, xWater::kReflectionSide}, eTarget::T_COLOR | eTarget::T_DEPTH);
        xInternal::xWaterState::target = target_;
        water_->reflectionMin = water_->reflectionMax = 0.7f;
        surface_ = Quad({Vec3(-60, -60, 0), Vec3(60, -60, 0), Vec3(60, 60, 0), Vec3(-60, 60, 0)}, kWaterFormat, water_);
    }
    ~eReflectionScene()
    {
        for (xPolyMesh::ePolyMesh* mesh : meshes_)
            ReleaseReference(mesh);
        for (xMaterial::eMaterial* material : materials_)
            ReleaseReference(material);
        ReleaseReference(surface_);
        ReleaseReference(water_);
        ReleaseReference(target_);
        xInternal::xWaterState::target = nullptr;
        xWater::reflection_type = xWater::REFLECTION_NONE;
        xWater::thereAreReflectors = false;
        cameraPerspective = perspective_;
    }
    eReflectionScene(const eReflectionScene&) = delete;
    eReflectionScene& operator=(const eReflectionScene&) = delete;

    // An opaque quad of the vertex colour, drawn and reflected.
    void Panel(const Vec3 (&corners)[4], eRGBAColor color)
    {
        auto* material = new xMaterial::eMaterial;
        material->Id(P_VCOLOR);
        materials_.push_back(material);
        meshes_.push_back(Quad(corners, kPanelFormat, material, color));
    }
    // Draws the panels and the water in one frame.
    void Render()
    {
        eContext context;
        context.BackGroundColor(eRGBAColor(20, 20, 40, 255));
        for (const eLayerId* id : {&L_WATER_REFLECTION, &L_OPAQUE, &L_WATER})
            context.Add(*id, OP_NONE);
        context.Add(eOperationId("clear"), L_WATER_REFLECTION);
        eContext::Push(&context);
        xWater::thereAreReflectors = true;
        for (size_t i = 0; i < meshes_.size(); ++i) {
            ePrimitive* panel = Primitive(L_OPAQUE, meshes_[i], materials_[i], kPanelFormat);
            // Set up as it is queued, then mirrored, as mesh code does.
            panel->Insert();
            xWater::AddPrimitive(panel);
        }
        Primitive(L_WATER, surface_, water_, kWaterFormat)->Insert();
        context.Render();
        context.Clear();
        eContext::Pop();
    }

private:
    static constexpr uint32_t kPanelFormat = VF_POSITION | VF_COLOR1, kWaterFormat = VF_POSITION | VF_NORMAL;
    eCamera camera_;
    eCamera* const perspective_ = cameraPerspective;
    eTarget* target_ = nullptr;
    xMaterial::eWaterMaterial* water_ = static_cast<xMaterial::eWaterMaterial*>(xMaterial::Create("water"));
    xPolyMesh::ePolyMesh* surface_ = nullptr;
    std::vector<xPolyMesh::ePolyMesh*> meshes_;
    std::vector<xMaterial::eMaterial*> materials_;
};

TEST(WaterScreen, RealReflection)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    dev->Init();
    {
        eReflectionScene scene;
        scene.Panel({Vec3(-6, 4, 2), Vec3(6, 4, 2), Vec3(6, 4, 12), Vec3(-6, 4, 12)}, eRGBAColor(220, 30, 30, 255));
        scene.Render();
    }
    const xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
    // The panel itself; its mirrored copy below it, seven tenths of its red
    // over the water's green; the water where it mirrors the background.
    EXPECT_TRUE(xTest::Near(shot.At(128, 88), 220, 30, 30)) << "the panel";
    EXPECT_TRUE(xTest::Near(shot.At(128, 140), 154, 59, 21)) << "the mirrored panel";
    EXPECT_TRUE(xTest::Near(shot.At(40, 200), 14, 52, 28)) << "the water";
    EXPECT_TRUE(
        xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/water_real_reflection.png", "water_real_reflection"));
}

// The reflection is clipped at the water plane: a panel leaning towards
// the camera stands in the water from below it to above; its part under
// the water, mirrored, would show in the water beyond the panel's top.
TEST(WaterScreen, ReflectionClippedAtThePlane)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    dev->Init();
    {
        eReflectionScene scene(1);
        scene.Panel({Vec3(-6, 14, -8), Vec3(6, 14, -8), Vec3(6, -4, 12), Vec3(-6, -4, 12)},
                    eRGBAColor(220, 30, 30, 255));
        scene.Render();
    }
    const xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
    // The panel above the water and its mirrored upper part below it; over
    // its top the water mirrors the background only, where the part under
    // the water would show, mirrored, without the clip plane.
    EXPECT_TRUE(xTest::Near(shot.At(128, 98), 220, 30, 30)) << "the panel";
    EXPECT_TRUE(xTest::Near(shot.At(128, 150), 154, 59, 21)) << "the mirrored upper part";
    EXPECT_TRUE(xTest::Near(shot.At(128, 72), 14, 52, 28)) << "no mirrored lower part";
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/water_clipped_reflection.png",
                                     "water_clipped_reflection"));
}

}  // namespace
