// The decal view: its three modes, the resolution scale, when it casts
// again, the instances' list, and casting onto targets (static pieces,
// dynamic draws, the texture matrix).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "render/context/paint_targets.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/mesh/group_mesh.h"
#include "render/mesh/mesh_vertices.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_mesh.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/view/internal/view_decal_meshes.h"
#include "scene/view/view_decal.h"
#include "scene/view/view_poly.h"
#include "scene/view/view_render_info.h"
#include "tests/scene/scene_fixture.h"
#include "tests/support/poly_mesh_body.h"
#include "tests/support/sdl_text.h"
#include "tests/support/throwing_handler.h"

namespace {

using xRender::xGroupMesh::xInternal::eUpdateRecorder;

// Each test gets its own device, and the shared state that painting touches is reset afterwards.
// The destructor's body runs before the members are destroyed, so the device still exists while
// the queues and sprite meshes are released.
class DecalView : public ::testing::Test {
protected:
    DecalView() { xRender::paintTargets = xRender::PT_SCENE; }
    ~DecalView() override
    {
        xView::ri_override = xView::eRenderInfo();
        xRender::ClearLayers();
        xRender::xSprite::MeshRelease();
        xRender::paintTargets = 0;
    }
    // The caller owns the result. Tests that hang a decal on a skeleton use this raw pointer; View
    // deletes its decal itself, so one from there must not be given to AddView.
    static eDecalView* Loaded(const string& block)
    {
        xTest::eTextReader r(block);
        auto* view = new eDecalView;
        view->Load(r.reader);
        return view;
    }
    static std::unique_ptr<eDecalView> View(const string& block) { return std::unique_ptr<eDecalView>(Loaded(block)); }
    // The view's sprite made 8 by 4 texels, its axis at its corner.
    static void Sized(eDecalView& view)
    {
        // The numbers below rest on this size: at 0.5859375 units a texel, 8 by 4 texels cover
        // 4.6875 by 2.34375 units. With the axis at the corner they extend from the bone's
        // position, not around it.
        view.Sprite()->Create({8, 4}, xRender::xSprite::eFormat{{xRender::ST_MANAGED_TEXTURE, xRender::SF_ALPHA}, 0});
        view.Sprite()->Axis({0, 0});
    }
    static int Adds(const eUpdateRecorder& recorder)
    {
        // The recorder lists removals too, so casts are counted by their mode and not by the
        // list's size.
        return static_cast<int>(std::count_if(recorder.updates.begin(), recorder.updates.end(),
                                              [](const auto& u) { return u.mode == xRender::GMU_ADD; }));
    }

