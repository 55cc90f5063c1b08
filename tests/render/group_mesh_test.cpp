// Entering meshes into the group meshes: the parameters' defaults, what a
// recorder in force hears, which parts share a group and a pool, the rules
// of entering, compaction and the world-space bake.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "render/device/render_device.h"
#include "render/draw/preload.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "render/mesh/group_mesh.h"
#include "render/mesh/internal/group_mesh_group.h"
#include "render/mesh/mesh_vertices.h"
#include "render/mesh/poly_mesh.h"
#include "support/group_mesh_trees.h"
#include "support/setting_guard.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;
using xGroupMesh::eGroupMesh;
using xGroupMesh::eParameters;
using xGroupMesh::xInternal::eUpdateRecorder;
using xMesh::eVertexInfo;
using xTest::eTree;

// The groups and the scene phase are global, so each test must leave them as it found them: no
// groups, and loading. Tests that switch to running rely on this.
class GroupMeshTest : public testing::Test {
protected:
    // The body runs before the members below are destroyed, so Clear still has the headless device
    // and the material to work with. The trees are locals of the test bodies and are gone by then,
    // except where a test calls Clear itself.
    ~GroupMeshTest() override
    {
        xGroupMesh::Clear();
        xGroupMesh::ScenePhaze(xGroupMesh::SP_LOADING);
    }

    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    xTest::eMaterialHolder stone;
};

// Null while the part is in no group; the tests use that as the sign of a refused, removed or
// dropped part.
eGroupMesh* GroupOf(const eTree& tree, size_t sub = 0)
{
    return static_cast<eGroupMesh*>(tree->SubMeshes()[sub].groupEntry);
}

// Only for a grouped tree: the slot is an index into its group's entries and is -1 outside a
// group. Compaction renumbers slots, so look the entry up again after an add instead of keeping
// the reference.
const xGroupMesh::eEntry& EntryOf(const eTree& tree)
{
    return GroupOf(tree)->entries[size_t(tree->SubMeshes()[0].slot)];
}

// The baked vertex k of the tree, read in the group's full format.
xMesh::eVertexConstAccessor Baked(const eTree& tree, int k, eVertexInfo& info)
{
    // The entry says which pool holds the part and where its vertices begin there, so vertex k
    // lies (firstVertex + k) strides of size1 into the buffer. Init overwrites whatever info held,
    // which is why callers start it as (0, 0). The accessor takes its address, so info belongs to
    // the caller and has to live as long as the accessor is read.
    const eGroupMesh& group = *GroupOf(tree);
    const xGroupMesh::eEntry& entry = EntryOf(tree);
    const xGroupMesh::ePool& pool = *group.pools[entry.pool];
    info.Init(group.size1, group.fullFormat);
    return xMesh::eVertexConstAccessor(pool.buffer1->Bytes() + size_t(entry.firstVertex + k) * size_t(group.size1),
                                       &info);
}

TEST(GroupMeshUpdate, TheNewestRecorderHearsEachUpdateInOrder)
{
    const eParameters defaults;
    EXPECT_TRUE(defaults.transform.IsEqual(Matrix34::ID, 0));
    EXPECT_TRUE(defaults.operation == xRender::OP_NONE);
    EXPECT_TRUE(defaults.layer == xRender::L_NONE);
    EXPECT_EQ(defaults.color, 0xFF808080u);
    EXPECT_EQ(defaults.flags, 0u);

    xRender::xPolyMesh::ePolyMesh mesh(true);
    xRender::GroupMeshUpdate(&mesh, xRender::GMU_ADD, defaults);  // nobody records
    // Made after the first update, so the single update counted at the end also shows that a
    // recorder hears nothing from before its time.
    eUpdateRecorder outer;
    eParameters lifted;
    lifted.transform.Position() = Vec3(0, 0, 4);
    lifted.color = 0xFF00FF00u;
    {
        // While inner lives it takes the updates in place of outer. The update with a null mesh is
        // dropped, which leaves one record, not two.
        eUpdateRecorder inner;
        xRender::GroupMeshUpdate(&mesh, xRender::GMU_ADD, lifted);
        xRender::GroupMeshUpdate(nullptr, xRender::GMU_ADD, lifted);
        ASSERT_EQ(inner.updates.size(), 1u);
        EXPECT_EQ(inner.updates[0].mesh, &mesh);
        EXPECT_EQ(inner.updates[0].parameters.color, 0xFF00FF00u);
        EXPECT_EQ(inner.updates[0].parameters.transform.Position().z, 4);
    }
    // With inner gone, outer is in force again. It holds this removal alone, so what inner heard
    // was not passed on to it.
    xRender::GroupMeshUpdate(&mesh, xRender::GMU_REMOVE, defaults);
    ASSERT_EQ(outer.updates.size(), 1u);
    EXPECT_EQ(outer.updates[0].mode, xRender::GMU_REMOVE);
}

