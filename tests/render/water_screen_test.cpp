// A "real" reflection as the GL back end draws it: a red panel standing on
// a water surface, seen from above at a slant; the panel's mirrored copy
// drawn into the reflection target shows in the water below it.
#include <gtest/gtest.h>

#include <string>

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
xPolyMesh::ePolyMesh* Quad(const Vec3 (&corners)[4], uint32_t format, xMaterial::eMaterial* material)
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
                v[i].Color() = eRGBAColor(220, 30, 30, 255);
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

TEST(WaterScreen, RealReflection)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    dev->Init();

    eCamera camera;
    camera.FOV(1.0f);
    camera.ViewPortSize(Vec2(float(kSize), float(kSize)));
    camera.SetView(Vec3(0, -40, 30), Vec3(0, 0, 0), 0, false);
    eCamera* const perspective = cameraPerspective;
    cameraPerspective = &camera;
    xWater::reflection_type = xWater::REFLECTION_REAL;
    xWater::reflectionPlane = {Vec3(0, 0, 1), 0};
    *xWater::reflectionCamera = camera;
    xWater::reflectionCamera->MakeReflective(xWater::reflectionPlane);
    auto*& target = xInternal::xWaterState::target;
    target = new eTarget;
    target->Create({xWater::kReflectionSide, xWater::kReflectionSide}, eTarget::T_COLOR | eTarget::T_DEPTH);

    xMaterial::eMaterial* red = new xMaterial::eMaterial;
    red->Id(P_VCOLOR);
    auto* water = static_cast<xMaterial::eWaterMaterial*>(xMaterial::Create("water"));
    // Seven tenths of the reflection over the water's own green.
    water->reflectionMin = water->reflectionMax = 0.7f;
    const uint32_t panelFormat = VF_POSITION | VF_COLOR1, waterFormat = VF_POSITION | VF_NORMAL;
    xPolyMesh::ePolyMesh* panel =
        Quad({Vec3(-6, 4, 2), Vec3(6, 4, 2), Vec3(6, 4, 12), Vec3(-6, 4, 12)}, panelFormat, red);
    xPolyMesh::ePolyMesh* surface =
        Quad({Vec3(-60, -60, 0), Vec3(60, -60, 0), Vec3(60, 60, 0), Vec3(-60, 60, 0)}, waterFormat, water);
    {
        eContext context;
        context.BackGroundColor(eRGBAColor(20, 20, 40, 255));
        for (const eLayerId* id : {&L_WATER_REFLECTION, &L_OPAQUE, &L_WATER})
            context.Add(*id, OP_NONE);
        context.Add(eOperationId("clear"), L_WATER_REFLECTION);
        eContext::Push(&context);
        xWater::thereAreReflectors = true;
        ePrimitive* box = Primitive(L_OPAQUE, panel, red, panelFormat);
        // Set up as it is queued, then mirrored, as mesh code does.
        box->Insert();
        xWater::AddPrimitive(box);
        Primitive(L_WATER, surface, water, waterFormat)->Insert();
        context.Render();
        context.Clear();
        eContext::Pop();
    }

    const xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
    // The panel itself; its mirrored copy below it, seven tenths of its red
    // over the water's green; the water where it mirrors the background.
    EXPECT_TRUE(xTest::Near(shot.At(128, 88), 220, 30, 30)) << "the panel";
    EXPECT_TRUE(xTest::Near(shot.At(128, 140), 154, 59, 21)) << "the mirrored panel";
    EXPECT_TRUE(xTest::Near(shot.At(40, 200), 14, 52, 28)) << "the water";
    EXPECT_TRUE(
        xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/water_real_reflection.png", "water_real_reflection"));

    ReleaseReference(panel);
    ReleaseReference(surface);
    ReleaseReference(red);
    ReleaseReference(water);
    ReleaseReference(target);
    xWater::reflection_type = xWater::REFLECTION_NONE;
    xWater::thereAreReflectors = false;
    cameraPerspective = perspective;
}

}  // namespace