    xTest::eThrowingHandlerGuard guard_;
    xRender::eHeadlessDevice device_;
};

TEST_F(DecalView, WithoutUseDecalADynamicDecalIsAnUprightSprite)
{
    const auto view = View("{sprite \"glow\"} {use_decal 0} {dynamic 1} {layer alpha}");
    EXPECT_EQ(view->Orientation(), eSpriteView::O_NORMAL);
    EXPECT_FALSE(view->Sprite()->Enabled(xRender::xSprite::eSprite::F_BILLBOARD));
    EXPECT_TRUE(view->PaintAsSprite());
    Matrix34 world = Matrix34::ID;
    world.AxisX() = Vec3(2, 0, 0);
    world.AxisZ() = Vec3(0, 0, 0);  // a flat bone: the upright axis is made
    eUpdateRecorder recorder;
    // With use_decal 0 and dynamic 1 each paint queues the sprite itself, so two paints give two
    // entries and no group is updated.
    view->Paint(world);
    view->Paint(world);
    EXPECT_EQ(view->DecalMesh(), nullptr);
    EXPECT_TRUE(recorder.updates.empty());
    const auto& queue = xRender::LayerQueue(xRender::L_ALPHA);
    ASSERT_EQ(queue.size(), 2u);
    const Matrix34& drawn = queue[0]->transform;
    // The zero Z axis is replaced by one as long as the scaled X axis, 2 x 0.5859375 = 1.171875,
    // or the sprite would have no height.
    EXPECT_FLOAT_EQ(drawn.AxisZ().Norm(), drawn.AxisX().Norm());
    EXPECT_FLOAT_EQ(drawn.AxisX().Norm(), 2 * 0.5859375f);
    EXPECT_EQ(view->Sprite()->Material()->GeometryType(), int(xRender::GT_SPRITE));
}

TEST_F(DecalView, TheResolutionScaleShrinksTheSpritesOwnXAndY)
{
    const auto view = View("{sprite \"glow\"}");
    const Matrix34& m = view->ResolutionScaledMatrix(Matrix34::ID);
    EXPECT_FLOAT_EQ(m.Xform(Vec3(100, 0, 0)).x, 58.59375f);
    EXPECT_FLOAT_EQ(m.Xform(Vec3(0, 100, 0)).y, 58.59375f);
    EXPECT_FLOAT_EQ(m.Xform(Vec3(0, 0, 100)).z, 100);
    // Without a sprite the matrix stays.
    eDecalView bare;
    EXPECT_FLOAT_EQ(bare.ResolutionScaledMatrix(Matrix34::ID).Xform(Vec3(100, 0, 0)).x, 100);
}

TEST_F(DecalView, TheQuadMeshIsCastOnceAndAgainForEachNewOverrideAlpha)
{
    const auto view = View("{sprite \"glow\"} {use_decal 0} {layer alpha}");
    eUpdateRecorder recorder;
    view->Paint(Matrix34::ID);
    view->Paint(Matrix34::ID);
    EXPECT_EQ(Adds(recorder), 1);
    ASSERT_EQ(view->TransitMeshes().size(), 1u);
    const auto& added = recorder.updates.back();
    EXPECT_EQ(added.parameters.color, 0xFF808080u);
    EXPECT_EQ(added.parameters.flags, xRender::xGroupMesh::eParameters::WHILE_RUNNING);
    EXPECT_EQ(view->Sprite()->Material()->GeometryType(), int(xRender::GT_SIMPLE));

    // One step below the default 255 is enough for a new cast. The alpha is part of the quad's
    // colour, whose top byte then reads 254, so the old quad could not follow the change.
    xView::ri_override.color.a = 254;
    view->Paint(Matrix34::ID);
    view->Paint(Matrix34::ID);
    EXPECT_EQ(Adds(recorder), 2);
    EXPECT_EQ(recorder.updates.back().parameters.color >> 24, 254u);
    EXPECT_TRUE(recorder.updates.back().parameters.flags & xRender::xGroupMesh::eParameters::MODULATE_ALPHA);
    // The second cast took the first quad out of the groups.
    EXPECT_EQ(recorder.updates.size() - size_t(Adds(recorder)), 1u);
}

TEST_F(DecalView, AnAnimatedSpriteIsCastEveryFrame)
{
    const auto view = View("{sprite \"glow\" {timer {duration 100}} {turn {linear {min 0} {max 90}}}} {use_decal 0}");
    view->Animation(5);
    // Were the sprite not animating, the quad would be cast once and kept, as in the test above;
    // the count of 3 depends on this.
    ASSERT_TRUE(view->Sprite()->Animating());
    eUpdateRecorder recorder;
    for (int i = 0; i < 3; ++i)
        view->Paint(Matrix34::ID);
    EXPECT_EQ(Adds(recorder), 3);
}

TEST_F(DecalView, InstancesAreListedOnceUntilDestroyed)
{
    // A copy, not a reference: decals listed before this test do not disturb it, as the list is
    // compared with this snapshot at the end.
    const auto base = eDecalView::allDecals;
    const auto templ = View("{sprite \"glow\"}");
    EXPECT_EQ(eDecalView::allDecals, base);
    auto* instance = static_cast<eDecalView*>(templ->GetInstance(1));
    auto* other = static_cast<eDecalView*>(templ->GetInstance(1));
    ASSERT_EQ(eDecalView::allDecals.size(), base.size() + 2);
    EXPECT_EQ(std::count(eDecalView::allDecals.begin(), eDecalView::allDecals.end(), instance), 1);
    EXPECT_EQ(eDecalView::allDecals.back(), other);  // in order of creation
    EXPECT_EQ(instance->Orientation(), eSpriteView::O_NORMAL);
    ReleaseReference(instance);
    // After the release the pointer serves as a value to look for and must not be dereferenced.
    EXPECT_EQ(std::count(eDecalView::allDecals.begin(), eDecalView::allDecals.end(), instance), 0);
    ReleaseReference(other);
    EXPECT_EQ(eDecalView::allDecals, base);
}

// A scene whose one polygon extractor carries a ground mesh on its root.
class DecalCast : public DecalView {
protected:
    DecalCast()
    {
        // The current scene is a global, so the former one is kept and put back. Decals find their
        // targets through the extractor registered here.
        previous_ = xScene::eScene::the;
        xScene::eScene::the = &scene_;
        entity_.CreateSkeleton();
        scene_.RegisterPolygonExtractor(&entity_, true);
    }
    ~DecalCast() override
    {
        // The entity is unregistered before the members are destroyed, entity_ ahead of scene_.
        // The base class goes last, so its device is still there when the group meshes are
        // cleared.
        scene_.RegisterPolygonExtractor(&entity_, false);
        xScene::eScene::the = previous_;
        // The pieces' group meshes go with the targets.
        xRender::xGroupMesh::Clear();
    }
    // A target of the triangles over the positions, format 23.
    ePolyView* Target(const std::vector<Vec3>& positions, const std::vector<uint16_t>& indices, bool dynamic)
    {
        xTest::eBody b;
        // Three indices make a triangle, so Ground's 6 give 2. The stride of 36 bytes is position
        // 12, normal 12, colour 4 and texture coordinates 8.
        b.Bounds(Vec3(-10, -10, -1), Vec3(10, 10, 1))
            .Sub(23, 0, static_cast<uint16_t>(indices.size() / 3), 0, static_cast<uint16_t>(positions.size()), 0, "g")
            .Vertices(positions, 36)
            .Indices(indices);
        auto* view = new ePolyView;
        view->Mesh(b.Made());
        view->Flag(dynamic ? eView::F_DECAL_TARGET_DYNAMIC : eView::F_DECAL_TARGET, true);
        entity_.Skeleton()->AddView(view);
        return view;
    }
    ePolyView* Ground(bool dynamic = false)
    {
        // Both triangles, 0-2-1 and 2-3-1, run clockwise seen from above, the winding in which
        // ground meshes come.
        return Target({Vec3(-10, -10, 0), Vec3(10, -10, 0), Vec3(-10, 10, 0), Vec3(10, 10, 0)}, {0, 2, 1, 2, 3, 1},
                      dynamic);
    }