// The colour is part of what tells groups apart: the two default grey trees meet in one group, and
// the red one opens a second although its material is the same.
TEST_F(GroupMeshTest, TreesOfOneKeyShareAGroupAndAPoolAnotherColourGetsItsOwn)
{
    eTree a(stone.m), b(stone.m), c(stone.m);
    eParameters grey;
    GroupMeshUpdate(a.m, GMU_ADD, grey);
    GroupMeshUpdate(b.m, GMU_ADD, grey);
    eParameters red;
    red.color = 0xFFFF0000u;
    GroupMeshUpdate(c.m, GMU_ADD, red);

    EXPECT_TRUE(a->GroupMesh());
    ASSERT_NE(GroupOf(a), nullptr);
    EXPECT_EQ(GroupOf(a), GroupOf(b));
    EXPECT_NE(GroupOf(c), GroupOf(a));
    EXPECT_EQ(xGroupMesh::xInternal::Groups().size(), 2u);
    const eGroupMesh& shared = *GroupOf(a);
    ASSERT_EQ(shared.pools.size(), 1u);
    EXPECT_EQ(shared.pools[0]->usedVertices, 2 * xTest::kTreeVertices);
    EXPECT_EQ(shared.pools[0]->capacity, 2 * xTest::kTreeVertices);  // exactly what is used
    // Parts lie one after another in the pool: a takes the vertices from 0, so b begins at one
    // tree's count.
    EXPECT_EQ(EntryOf(b).firstVertex, xTest::kTreeVertices);
    EXPECT_TRUE(shared.layer == L_OPAQUE);  // no layer asked, an opaque material
    EXPECT_NE(shared.material, stone.m);    // the group's own instance
    // A grey that is not white goes to the primitives as a texture factor.
    EXPECT_NE(shared.flags & eGroupMesh::TFACTOR, 0u);

    // Removal resets the part's own links at once, both the group pointer and the slot, whatever
    // happens later to the space it took in the pool.
    GroupMeshUpdate(b.m, GMU_REMOVE, grey);
    EXPECT_FALSE(b->GroupMesh());
    EXPECT_EQ(GroupOf(b), nullptr);
    EXPECT_EQ(b->SubMeshes()[0].slot, -1);
}

TEST_F(GroupMeshTest, OnlyPartsThatFitAreGrouped)
{
    // Each row but the first breaks one rule of entering. The first two stand on either side of
    // the size limit: 10922 faces still enter and 10923 do not.
    struct eCase {
        const char* what;
        int faces;
        uint32_t format;
        bool material;
        bool water;
        bool grouped;
    };
    const uint32_t plain = xTest::kTreeFormat;
    const eCase cases[] = {
        {"half the batch", 10922, plain, true, false, true},
        {"one face more than half the batch", 10923, plain, true, false, false},
        {"blend weights", 2, plain | (1u << 9), true, false, false},
        {"no material", 2, plain, false, false, false},
        {"the water layer", 2, plain, true, true, false},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.what);
        eTree tree(c.material ? stone.m : nullptr, c.faces, c.format);
        eParameters parameters;
        if (c.water)
            parameters.layer = L_WATER;
        GroupMeshUpdate(tree.m, GMU_ADD, parameters);
        EXPECT_EQ(GroupOf(tree) != nullptr, c.grouped);
        EXPECT_EQ(tree->GroupMesh(), c.grouped);
        // The next case starts without groups, and this tree's links are reset while it is still
        // alive.
        xGroupMesh::Clear();
    }
}

TEST_F(GroupMeshTest, WhileRunningOnlyAllowedOrFormerlyGroupedPartsEnter)
{
    eTree placed(stone.m), fresh(stone.m);
    const eParameters parameters;
    // Entered while loading, so this part has a group before the phase changes; fresh has none and
    // is the one to be refused.
    GroupMeshUpdate(placed.m, GMU_ADD, parameters);
    xGroupMesh::ScenePhaze(xGroupMesh::SP_RUNNING);

    GroupMeshUpdate(fresh.m, GMU_ADD, parameters);
    EXPECT_EQ(GroupOf(fresh), nullptr);
    EXPECT_FALSE(fresh->GroupMesh());
    eParameters allowed;
    allowed.flags = eParameters::WHILE_RUNNING;
    GroupMeshUpdate(fresh.m, GMU_ADD, allowed);
    EXPECT_NE(GroupOf(fresh), nullptr);

    // Hiding sets a flag and keeps the entry and the group. That is why the plain add below brings
    // the part back while running, without WHILE_RUNNING.
    GroupMeshUpdate(placed.m, GMU_HIDE, parameters);
    EXPECT_TRUE(placed->GroupMesh());
    EXPECT_NE(EntryOf(placed).flags & xGroupMesh::eEntry::HIDDEN, 0u);
    GroupMeshUpdate(placed.m, GMU_ADD, parameters);
    EXPECT_EQ(EntryOf(placed).flags & xGroupMesh::eEntry::HIDDEN, 0u);
}

