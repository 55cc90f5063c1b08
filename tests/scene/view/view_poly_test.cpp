// The poly view with a mesh: its material slots, its paint's parameters
// and the skin matrices it hands to the mesh.
#include <gtest/gtest.h>

#include <algorithm>

#include "render/material/material.h"
#include "render/mesh/mesh_skin.h"
#include "render/context/paint_targets.h"
#include "render/mesh/poly_mesh.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "render/context/render_queue.h"
#include "scene/bone/bone.h"
#include "scene/view/view_lod.h"
#include "scene/view/view_poly.h"
#include "scene/view/view_render_info.h"
#include "io/buffer_stream.h"
#include "io/repository.h"
#include "render/mesh/mesh_container.h"
#include "geometry/bounding_object.h"
#include "scene/view/view_polygons.h"
#include "support/drawn_lines.h"
#include "support/poly_mesh_body.h"
#include "support/setting_guard.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

namespace {

using namespace xRender;

// Both sub-meshes use the same single triangle, so one paint gives two primitives while the mesh
// has just three indices. The box is larger than the triangle, which lies in z = 0: a height of 3
// can come only from the stored bounds.
xTest::eBody Triangle(const std::vector<std::string>& skin = {})
{
    xTest::eBody b;
    if (!skin.empty())
        b.Skin(skin);
    // Skinning adds a four-byte weight and four bytes of bone slots to the 12 bytes of position,
    // hence the stride of 20 below; format and stride must change together.
    const uint16_t format = skin.empty() ? VF_POSITION : VF_POSITION | (1u << 9);
    b.Bounds(Vec3(0, 0, 0), Vec3(1, 2, 3))
        .Sub(format, 0, 1, 0, 3, 0, "a")
        .Sub(format, 0, 1, 0, 3, 0, "b")
        .Vertices({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0)}, skin.empty() ? 12 : 20)
        .Indices({0, 1, 2});
    return b;
}

// Painting reads its targets, the override and the current level from globals, so the destructor
// puts all of them back for the next test. The level may be a local of the test body, already gone
// by then, and must not stay pointed to.
class PolyViewPaint : public testing::Test {
protected:
    PolyViewPaint()
    {
        paintTargets = PT_SCENE;
        view.Mesh(Triangle().Made());
    }
    ~PolyViewPaint() override
    {
        ClearLayers();
        paintTargets = 0;
        xView::ri_override = xView::eRenderInfo();
        xView::currentLOD = nullptr;
    }
    // Returns the live queue and not a copy: ClearLayers empties it under the caller, and
    // primitives of an earlier paint would be counted again. That is why the tests clear between
    // steps.
    const std::vector<ePrimitive*>& Painted(const eLayerId& layer)
    {
        view.Paint(Matrix34::ID);
        return LayerQueue(layer);
    }

    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    ePolyView view;
};

TEST_F(PolyViewPaint, MaterialSlotsAreTheSubMeshes)
{
    ASSERT_EQ(view.MaterialCount(), 2);
    // Slot i is the material of sub-mesh i; an index past either end gives null.
    EXPECT_EQ(view.Material(1), view.Mesh()->SubMeshes()[1].material);
    EXPECT_EQ(view.Material(2), nullptr);
    EXPECT_EQ(view.Material(-1), nullptr);
    xGeometry::eBox3 box;
    EXPECT_EQ(view.GetBoundingBox(box, Matrix34::ID), eView::BT_LOCAL);
    EXPECT_EQ(box.max.z, 3.0f);

    // Moves the shared frame counter well ahead, so a stamp left from setting the mesh cannot pass
    // for a new one. The counter is taken back afterwards, as other code reads it too.
    renderFrame += 500;
    view.MaterialChanged();
    EXPECT_EQ(view.Mesh()->ChangeStamp(), renderFrame);
    EXPECT_EQ(view.SeenSyncFrame(), 0xFFFF);
    renderFrame -= 500;

    // Without a mesh the view has no slots and reports that it has no box.
    ePolyView bare;
    EXPECT_EQ(bare.MaterialCount(), 0);
    EXPECT_EQ(bare.GetBoundingBox(box, Matrix34::ID), eView::BT_NONE);
}