    xTest::eSceneFixture fixture_;
    xScene::eScene scene_;
    xEntity::eEntity entity_;

private:
    xScene::eScene* previous_;
};

TEST_F(DecalCast, WithoutTargetsNothingIsDrawnAndTheMaterialIsADecals)
{
    const auto view = View("{sprite \"glow\"} {layer alpha}");
    view->Paint(Matrix34::ID);
    // A paint without targets is no error: the cast comes out empty and nothing is queued.
    EXPECT_EQ(view->Primitive().faceCount, 0);
    EXPECT_TRUE(view->TransitMeshes().empty());
    EXPECT_EQ(view->Sprite()->Material()->GeometryType(), int(xRender::GT_DECAL));
    EXPECT_TRUE(xRender::LayerQueue(xRender::L_ALPHA).empty());
}

TEST_F(DecalCast, StaticPiecesAreClippedFromTheTargetsAndGrouped)
{
    Ground();
    const auto view = View("{sprite \"glow\"} {layer alpha}");
    Sized(*view);
    eUpdateRecorder recorder;
    Matrix34 world = Matrix34::ID;
    world.Position() = Vec3(1, 2, 5);  // the column reaches the ground below
    view->Paint(world);
    ASSERT_EQ(view->TransitMeshes().size(), 1u);
    EXPECT_TRUE(view->Flag(eDecalView::F_BBOX_VALID));
    ASSERT_FALSE(recorder.updates.empty());
    const auto& added = recorder.updates.back();
    EXPECT_EQ(added.mode, xRender::GMU_ADD);
    EXPECT_EQ(added.parameters.flags, 0x2700u);
    EXPECT_EQ(view->Sprite()->Material()->GeometryType(), int(xRender::GT_SIMPLE));
    ASSERT_FALSE(recorder.paints.empty());
    EXPECT_EQ(recorder.paints.back().depth, 1.0f);
    EXPECT_EQ(recorder.paints.back().flags, uint32_t(xRender::PT_SCENE) | 0x10u);
    // The pieces cover the scaled sprite and no more, on the ground.
    xGeometry::eBox3 box;
    // The box is in world space and follows the pieces, not the bone: x runs from 0.9 to 1 +
    // 4.6875 + 0.1 = 5.7875, and z stays within 0.1 of the ground although the bone is at 5.
    ASSERT_EQ(view->GetBoundingBox(box, world), eView::BT_WORLD);
    const float s = 0.5859375f;
    EXPECT_NEAR(box.min.x, 1 - 0.1f, 1e-4f);
    EXPECT_NEAR(box.max.x, 1 + 8 * s + 0.1f, 1e-4f);
    EXPECT_NEAR(box.min.y, 2 - 0.1f, 1e-4f);
    EXPECT_NEAR(box.max.y, 2 + 4 * s + 0.1f, 1e-4f);
    EXPECT_NEAR(box.min.z, -0.1f, 1e-4f);
    EXPECT_NEAR(box.max.z, 0.1f, 1e-4f);

    // However high the bone, the column reaches down to the ground.
    world.Position().z = 900;
    view->Paint(world);
    EXPECT_EQ(view->TransitMeshes().size(), 1u);
}

TEST_F(DecalCast, AStaticDecalIsCastWhileLoadingAndADynamicOneAtItsPaint)
{
    // Targets of both kinds are there, so a case that stays uncast does so for its own settings
    // and not for want of a target.
    Ground(true);
    Ground();
    const struct {
        const char* block;
        bool cast;
    } cases[] = {
        {"{sprite \"glow\"}", true},
        {"{sprite \"glow\"} {dynamic 1}", false},
        {"{sprite \"glow\"} {dynamic 1} {use_decal 0}", false},
    };
    for (const auto& c : cases) {
        eDecalView* view = Loaded(c.block);
        Sized(*view);
        // Preload, unlike Paint, is given no matrix; the view is on the skeleton before the call.
        entity_.Skeleton()->AddView(view);
        view->Preload();
        EXPECT_EQ(view->Valid(), c.cast) << c.block;
        EXPECT_EQ(!view->TransitMeshes().empty(), c.cast) << c.block;
    }
}

TEST_F(DecalCast, PiecesOfATangentSpaceMaterialGetTangentsOfWMinusOne)
{
    Ground();
    const auto view = View("{sprite \"glow\"}");
    Sized(*view);
    xRender::xMaterial::eMaterial* water = xRender::xMaterial::Create("water");
    xTest::eTextReader r("");
    water->Load(r.reader);
    ASSERT_TRUE(water->TangentSpace());
    // The sprite takes over the reference that Create gave, so water is not released here.
    view->Sprite()->SetMaterial(water);
    Matrix34 world = Matrix34::ID;
    world.AxisX() = Vec3(0, 1, 0);  // turned a quarter: the tangent follows
    world.AxisY() = Vec3(-1, 0, 0);
    view->Paint(world);
    ASSERT_EQ(view->TransitMeshes().size(), 1u);
    eTransitMesh* piece = view->TransitMeshes()[0];
    // The target's format is 23 and the piece's 23 + 256 = 279, its vertices being built anew with
    // a tangent.
    EXPECT_EQ(piece->VertexFormat(), 279u);
    const xRender::xMesh::eVertices vertices = piece->Vertices(0);
    ASSERT_GT(vertices.size(), 0);
    for (int i = 0; i < vertices.size(); ++i) {
        // The tangent is the bone's X axis, (0, 1, 0) after the quarter turn, and not the X axis
        // of the ground.
        const Vec4& t = vertices[i].Tangent();
        EXPECT_NEAR(t.x, 0, 1e-6f);
        EXPECT_NEAR(t.y, 1, 1e-6f);
        EXPECT_EQ(t.z, 0);
        EXPECT_EQ(t.w, -1);
    }
}

TEST_F(DecalCast, EdgeOnTrianglesContributeNothing)
{
    // Each triangle has the edge from (-10, 0, 0) to (10, 0, 0) and c as its third corner. Seen
    // from above, the second has no area and the third is only 0.00001 deep.
    const struct {
        const char* name;
        Vec3 c;
        size_t pieces;
    } cases[] = {
        {"flat", Vec3(0, 10, 0), 1},
        {"vertical", Vec3(10, 0, 5), 0},            // seen edge-on from above
        {"within 1e-5", Vec3(10, 0.00001f, 5), 0},  // parallel within the limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ePolyView* target = Target({Vec3(-10, 0, 0), Vec3(10, 0, 0), c.c}, {0, 2, 1}, false);
        const auto view = View("{sprite \"glow\"}");
        Sized(*view);
        Matrix34 world = Matrix34::ID;
        world.Position() = Vec3(0, 0.0001f, 0);
        view->Paint(world);
        EXPECT_EQ(view->TransitMeshes().size(), c.pieces);
        // The target stays on the skeleton until the entity goes, so its flag is taken away;
        // otherwise the next case would also cast onto this triangle.
        target->Flag(eView::F_DECAL_TARGET, false);
    }
}

TEST_F(DecalCast, DynamicDecalsDrawTheTargetsIndicesAndNoticeTheirDeath)
{
    ePolyView* ground = Ground(true);
    const auto view = View("{sprite \"glow\"} {dynamic 1} {layer alpha}");
    eUpdateRecorder recorder;
    view->Paint(Matrix34::ID);
    EXPECT_TRUE(view->TransitMeshes().empty());
    // Both of the ground's triangles are drawn whole through their indices, where a static decal
    // would get clipped pieces.
    EXPECT_EQ(view->Primitive().faceCount, 2);
    ASSERT_EQ(view->DecalMesh()->records.size(), 1u);
    EXPECT_EQ(view->DecalMesh()->records[0].view, ground);
    const auto& queue = xRender::LayerQueue(xRender::L_ALPHA);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0]->faceCount, 2);
    EXPECT_EQ(queue[0]->Mesh(), view->DecalMesh());
    EXPECT_TRUE(view->Sprite()->Material()->Id() & xRender::P_UV_FROM_POSITION);
    // Drawn once more without a cast; a dead target makes it cast again.
    view->Paint(Matrix34::ID);
    EXPECT_TRUE(view->Valid());
    ground->Flag(eView::F_DEAD, true);
    view->Update(Matrix34::ID);
    // Two and not four: the new cast replaces the old indices instead of adding to them.
    EXPECT_EQ(view->Primitive().faceCount, 2);  // cast again over it
}