// Removing the middle of three trees and adding a fourth compacts the pool
// first: the third's vertices and indices move down by one tree.
TEST_F(GroupMeshTest, AnAddAfterARemovalCompactsThePool)
{
    // The third tree is raised by 7 so that its baked vertices can be recognised after they have
    // moved.
    eTree first(stone.m), middle(stone.m), third(stone.m, 2, xTest::kTreeFormat, Vec3(0, 0, 7)), fourth(stone.m);
    const eParameters parameters;
    for (eTree* tree : {&first, &middle, &third})
        GroupMeshUpdate(tree->m, GMU_ADD, parameters);
    const int n = xTest::kTreeVertices;
    ASSERT_EQ(EntryOf(third).firstVertex, 2 * n);
    // A removal moves nothing yet. It marks the group with COMPACT, and the next add does the work
    // before it places its own part.
    GroupMeshUpdate(middle.m, GMU_REMOVE, parameters);
    EXPECT_NE(GroupOf(first)->flags & eGroupMesh::COMPACT, 0u);

    GroupMeshUpdate(fourth.m, GMU_ADD, parameters);
    const eGroupMesh& group = *GroupOf(first);
    // Three entries, not four: the removed one is dropped, which takes the third tree's slot from
    // 2 to 1, and the fourth is appended.
    ASSERT_EQ(group.entries.size(), 3u);
    const xGroupMesh::eEntry& moved = EntryOf(third);
    EXPECT_EQ(moved.firstVertex, n);
    // Six indices is what the first tree takes, so the third now follows it directly. Its indices
    // count from the start of the pool, not from the part, and must be lowered along with the
    // vertices: the first goes from 2n to n.
    EXPECT_EQ(moved.firstIndex, 6);
    EXPECT_EQ(third->SubMeshes()[0].slot, 1);
    const xGroupMesh::ePool& pool = *group.pools[0];
    EXPECT_EQ(pool.indices[6], n);  // its first vertex, shifted down
    EXPECT_EQ(EntryOf(fourth).firstVertex, 2 * n);
    EXPECT_EQ(pool.usedVertices, 3 * n);
    eVertexInfo info(0, 0);
    EXPECT_EQ(Baked(third, 0, info).Position().z, 7.0f);
}

TEST_F(GroupMeshTest, APartHiddenUntilCompactionEntersFromScratch)
{
    eTree hidden(stone.m), gone(stone.m), trigger(stone.m);
    const eParameters parameters;
    for (eTree* tree : {&hidden, &gone})
        GroupMeshUpdate(tree->m, GMU_ADD, parameters);
    GroupMeshUpdate(hidden.m, GMU_HIDE, parameters);
    GroupMeshUpdate(gone.m, GMU_REMOVE, parameters);
    // Compaction drops hidden entries as well as removed ones. Both earlier trees lose their
    // space, so this one starts at vertex 0.
    GroupMeshUpdate(trigger.m, GMU_ADD, parameters);  // compacts
    EXPECT_EQ(GroupOf(hidden), nullptr);
    EXPECT_EQ(hidden->SubMeshes()[0].slot, -1);
    EXPECT_EQ(EntryOf(trigger).firstVertex, 0);

    // No group any more: while running it stays out unless allowed.
    xGroupMesh::ScenePhaze(xGroupMesh::SP_RUNNING);
    GroupMeshUpdate(hidden.m, GMU_ADD, parameters);
    EXPECT_EQ(GroupOf(hidden), nullptr);
    xGroupMesh::ScenePhaze(xGroupMesh::SP_LOADING);
    // Loading lets any fitting part in again. It is baked anew behind the trigger tree, not at its
    // old place at vertex 0.
    GroupMeshUpdate(hidden.m, GMU_ADD, parameters);
    EXPECT_EQ(EntryOf(hidden).firstVertex, xTest::kTreeVertices);
}

