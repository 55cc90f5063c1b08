// The flat layers as the GL back end draws them, the camera looking down on
// a wall held above a crate: the silhouette shows the crate's hidden part
// in its colour and the rest as the crate is; the highlight lays the crate
// over everything in its colour.
#include <gtest/gtest.h>

#include <string>

#include "chassis_fixture.h"
#include "features/silhouette_material.h"
#include "render/context/context.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh.h"
#include "render/mesh/mesh_vertices.h"
#include "test_paths.h"
#include "tests/support/camera_look_down.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/library_shaders.h"
#include "tests/support/screen_compare.h"
#include "tests/support/throwing_handler.h"

namespace {

using namespace xRender;
using xTest::Near;

constexpr uint32_t kSize = 256;

// A flat rectangle at the height, in one vertex colour.
xMesh::eMesh* Rectangle(float left, float bottom, float right, float top, float z, eRGBAColor color)
{
    auto* mesh = new xMesh::eMesh(false, false);
    mesh->Create(VF_POSITION | VF_COLOR1, 4, 6);
    {
        xMesh::eVertices v = mesh->Vertices(VF_POSITION | VF_COLOR1);
        const Vec3 corners[4] = {{left, bottom, z}, {right, bottom, z}, {right, top, z}, {left, top, z}};
        for (int i = 0; i < 4; ++i) {
            v[i].Position() = corners[i];
            v[i].Color() = color;
        }
    }
    uint16_t* index = mesh->LockIndices(LOCK_WRITE, 0, 0);
    const uint16_t order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i)
        index[i] = order[i];
    mesh->UnlockIndices();
    return mesh;
}

class FlatLayersScreen : public ::testing::Test {
protected:
    FlatLayersScreen() { xFeaturesTest::StartModulesOnce(); }

    void Queue(eLayerId layer, xMesh::eMesh* mesh, xMaterial::eMaterial* material, eRGBAColor color)
    {
        auto* p = new ePrimitive;
        p->layer = layer;
        p->Mesh(mesh);
        p->Material(material, false);
        p->vertexFormat = mesh->VertexFormat();
        p->params = P_VCOLOR;
        p->faceCount = 2;
        p->colorFactor = color;
        p->Insert();
    }
    // The depths from 1 to 400 before the camera.
    static void Depths()
    {
        cameraPerspective->NearZOverride(1);
        cameraPerspective->FarZOverride(400);
        cameraPerspective->Update(nullptr);
    }
    static eLayerId Layer(const char* name)
    {
        return eLayerId(static_cast<eLayerDescription*>(eOperationDescription::Find(name)));
    }

    // The wall (grey, 40 above the ground, over the left half) and the crate
    // (blue, on the ground, across the middle) in the layer, drawn.
    xTest::eScreen Shot(xTest::eGlRenderDevice& gl, const char* layer, eRGBAColor color)
    {
        const eHaze saved = haze;
        haze.Enable(false);
        dev->Init();
        const xTest::eLookDown look(Vec3(0, 0, 0));
        Depths();
        xMesh::eMesh* wall = Rectangle(-80, -60, 10, 60, 40, eRGBAColor(120, 120, 120, 255));
        xMesh::eMesh* crate = Rectangle(-40, -30, 50, 30, 0, eRGBAColor(60, 90, 220, 255));
        xMaterial::eMaterial* simple = xMaterial::Create("simple");
        {
            eContext context;
            for (const char* name : {"clear", "silhouette", "silhouette.render", "highlight"})
                context.Add(eOperationId(name), OP_NONE);
            context.Add(L_OPAQUE, Layer("silhouette"));
            context.BackGroundColor(eRGBAColor(32, 48, 32, 255));
            context.Push();
            Queue(L_OPAQUE, wall, simple, xColors::WHITE);
            Queue(Layer(layer), crate, simple, color);
            context.Render();
            context.Clear();
            eContext::Pop();
        }
        ReleaseReference(simple);
        ReleaseReference(wall);
        ReleaseReference(crate);
        haze = saved;
        xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
        dev->Done();
        return shot;
    }
    // The texel under the point as the camera looking down on the origin
    // sees it.
    static uint32_t At(const xTest::eScreen& shot, float x, float y, float z)
    {
        const xTest::eLookDown look(Vec3(0, 0, 0));
        Depths();
        Vec3 screen(x, y, z);
        screen.Xform(cameraPerspective->XFormMatrix());
        const int px = int((screen.x + 1) * 0.5f * kSize);
        const int py = int((1 - screen.y) * 0.5f * kSize);
        return shot.At(uint32_t(px), uint32_t(py));
    }
};

TEST_F(FlatLayersScreen, ACrateBehindAWallShowsItsHiddenPartAsASilhouette)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    const xTest::eThrowingHandlerGuard guard;
    const xTest::eScreen shot = Shot(gl, "silhouette", eRGBAColor(230, 40, 40, 255));
    EXPECT_TRUE(Near(At(shot, -20, 0, 40), 230, 40, 40));   // hidden: the silhouette's red
    EXPECT_TRUE(Near(At(shot, 30, 0, 0), 60, 90, 220));     // in sight: the crate's own blue
    EXPECT_TRUE(Near(At(shot, -60, 0, 40), 120, 120, 120)); // the wall alone
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/features_silhouette.png",
                                     "features_silhouette"));
    // Every variant of the shader builds on this back end.
    for (int variant = 0; variant < 4; ++variant)
        EXPECT_NE(xMaterial::eSilhouette::PixelShader(variant), nullptr) << variant;
}

TEST_F(FlatLayersScreen, AHighlightedCrateLiesFlatOverEverything)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    const xTest::eThrowingHandlerGuard guard;
    const xTest::eScreen shot = Shot(gl, "highlight", eRGBAColor(250, 220, 40, 255));
    EXPECT_TRUE(Near(At(shot, -20, 0, 40), 250, 220, 40));
    EXPECT_TRUE(Near(At(shot, 30, 0, 0), 250, 220, 40));
    EXPECT_TRUE(Near(At(shot, -60, 0, 40), 120, 120, 120));
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/features_highlight.png",
                                     "features_highlight"));
}

}  // namespace