TEST_F(DecalCast, ADeadOwnerCastsDynamicallyWithTheStaticTargets)
{
    Ground();
    const auto view = View("{sprite \"glow\"}");
    // The block does not ask for a dynamic decal; the decal's own F_DEAD makes it cast as one. The
    // ground is a static target, so its two faces show that such a cast takes those as well.
    view->Flag(eView::F_DEAD, true);
    view->Paint(Matrix34::ID);
    EXPECT_TRUE(view->TransitMeshes().empty());
    EXPECT_EQ(view->Primitive().faceCount, 2);
}

TEST_F(DecalCast, WorldSizedSpritesGetTwentyTimesTheTextureCoordinates)
{
    Ground();
    auto texel = [](eDecalView& view) {
        // The matrix is filled by the cast, so the paint comes before it is read.
        view.Paint(Matrix34::ID);
        const Matrix44& m = view.DecalMesh()->uvTransform;
        // The change of u along x: the matrix's first column.
        return m.e[0];
    };
    const auto view = View("{sprite \"glow\"}");
    Sized(*view);
    const float plain = texel(*view);
    view->Sprite()->Enable(xRender::xSprite::eSprite::F_WORLD);
    // The bone has not moved, so the next paint would keep the old cast; Rebuild makes it cast
    // again with the new flag.
    view->Rebuild();
    EXPECT_FLOAT_EQ(texel(*view), 20 * plain);
}

}  // namespace