TEST_F(GroupMeshTest, VerticesAreBakedIntoWorldSpace)
{
    eTree tree(stone.m);
    eParameters parameters;
    parameters.transform.Rotation().SetRotateZ(float(M_PI / 2));
    parameters.transform.Rotation().Scale(2);
    parameters.transform.Position() = Vec3(100, 0, 0);
    // With this flag the colour is multiplied into the baked vertex colours.
    parameters.flags = eParameters::MODULATE_COLOR;
    parameters.color = 0x80FF8000u;
    GroupMeshUpdate(tree.m, GMU_ADD, parameters);
    eVertexInfo info(0, 0);
    const auto v = Baked(tree, 1, info);  // source (1, 1, 0), normal (1, 0, 0)
    // The quarter turn takes (1, 1, 0) to (-1, 1, 0), the scale makes it (-2, 2, 0) and the move
    // by 100 gives (98, 2, 0). The normal turns to (0, 1, 0) and keeps length 1 in spite of the
    // scale.
    EXPECT_TRUE(v.Position().IsEqual(Vec3(98, 2, 0), 1e-4f));
    EXPECT_TRUE(v.Normal().IsEqual(Vec3(0, 1, 0), 1e-5f));
    // Source colour (r 200, g 100, b 50, a 40) times (FF, 80, 00, 80).
    EXPECT_EQ(v.Color(), eRGBAColor(200, 50, 0, 20));
    EXPECT_EQ(v.UV(0).x, 1.0f);
}

TEST_F(GroupMeshTest, CompressedNormalsAreStoredAsBytes)
{
    // Set before the add, because the group's vertex format and material are settled when the part
    // enters.
    xTest::eSetting<bool> compress("r_compressNormals", true);
    eTree tree(stone.m, 2, xTest::kTreeFormat | VF_TANGENT);
    GroupMeshUpdate(tree.m, GMU_ADD, eParameters());
    const eGroupMesh& group = *GroupOf(tree);
    EXPECT_NE(group.flags & eGroupMesh::COMPRESSED_NORMALS, 0u);
    // The packed normal takes the place of the float one: VF_NORMAL goes and VF_COLOR2 comes in.
    // The material has to carry the matching bit, or the layout and its reader would disagree.
    EXPECT_EQ(group.fullFormat & (VF_NORMAL | VF_COLOR2), VF_COLOR2);
    EXPECT_NE(group.material->Id() & P_COMPRESSED_NORMAL, 0u);
    eVertexInfo info(0, 0);
    const auto v = Baked(tree, 0, info);  // normal (0, 0, 1)
    uint8_t bytes[4];
    // Copied out raw, so the check is on the bytes in memory order and not on the colour's named
    // channels. The range -1 to 1 maps to 0 to 255: 0 gives 127.5, cut to 127, and 1 gives 255.
    std::memcpy(bytes, &v.Color2(), 4);
    EXPECT_EQ(bytes[0], 127);
    EXPECT_EQ(bytes[1], 127);
    EXPECT_EQ(bytes[2], 255);
    EXPECT_EQ(bytes[3], 255);
    EXPECT_EQ(v.Color(), (eRGBAColor(200, 100, 50, 40)));
    EXPECT_EQ(v.UV(0).x, 0.0f);
}

TEST_F(GroupMeshTest, WindTreesTakeTheirPhaseFromTheirPosition)
{
    // Has to come before the add: the group takes its format and its own material's geometry type
    // from this. Wind vertices carry a second UV set with the height in x and the phase in y.
    stone.m->GeometryType(GT_WIND);
    struct eCase {
        Vec3 at;
        float phase;
    };
    // The phase is a sine of the placement: 0 at the first point, and 100 units further along y it
    // has advanced by one radian, to about 0.84.
    const eCase cases[] = {{Vec3(10000, 10000, 0), 0}, {Vec3(10000, 10100, 0), std::sin(1.0f)}};
    for (const eCase& c : cases) {
        eTree tree(stone.m);
        eParameters parameters;
        parameters.transform.Position() = c.at;
        GroupMeshUpdate(tree.m, GMU_ADD, parameters);
        const eGroupMesh& group = *GroupOf(tree);
        EXPECT_EQ(group.fullFormat, VF_POSITION | VF_NORMAL | VF_COLOR1 | (2u << 4));
        EXPECT_EQ(group.material->GeometryType(), int(GT_WIND_GLOBAL));
        eVertexInfo info(0, 0);
        const auto v = Baked(tree, 2, info);  // z 2 of a bound reaching 4
        // Height as a share of the bound: 2 / 4.
        EXPECT_FLOAT_EQ(v.UV(1).x, 0.5f);
        EXPECT_FLOAT_EQ(v.UV(1).y, c.phase);
        xGroupMesh::Clear();
    }
}