// The override's layer, colour and flags reach the primitives; the view's
// own layer wins unless the override insists; a translucent colour adds
// the blend flag; shadow roles follow the targets and the level.
TEST_F(PolyViewPaint, ParametersFromTheOverride)
{
    view.Layer(L_ALPHA);
    EXPECT_EQ(Painted(L_ALPHA).size(), 2u);
    ClearLayers();

    // The view still asks for L_ALPHA here; RI_MESH_LAYER is what makes the override's layer win.
    // Both stay set for the steps that follow, so these look in L_DEBUG.
    xView::ri_override.layer = L_DEBUG;
    xView::ri_override.flags = xView::RI_MESH_LAYER;
    ASSERT_EQ(Painted(L_DEBUG).size(), 2u);
    EXPECT_EQ(LayerQueue(L_DEBUG)[0]->flags & 0x40, 0u);
    ClearLayers();

    // An alpha of 254, one below full, already counts as translucent and sets bit 0x40, which was
    // clear a step before.
    xView::ri_override.color = eRGBAColor(10, 20, 30, 254);
    const auto& translucent = Painted(L_DEBUG);
    ASSERT_EQ(translucent.size(), 2u);
    EXPECT_EQ(translucent[0]->flags & 0x40, 0x40u);
    EXPECT_EQ(translucent[0]->colorFactor.a, 254);
    ClearLayers();

    xView::xLod::eInfo level;
    level.flags = xView::xLod::LF_NOCASTSHADOW;
    xView::currentLOD = &level;
    view.Flag(eView::F_SHADOW_CASTER, true);
    // With the shadow target on and the view a caster, bit 0x10 stands for casting and 0x20 for
    // receiving; the level's flags each take one of them away.
    paintTargets = PT_SCENE | PT_SHADOW;
    const auto& shadowed = Painted(L_DEBUG);
    ASSERT_EQ(shadowed.size(), 2u);
    EXPECT_EQ(shadowed[0]->flags & 0x30, 0x20u);  // receives, casts not
    ClearLayers();
    // This replaces the earlier flag instead of adding to it, so casting is allowed again and only
    // receiving is off. The view reads the level through the pointer at each paint.
    level.flags = xView::xLod::LF_NOGETSHADOW;
    EXPECT_EQ(Painted(L_DEBUG)[0]->flags & 0x30, 0x10u);
    ClearLayers();
}

// "v_boxMesh" adds the mesh's box in lines on the entity layer, unless the
// view's entity is going away.
TEST_F(PolyViewPaint, TheBoxSettingDrawsTheMeshBox)
{
    const xTest::eSetting<bool> boxes("v_boxMesh", true);
    Matrix34 at = Matrix34::ID;
    at.Position() = Vec3(10, 0, 0);
    xTest::eDrawnLines drawn(headless.Device());
    view.Paint(at);
    const std::vector<xTest::eSegment> lines = drawn();
    // A box has twelve edges, one line for each.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0].color, 0xFF00FFFFu);
    EXPECT_EQ(lines[0].layer, L_ENTITY.Description()->index);
    // The starting values lie beyond the box on the wrong side, so the first line replaces both.
    float minX = 100, maxX = -100;
    for (const auto& line : lines)
        for (const float x : {line.from[0], line.to[0]}) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        }
    EXPECT_EQ(minX, 10.0f);  // the box 0 to 1 placed at x 10
    EXPECT_EQ(maxX, 11.0f);
    // The second reading must hold only what was drawn since the first; otherwise the twelve
    // earlier lines would still be in it.
    view.Flag(eView::F_DEAD, true);
    view.Paint(at);
    EXPECT_TRUE(drawn().empty());
    ClearLayers();
}

// Skin bones bound by name; a bone the skeleton lacks is drawn with the
// identity.
TEST(PolyViewSkin, BonesBoundByNameGiveTheSkinMatrices)
{
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    // This test stands outside the fixture, so it sets the targets, empties the queues and resets
    // the targets itself.
    paintTargets = PT_SCENE;
    xBone::eBone root;
    root.Name(eTag("root"));
    auto* arm = new xBone::eBone;
    arm->Name(eTag("arm"));
    arm->LinkTo(&root);
    Matrix34 at = Matrix34::ID;
    at.Position() = Vec3(0, 7, 0);
    arm->MatrixBase(at);

    ePolyView view;
    view.Mesh(Triangle({"arm", "missing"}).Made());
    // Comes after the mesh is set and the arm is linked: the names to bind come from the mesh, the
    // bones from the tree under the root.
    view.OnInit(&root);
    ASSERT_EQ(view.SkinBones().size(), 2u);
    EXPECT_EQ(view.SkinBones()[0], arm);
    // The missing bone keeps its slot as null, so the slots of the other bones do not shift
    // against the numbers in the vertices.
    EXPECT_EQ(view.SkinBones()[1], nullptr);

    view.Paint(Matrix34::ID);
    const auto& queued = LayerQueue(L_OPAQUE);
    ASSERT_EQ(queued.size(), 2u);
    const xMesh::eSkinMatrixArray* skin = queued[0]->SkinMatrices();
    ASSERT_NE(skin, nullptr);
    // The root is not moved and the view is painted at the identity, so the arm's own offset of 7
    // arrives unchanged.
    EXPECT_EQ((*skin)[0].Position().y, 7.0f);
    EXPECT_TRUE((*skin)[1].IsEqual(Matrix34::ID, 0));

    // A new mesh forgets the binding.
    view.Mesh(Triangle().Made());
    EXPECT_TRUE(view.SkinBones().empty());
    // Empties the queue while the view that painted into it is still alive.
    ClearLayers();
    paintTargets = 0;
}

