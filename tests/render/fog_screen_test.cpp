// The fog map as the GL back end draws it: a 3 x 3 grid of squares
// revealed in one frame, the middle row alone in the next, the merged map
// the scene samples then shown on the screen: the middle row bright, the
// rest of the grid at half brightness, the unexplored world dark.
#include <gtest/gtest.h>

#include <string>

#include "render/context/context.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/effect/fog.h"
#include "render/effect/internal/fog_maps.h"
#include "render/effect/internal/post_process_state.h"
#include "render/effect/post_process.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh_vertices.h"
#include "render/mesh/poly_mesh.h"
#include "render/surface/surface.h"
#include "tests/support/library_shaders.h"
#include "test_paths.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"

namespace {

using namespace xRender;

constexpr uint32_t kSize = 256;
constexpr float kWorld = 90;

// Nine squares of 14 units, one in the middle of each 30-unit cell of the
// world, in rows from the bottom; two faces each.
xPolyMesh::ePolyMesh* Grid(xMaterial::eMaterial* material)
{
    auto* mesh = new xPolyMesh::ePolyMesh(false);
    mesh->Create(VF_POSITION, 36, 54);
    {
        const xMesh::eVertices v = mesh->Vertices(0);
        for (int cell = 0; cell < 9; ++cell) {
            const float x = 8 + 30.0f * float(cell % 3), y = 8 + 30.0f * float(cell / 3);
            v[cell * 4 + 0].Position() = Vec3(x, y, 0);
            v[cell * 4 + 1].Position() = Vec3(x + 14, y, 0);
            v[cell * 4 + 2].Position() = Vec3(x + 14, y + 14, 0);
            v[cell * 4 + 3].Position() = Vec3(x, y + 14, 0);
        }
    }
    uint16_t* index = mesh->LockIndices(LOCK_WRITE, 0, 0);
    for (int cell = 0; cell < 9; ++cell) {
        const uint16_t b = uint16_t(cell * 4);
        const uint16_t quad[6] = {b, uint16_t(b + 1), uint16_t(b + 2), b, uint16_t(b + 2), uint16_t(b + 3)};
        std::copy(quad, quad + 6, index + cell * 6);
    }
    mesh->UnlockIndices();
    xPolyMesh::eSubMesh sub;
    sub.info = new xPolyMesh::eSMInfo;
    sub.info->record = {uint16_t(VF_POSITION), 0, 18, 0, 36, 0};
    material->AddReference();
    sub.material = material;
    mesh->SubMeshes().push_back(std::move(sub));
    return mesh;
}

void Reveal(xPolyMesh::ePolyMesh* mesh, xMaterial::eMaterial* material, int firstFace, int faces)
{
    ePrimitive p;
    p.layer = eLayerId(static_cast<eLayerDescription*>(eOperationDescription::Find("fogofwar")));
    p.Mesh(mesh);
    p.Material(material, false);
    p.vertexFormat = VF_POSITION;
    p.firstFace = firstFace;
    p.faceCount = faces;
    xFog::AddPrimitive(&p);
}

TEST(FogScreen, Revealed)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    xTest::eSetting<int> size("r_fogmapSize", int(kSize));
    xTest::eSetting<float> half("r_fogHalfBrightness", 0.5f);
    dev->Init();
    xPostProcess::CreateDeviceObjects();
    xFog::WorldBound(Vec4(0, 0, kWorld, kWorld));
    xFog::Enabled(true);
    xFog::CreateResources();
    xFog::ClearAccumulativeFogmap();
    xMaterial::eMaterial* white = new xMaterial::eMaterial;
    xPolyMesh::ePolyMesh* grid = Grid(white);
    {
        eContext context;
        eContext::Push(&context);
        context.Add(eOperationId("fogofwar"), OP_NONE);
        Reveal(grid, white, 0, 18);
        context.Render();
        context.Clear();
        Reveal(grid, white, 6, 6);
        context.Render();
        context.Clear();
        eContext::Pop();
    }
    ASSERT_NE(xFog::VideoMemoryFogmap(), nullptr);
    xPostProcess::Copy(xFog::VideoMemoryFogmap(), dev->BackBuffer(), xInternal::xPostProcessState::state.copyPS,
                       nullptr);

    const xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
    // Cell centres at 15, 45 and 75 units: 43, 128 and 213 pixels; the
    // map's v runs down from the world's top.
    const uint32_t middle = shot.At(128, 128), explored = shot.At(43, 43), dark = shot.At(86, 86);
    EXPECT_GT(int(middle & 0xFF), 230) << "visible";
    EXPECT_NEAR(int(explored & 0xFF), 128, 12) << "explored";
    EXPECT_LT(int(dark & 0xFF), 10) << "between the cells";
    EXPECT_TRUE(
        xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/fogmap_revealed.png", "fogmap_revealed"));

    ReleaseReference(white);
    ReleaseReference(grid);
    xFog::ReleaseResources(true);
    xFog::Enabled(false);
    xPostProcess::ReleaseDeviceObjects();
}

}  // namespace