// The tangent's w follows the placement's handedness in every layout.
TEST_F(GroupMeshTest, TangentHandednessFollowsThePlacement)
{
    struct eCase {
        const char* what;
        bool mirrored;
        bool compressed;
        float w;
    };
    const eCase cases[] = {
        {"ordinary", false, false, -1},
        {"ordinary, compressed normals", false, true, -1},
        {"mirrored", true, false, 1},
        {"mirrored, compressed normals", true, true, 1},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.what);
        xTest::eSetting<bool> compress("r_compressNormals", c.compressed);
        eTree tree(stone.m, 2, xTest::kTreeFormat | VF_TANGENT);  // source w -1
        eParameters parameters;
        // A scale of -1 on one axis turns the handedness over, so the source w of -1 becomes 1,
        // while the tangent itself is mirrored from (1, 0, 0) to (-1, 0, 0).
        if (c.mirrored)
            parameters.transform.Rotation().SetScale(Vec3(-1, 1, 1));
        GroupMeshUpdate(tree.m, GMU_ADD, parameters);
        eVertexInfo info(0, 0);
        const auto v = Baked(tree, 0, info);
        EXPECT_EQ(v.Tangent().w, c.w);
        EXPECT_TRUE(Vec3(v.Tangent().x, v.Tangent().y, v.Tangent().z)
                        .IsEqual(Vec3(c.mirrored ? -1.0f : 1.0f, 0, 0), 1e-6f));
        xGroupMesh::Clear();
    }
}

TEST_F(GroupMeshTest, ClearAndDestroyedMeshesLeaveNoPointerBehind)
{
    eTree kept(stone.m);
    GroupMeshUpdate(kept.m, GMU_ADD, eParameters());
    {
        eTree dropped(stone.m);
        GroupMeshUpdate(dropped.m, GMU_ADD, eParameters());
    }  // leaves its group as it goes
    const eGroupMesh& group = *GroupOf(kept);
    // The entry stays in place at index 1, flagged and with its mesh pointer nulled, since nothing
    // has compacted the group yet.
    EXPECT_NE(group.entries[1].flags & xGroupMesh::eEntry::REMOVED, 0u);
    EXPECT_EQ(group.entries[1].subMesh, nullptr);

    // Here the mesh outlives its group, so Clear has to reset the links in the mesh. The group
    // reference above is not to be read past this point.
    xGroupMesh::Clear();
    EXPECT_TRUE(xGroupMesh::xInternal::Groups().empty());
    EXPECT_EQ(GroupOf(kept), nullptr);
    EXPECT_EQ(kept->SubMeshes()[0].slot, -1);
}

TEST_F(GroupMeshTest, GroupsThatComeToShareAKeyAfterTheEnvironmentChangesMerge)
{
    xTest::eMaterialHolder shiny(true), dull(true);
    dull.m->AlphaRef(100);  // the groups' own instances keep 127
    eTree a(shiny.m), b(dull.m);
    GroupMeshUpdate(a.m, GMU_ADD, eParameters());
    GroupMeshUpdate(b.m, GMU_ADD, eParameters());
    // Two groups at first, as the source materials differ in their alpha reference.
    ASSERT_EQ(xGroupMesh::xInternal::Groups().size(), 2u);

    xGroupMesh::UpdateEnvmap();
    ASSERT_EQ(xGroupMesh::xInternal::Groups().size(), 1u);
    EXPECT_EQ(GroupOf(a), GroupOf(b));
    // Looked up again after the merge, because only one of the two groups is left.
    const eGroupMesh& group = *GroupOf(a);
    // Merging joins the lists of pools but not the pools themselves. Each group had its part in
    // pool 0, so the pool index of the entries taken over must be shifted, or both parts would
    // point at the same pool.
    ASSERT_EQ(group.pools.size(), 2u);
    EXPECT_NE(group.entries[size_t(b->SubMeshes()[0].slot)].pool, group.entries[size_t(a->SubMeshes()[0].slot)].pool);
}

TEST_F(GroupMeshTest, PreloadHandsThePoolsInUseOver)
{
    eTree tree(stone.m);
    GroupMeshUpdate(tree.m, GMU_ADD, eParameters());
    IDirect3DVertexBuffer9* buffer = GroupOf(tree)->pools[0]->buffer1;
    // Counted as a difference, so preloads made while the tree was entered do not matter; the
    // buffer must be handed over exactly once.
    const uint32_t before = buffer->PreLoads();
    PreloadStart();
    xGroupMesh::Preload();
    PreloadEnd();
    EXPECT_EQ(buffer->PreLoads(), before + 1);
}

}  // namespace