// Stores the mesh into a container file of the folder and mounts it under
// /models/<folder>/.mesh.
void MountMesh(const TempFolder& temp, const std::string& folder, const xRender::xMesh::eMesh& mesh,
               uint32_t kind, const char* name)
{
    // Store leaves the stream at its end, so it is rewound before the bytes are read back. The
    // mesh stays the caller's to release.
    xIo::eMemoryStream out;
    xRender::xMesh::Store(out, kind, eTag(name), mesh);
    std::string bytes(static_cast<size_t>(out.Size()), '\0');
    out.Reset();
    out.Read(bytes.data(), out.Size());
    WriteFileBytes(temp / (folder + ".mesh"), bytes);
    // The mesh is then found as /models/<folder>/<name>, without the .mesh part. The caller has to
    // clear the repository before its temporary folder goes.
    xIo::xRepository::Mount(xIo::eFileName(temp / (folder + ".mesh")), ("/models/" + folder + "/.mesh").c_str(), 0);
}

// Decal casts take the whole mesh of a target whose placed box meets the
// bound; dynamic targets only in a dynamic cast.
TEST(PolyViewDecals, TargetsGiveTheirMeshWhenTheirBoxMeetsTheBound)
{
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    ePolyView view;
    view.Mesh(Triangle().Made());  // box (0 0 0) to (1 2 3)
    Matrix34 far = Matrix34::ID;
    far.Position() = Vec3(50, 0, 0);
    // Placed at x 50 the mesh's box spans 50 to 51 and meets this bound, which starts at 50.5. The
    // triangle itself lies at z = 0, below the bound's 1 to 1.5, so the box alone decides.
    const xGeometry::eBoundingTemplate<xGeometry::eBox3> bound(
        xGeometry::eBox3{Vec3(50.5f, 1, 1), Vec3(60, 1.5f, 1.5f)});
    // In order: a plain target, no target, a dynamic target in a static cast, the same in a
    // dynamic cast, and a target whose box at x 0 to 1 is far from the bound.
    struct eCase {
        bool target, dynamicTarget, dynamicCast;
        float x;
        bool taken;
    } const cases[] = {
        {true, false, false, 50, true},   {false, false, false, 50, false}, {false, true, false, 50, false},
        {false, true, true, 50, true},    {true, false, false, 0, false},
    };
    for (const eCase& c : cases) {
        // One view serves all cases, so both flags are written each time, even when false, or a
        // case would inherit them from the one before.
        view.Flag(eView::F_DECAL_TARGET, c.target);
        view.Flag(eView::F_DECAL_TARGET_DYNAMIC, c.dynamicTarget);
        xView::ePolygonsInRange ranges;
        ranges.dynamicCast = c.dynamicCast;
        Matrix34 at = Matrix34::ID;
        at.Position() = Vec3(c.x, 0, 0);
        view.PolygonsInRange(&bound, ranges, at);
        ASSERT_EQ(ranges.size(), c.taken ? 1u : 0u) << c.target << c.dynamicTarget << c.dynamicCast << c.x;
        if (c.taken) {
            EXPECT_EQ(ranges[0].mesh, view.Mesh());
            EXPECT_EQ(ranges[0].view, &view);
            // Three indices, not six: the range covers the mesh's indices once, though two
            // sub-meshes use them. It brings no index list of its own.
            EXPECT_EQ(ranges[0].indexCount, 3u);
            EXPECT_EQ(ranges[0].indices, nullptr);
            EXPECT_EQ(ranges[0].world.Position().x, c.x);
        }
    }
}

// The block's own value names the mesh in its folder's container; a name
// that gives no poly mesh is refused.
TEST(PolyViewBlock, TheBlocksValueLoadsTheMesh)
{
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    TempFolder temp;
    // Drops whatever is still mounted, so the names below can lead only to this test's files.
    xIo::xRepository::Clear();
    xRender::xPolyMesh::ePolyMesh* walls = Triangle().Made();
    MountMesh(temp, "viewhouse", *walls, xRender::xMesh::ChunkId("PM01"), "walls");
    // The file has the mesh's bytes by now, so the view has to load its own from the container.
    ReleaseReference(walls);
    xRender::xMesh::eMesh flat(false, false);
    MountMesh(temp, "viewplain", flat, xRender::xMesh::ChunkId("MESH"), "flat");

    // The block writes "Walls" while the container stores "walls": the lookup does not depend on
    // case, and the view's name reads back in lower case.
    xTest::eTextReader r("{name \"Wall\"} {view poly \"/models/viewhouse/Walls\" {lod 1}}");
    xBone::eBone bone;
    bone.Load(r.reader);
    ASSERT_EQ(bone.Views().size(), 1u);
    const auto* view = static_cast<const ePolyView*>(bone.Views()[0]);
    ASSERT_NE(view->Mesh(), nullptr);
    EXPECT_EQ(view->MaterialCount(), 2);
    EXPECT_EQ(view->Lod(), 1);
    EXPECT_EQ(view->Name(), eTag("/models/viewhouse/walls"));

    // The text goes on with where the reader stood.
    EXPECT_EQ(xTest::ErrorTextOf([] {
                  xTest::eTextReader bad("{view poly \"/models/viewplain/flat\"}");
                  xBone::eBone other;
                  other.Load(bad.reader);
              }).rfind("Invalid mesh for PolyView (view_poly, 96)\n", 0),
              0u);
    // Unmounts the containers before the temporary folder is destroyed at the end of the scope.
    xIo::xRepository::Clear();
}

}  // namespace
