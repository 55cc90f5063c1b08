// Decals on the ground as the GL back end draws them: a static decal cast
// onto a slope and drawn through the group meshes, and a dynamic one drawn
// over a turned box with texture coordinates from positions; as every
// target in its column, the slope beneath the box takes the ring too.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "render/context/paint_targets.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/mesh/group_mesh.h"
#include "render/mesh/poly_mesh.h"
#include "render/sprite/sprite.h"
#include "render/surface/surface_iterator.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/view/view_decal.h"
#include "scene/view/view_poly.h"
#include "test_paths.h"
#include "tests/scene/view/decal_screen_material.h"
#include "tests/scene/scene_fixture.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/poly_mesh_body.h"
#include "tests/support/screen_compare.h"
#include "tests/support/sdl_text.h"
#include "tests/support/throwing_handler.h"

namespace {

using namespace xRender;

constexpr uint32_t kSize = 256;
constexpr uint32_t kBackground = 0xFF202830u;

constexpr float kView[16] = {0.09f, 0, 0, 0, 0, 0.06f, 0.1f, -0.3f, 0, 0.01f, -0.01f, 0.5f, 0, 0, 0, 1};

// Quads of format 23 over the corners, each given counter-clockwise from
// outside, in one sub-mesh; the bound from the corners.
xPolyMesh::ePolyMesh* Quads(const std::vector<std::vector<Vec3>>& quads)
{
    xTest::eBody body;
    Vec3 low(1e9f, 1e9f, 1e9f), high(-1e9f, -1e9f, -1e9f);
    for (const auto& q : quads)
        for (const Vec3& p : q) {
            low.Set(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
            high.Set(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
        }
    const auto count = uint16_t(quads.size() * 4);
    body.Bounds(low, high).Sub(23, 0, uint16_t(quads.size() * 2), 0, count, 0, "q");
    body.Word(xMesh::ChunkId("VERT")).Word(count).Half(36).Half(0);
    std::vector<uint16_t> indices;
    for (const auto& q : quads) {
        Vec3 n;
        n.SetCross(q[1] - q[0], q[2] - q[0]);
        n.Unify();
        const auto first = uint16_t(indices.size() / 6 * 4);
        for (const Vec3& p : q)
            body.Floats({p.x, p.y, p.z, n.x, n.y, n.z}).Word(0xFFFFFFFF).Floats({0, 0});
        // Clockwise from above for the slicer, as ground meshes come.
        for (const int i : {0, 2, 1, 0, 3, 2})
            indices.push_back(uint16_t(first + i));
    }
    return body.Indices(indices).Made();
}

// A 16 x 16 sprite of the texel function drawn with the material.
xSprite::eSprite* Painted(xTest::eDecalTestMaterial* material, uint32_t (*texel)(int, int))
{
    auto* sprite = new xSprite::eSprite;
    sprite->Create({16, 16}, xSprite::eFormat{{ST_MANAGED_TEXTURE, SF_ALPHA}, 0});
    {
        eSurfaceIterator it(sprite->Surface());
        for (int y = 0; y < 16; ++y) {
            it(0, y);
            for (int x = 0; x < 16; ++x, ++it)
                it.RGBA(texel(x, y));
        }
    }
    material->Texture(eTexture(sprite->Surface()), 0);
    material->Filtering(false);
    sprite->SetMaterial(material);
    sprite->CenterAxis();
    return sprite;
}

class DecalScreen : public testing::Test {
protected:
    DecalScreen()
    {
        paintTargets = PT_SCENE;
        previous_ = xScene::eScene::the;
        xScene::eScene::the = &scene_;
    }
    ~DecalScreen() override
    {
        for (xEntity::eEntity* e : {&slope_, &box_})
            scene_.RegisterPolygonExtractor(e, false);
        xScene::eScene::the = previous_;
        ClearLayers();
        xGroupMesh::Clear();
        paintTargets = 0;
    }
    ePolyView* Target(xEntity::eEntity& entity, xPolyMesh::ePolyMesh* mesh, const eRGBAColor& color,
                      const eView::eFlagId& flag)
    {
        entity.CreateSkeleton();
        auto* view = new ePolyView;
        view->Mesh(mesh);
        view->Flag(flag, true);
        view->Flag(ePolyView::F_NO_GROUP_MESH, true);
        xPolyMesh::eSubMesh& sub = mesh->SubMeshes()[0];
        ReleaseReference(sub.material);
        sub.material = new xTest::eDecalTestMaterial(gl_, kView, 0, color);
        entity.Skeleton()->AddView(view);
        scene_.RegisterPolygonExtractor(&entity, true);
        return view;
    }
    static std::unique_ptr<eDecalView> Decal(const char* block, xSprite::eSprite* sprite)
    {
        xTest::eTextReader r(block);
        auto view = std::make_unique<eDecalView>();
        view->Load(r.reader);
        // The view's sprite takes the painted one's surface and material.
        view->Sprite()->Create({16, 16}, xSprite::eFormat{{ST_MANAGED_TEXTURE, SF_ALPHA}, 0});
        sprite->Material()->AddReference();
        view->Sprite()->SetMaterial(sprite->Material());
        view->Sprite()->CenterAxis();
        return view;
    }

    xTest::eThrowingHandlerGuard guard_;
    xTest::eGlRenderDevice gl_;
    xTest::eSceneFixture fixture_;
    xScene::eScene scene_;
    xEntity::eEntity slope_, box_;

private:
    xScene::eScene* previous_;
};

TEST_F(DecalScreen, AStaticDecalOnASlopeAndADynamicOneOnATurnedBox)
{
    REQUIRE_GL(gl_.Factory() != nullptr);
    ASSERT_TRUE(gl_.Open(kSize, xTest::kDecalVertexShader, xTest::kDecalPixelShader));
    // A slope rising towards the back, in four strips.
    std::vector<std::vector<Vec3>> strips;
    for (int s = 0; s < 4; ++s) {
        const float y0 = -8 + 4.0f * s, y1 = y0 + 4;
        strips.push_back({Vec3(-10, y0, 0.3f * y0), Vec3(10, y0, 0.3f * y0), Vec3(10, y1, 0.3f * y1),
                          Vec3(-10, y1, 0.3f * y1)});
    }
    ePolyView* slope = Target(slope_, Quads(strips), eRGBAColor(90, 150, 80, 255), eView::F_DECAL_TARGET);
    // A box's top, turned a little about z and standing at (5, -2).
    const float a = 0.5f, c = std::cos(a), s = std::sin(a);
    const auto turned = [&](float x, float y) { return Vec3(c * x - s * y, s * x + c * y, 0); };
    std::vector<std::vector<Vec3>> top{{turned(-2, -2), turned(2, -2), turned(2, 2), turned(-2, 2)}};
    for (Vec3& p : top[0])
        p.z = 3;
    ePolyView* box = Target(box_, Quads(top), eRGBAColor(160, 120, 90, 255), eView::F_DECAL_TARGET_DYNAMIC);
    Matrix34 boxAt = Matrix34::ID;
    boxAt.Position() = Vec3(5, -2, 0);
    box_.Skeleton()->MatrixWorld(boxAt);

    // A blue cross, clear around it; an orange ring.
    xSprite::eSprite* cross = Painted(new xTest::eDecalTestMaterial(gl_, kView, 1), [](int x, int y) -> uint32_t {
        return (x >= 6 && x <= 9) || (y >= 6 && y <= 9) ? 0xFF3050E0u : 0x00000000u;
    });
    xSprite::eSprite* ring = Painted(new xTest::eDecalTestMaterial(gl_, kView, 2), [](int x, int y) -> uint32_t {
        const int dx = 2 * x - 15, dy = 2 * y - 15, r = dx * dx + dy * dy;
        return r <= 15 * 15 && r >= 8 * 8 ? 0xFFF09020u : 0x00000000u;
    });
    const auto still = Decal("{sprite \"cross\"} {layer alpha}", cross);
    const auto moving = Decal("{sprite \"ring\"} {dynamic 1} {layer alpha}", ring);
    ReleaseReference(cross);
    ReleaseReference(ring);

    Matrix34 stillAt = Matrix34::ID;
    stillAt.AxisX() = Vec3(0.6f, 0, 0);  // 16 texels over 0.6 x 16 x 0.59 units
    stillAt.Position() = Vec3(-4, 2, 10);
    Matrix34 movingAt = Matrix34::ID;
    movingAt.AxisX() = Vec3(0.4f, 0, 0);
    movingAt.Position() = Vec3(5 - 1.6f, -2 - 1.6f, 10);  // the ring around the box's middle

    dev->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kBackground, 1, 0);
    slope->Render(Matrix34::ID);
    box->Render(boxAt);
    still->Render(stillAt);
    moving->Render(movingAt);
    ASSERT_EQ(still->TransitMeshes().size(), 1u);
    ASSERT_GT(moving->Primitive().faceCount, 0);
    xGroupMesh::Paint();
    DrawLayer(L_OPAQUE);
    DrawLayer(L_ALPHA);
    const xTest::eScreen shot = xTest::BackBufferShot(gl_.Device());

    const auto at = [&](float x, float y, float z) {
        const float sx = 0.09f * x, sy = 0.06f * y + 0.1f * z - 0.3f;
        return shot.At(uint32_t((sx + 1) / 2 * kSize), uint32_t((1 - sy) / 2 * kSize));
    };
    // The sprites' corners lie at the placements. The cross's middle on the
    // slope is blue; the ring's rim on the box's top orange.
    const uint32_t blue = at(-1.2f, 4.8f, 1.44f), orange = at(3.75f, -1.6f, 3);
    EXPECT_GT(int(blue & 0xFF), int(blue >> 16 & 0xFF) + 80) << std::hex << blue;
    EXPECT_GT(int(orange >> 16 & 0xFF), int(orange & 0xFF) + 80) << std::hex << orange;
    EXPECT_EQ(shot.At(4, 4), kBackground);
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/decals_ground.png", "decals_ground"));
}

}  // namespace
