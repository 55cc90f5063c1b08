// A decal on a unit's mesh as the GL back end draws it: a red ring stuck
// onto the front of a lit box through the decal view's own paint, over the
// box drawn as it is.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "render/context/paint_targets.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/mesh/poly_mesh.h"
#include "render/sprite/sprite.h"
#include "render/surface/surface_iterator.h"
#include "scene/bone/bone.h"
#include "scene/view/view_mesh_decal.h"
#include "test_paths.h"
#include "tests/scene/view/decal_screen_material.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/poly_mesh_body.h"
#include "tests/support/screen_compare.h"
#include "tests/support/throwing_handler.h"

namespace {

using namespace xRender;

constexpr uint32_t kSize = 256;
constexpr uint32_t kBackground = 0xFF202830u;

constexpr float kView[16] = {0.35f, 0, 0, 0, 0, 0.12f, 0.35f, -0.35f, 0, 0.05f, 0, 0.5f, 0, 0, 0, 1};

// A box of 2 x 2 x 2 on the ground around the bone, four vertices a side
// in format 23.
xPolyMesh::ePolyMesh* Unit()
{
    const Vec3 normals[6] = {{0, 0, 1}, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}};
    xTest::eBody body;
    body.Bounds(Vec3(-1, -1, 0), Vec3(1, 1, 2)).Sub(23, 0, 12, 0, 24, 0, "unit");
    body.Word(xMesh::ChunkId("VERT")).Word(24).Half(36).Half(0);
    std::vector<uint16_t> indices;
    for (const Vec3& n : normals) {
        const Vec3 u = std::fabs(n.z) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
        const Vec3 v(n.y * u.z - n.z * u.y, n.z * u.x - n.x * u.z, n.x * u.y - n.y * u.x);
        const auto first = uint16_t(indices.size() / 6 * 4);
        for (const float a : {-1.0f, 1.0f})
            for (const float b : {-1.0f, 1.0f})
                body.Floats({n.x + u.x * a + v.x * b, n.y + u.y * a + v.y * b, 1 + n.z + u.z * a + v.z * b, n.x, n.y, n.z})
                    .Word(0xFFFFFFFF)
                    .Floats({0, 0});
        // Counter-clockwise seen from outside.
        for (const int i : {0, 3, 1, 0, 2, 3})
            indices.push_back(uint16_t(first + i));
    }
    return body.Indices(indices).Made();
}

TEST(MeshDecalScreen, ARingOnTheFrontOfAUnit)
{
    xTest::eThrowingHandlerGuard guard;
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kDecalVertexShader, xTest::kDecalPixelShader));
    paintTargets = PT_SCENE;

    xBone::eBone bone;
    auto* unit = new ePolyView;
    unit->Mesh(Unit());
    xPolyMesh::eSubMesh& sub = unit->Mesh()->SubMeshes()[0];
    ReleaseReference(sub.material);
    sub.material = new xTest::eDecalTestMaterial(gl, kView, 0, eRGBAColor(191, 184, 168, 255));
    bone.AddView(unit);

    // A red ring on 16 x 16 texels, clear inside and outside.
    auto* sprite = new xSprite::eSprite;
    sprite->Create({16, 16}, xSprite::eFormat{{ST_MANAGED_TEXTURE, SF_ALPHA}, 0});
    {
        eSurfaceIterator it(sprite->Surface());
        for (int y = 0; y < 16; ++y) {
            it(0, y);
            for (int x = 0; x < 16; ++x, ++it) {
                const int dx = 2 * x - 15, dy = 2 * y - 15, r = dx * dx + dy * dy;
                it.RGBA(r <= 15 * 15 && r >= 9 * 9 ? 0xFFD02818u : 0x00000000u);
            }
        }
    }
    auto* paint = new xTest::eDecalTestMaterial(gl, kView, 1);
    paint->Texture(eTexture(sprite->Surface()), 0);
    paint->Filtering(false);
    sprite->SetMaterial(paint);
    sprite->Axis({0, 0});

    // The decal's frame: x across the front, y up it, z out of it; its
    // centre a little right of the middle of the front.
    Matrix34 m = Matrix34::ID;
    m.AxisX() = Vec3(0.08f, 0, 0);
    m.AxisY() = Vec3(0, 0, 0.08f);
    m.AxisZ() = Vec3(0, -1, 0);
    m.Position() = Vec3(0.3f, -1.5f, 1.1f);
    ASSERT_EQ(xView::xMeshDecal::Add(&bone, sprite, m, 0, false).Get(), 1u);

    dev->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kBackground, 1, 0);
    bone.UpdateMatrixWorld();
    for (eView* view : bone.Views())
        view->Render(bone.MatrixWorld());
    DrawLayer(L_OPAQUE);
    DrawLayer(L_GROUNDDECAL);
    const xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
    ClearLayers();
    ReleaseReference(sprite);
    paintTargets = 0;

    // The world point (x, y, z) lands on the pixel.
    const auto at = [&](float x, float y, float z) {
        const float sx = 0.35f * x, sy = 0.12f * y + 0.35f * z - 0.35f;
        return shot.At(uint32_t((sx + 1) / 2 * kSize), uint32_t((1 - sy) / 2 * kSize));
    };
    // On the ring: red; in its middle and beside it: the box's grey.
    const uint32_t ring = at(0.3f + 0.55f, -1, 1.1f), middle = at(0.3f, -1, 1.1f), beside = at(-0.6f, -1, 1.1f);
    EXPECT_GT(int(ring >> 16 & 0xFF), int(ring & 0xFF) + 80) << std::hex << ring;
    EXPECT_EQ(middle, beside) << std::hex << middle << " " << beside;
    EXPECT_EQ(shot.At(4, 4), kBackground);
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/decal_on_mesh.png", "decal_on_mesh"));
}

}  // namespace
