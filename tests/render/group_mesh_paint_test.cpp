// Painting the groups: which slots a report reaches, when the index
// buffers are rebuilt, runs of equal lights, the order of alpha parts and
// the primitives a pool gives.
#include <gtest/gtest.h>

#include <vector>

#include "render/context/paint_targets.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/light/light_local.h"
#include "render/material/material.h"
#include "render/mesh/group_mesh.h"
#include "render/mesh/internal/group_mesh_group.h"
#include "render/mesh/poly_mesh.h"
#include "render/mesh/poly_mesh_targets.h"
#include "support/group_mesh_trees.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;
using xGroupMesh::eGroupMesh;
using xGroupMesh::eParameters;
using xTest::eTree;

// Fixture for the group tests: a headless device, one shared material and a handler guard, with
// helpers that look into the group a tree was entered in. Groups, layers and the light set are
// global state, so each test has to leave them empty for the next.
class GroupMeshPaintTest : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the groups and the queued primitives are
    // dropped while the device and the material still exist.
    ~GroupMeshPaintTest() override
    {
        xGroupMesh::Clear();
        ClearLayers();
        xLight::effectives = nullptr;
    }

    // Valid only once GroupMeshUpdate has entered the tree, since the cast trusts the first
    // submesh's groupEntry.
    eGroupMesh& GroupOf(const eTree& tree) { return *static_cast<eGroupMesh*>(tree->SubMeshes()[0].groupEntry); }
    // Slot 2 is the one a plain PT_SCENE report reaches. Only the group's first pool is looked at,
    // which is enough for one or two small trees.
    xGroupMesh::eSlotRecord& Scene(const eTree& tree, int slot = 2) { return GroupOf(tree).pools[0]->slots[slot]; }

    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    xTest::eMaterialHolder stone;
};

// The set of lights a scene report carries; released with the test.
class eLights {
public:
    explicit eLights(std::vector<uint16_t> indices) : set(new xLight::eEffectives())
    {
        set->indices = std::move(indices);
    }
    // Gives back the reference held since construction, so anything that still uses the set must
    // be cleared before this object leaves its scope.
    ~eLights() { set->Release(); }
    eLights(const eLights&) = delete;
    eLights& operator=(const eLights&) = delete;

    xLight::eEffectives* set;
};

TEST_F(GroupMeshPaintTest, ReportsReachTheSlotsTheirFlagsSelect)
{
    struct eCase {
        uint32_t flags;
        std::vector<int> slots;
    };
    // The bits beside PT_SCENE pick the variant: none gives slot 2, 0x10 slot 4, 0x30 slot 6 and
    // 0x80 slot 11. Shadow, fog map and reflection add slots 0, 1 and 3 independently of it.
    const eCase cases[] = {
        {PT_SHADOW | PT_FOGMAP, {0, 1}},
        {PT_SCENE, {2}},
        {PT_REFLECTION | PT_SCENE | 0x10, {3, 4}},
        {PT_SCENE | 0x30, {6}},
        {PT_SCENE | 0x80, {11}},
        {PT_SCENE | 0x90, {}},  // no scene variant stands for these bits
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.flags);
        eTree tree(stone.m);
        GroupMeshUpdate(tree.m, GMU_ADD, eParameters());
        xGroupMesh::Paint(tree.m, c.flags, 0.5f);
        std::vector<int> used;
        // A report only files the part under its slots, so the lists are read here, before Paint()
        // without arguments handles them.
        for (int slot = 0; slot < xGroupMesh::kPaintSlots; ++slot)
            if (!GroupOf(tree).current[slot].empty())
                used.push_back(slot);
        EXPECT_EQ(used, c.slots);
        EXPECT_EQ(GroupOf(tree).nearestDepth, 0.5f);
        xGroupMesh::Paint();
        // Painting resets the depth to the far end, so that the next frame's reports can lower it
        // again.
        EXPECT_EQ(GroupOf(tree).nearestDepth, 1.0f);
        xGroupMesh::Clear();
        ClearLayers();
    }
}

TEST_F(GroupMeshPaintTest, AnUnchangedVisibleSetRebuildsNothing)
{
    eTree a(stone.m), b(stone.m);
    for (eTree* tree : {&a, &b})
        GroupMeshUpdate(tree->m, GMU_ADD, eParameters());
    // One whole frame: report the visible trees, paint, and return the opaque queue by value, so
    // the list itself outlives the next ClearLayers.
    auto frame = [&](std::vector<eTree*> visible) {
        ClearLayers();
        for (eTree* tree : visible)
            xGroupMesh::Paint(tree->m, PT_SCENE, 0.5f);
        xGroupMesh::Paint();
        return LayerQueue(L_OPAQUE);
    };
    const std::vector<ePrimitive*> drawn = frame({&a, &b});
    ASSERT_EQ(drawn.size(), 1u);
    const xGroupMesh::ePool* pool = GroupOf(a).pools[0];
    EXPECT_EQ(drawn[0]->Mesh(), pool);
    // The primitive's subMesh carries the paint slot, here 2 for the scene.
    EXPECT_EQ(drawn[0]->subMesh, 2u);
    // Two trees of two faces each; with one tree visible the count falls to 2 below.
    EXPECT_EQ(drawn[0]->faceCount, 4);
    EXPECT_EQ(drawn[0]->GetMaterial(), GroupOf(a).material);
    EXPECT_EQ(drawn[0]->colorFactor, eRGBAColor(0x80, 0x80, 0x80, 0xFF));
    // Without software vertex processing the whole pool is in range.
    EXPECT_EQ(drawn[0]->firstVertex, 0);
    EXPECT_EQ(drawn[0]->vertexCount, pool->usedVertices);
    const IDirect3DIndexBuffer9* buffer = Scene(a).buffer;
    ASSERT_NE(buffer, nullptr);
    // The number of locks stands for the number of rebuilds, as filling the buffer has to lock it.
    const size_t locks = buffer->Locks().size();

    // An empty frame must not replace the remembered set. The next frame with both trees then
    // still equals what the buffer holds, and no lock is added.
    EXPECT_TRUE(frame({}).empty());
    EXPECT_EQ(GroupOf(a).previous[2].size(), 2u);  // what was drawn last is kept
    EXPECT_EQ(frame({&a, &b}).size(), 1u);
    EXPECT_EQ(Scene(a).buffer, buffer);
    EXPECT_EQ(buffer->Locks().size(), locks);
    // Dropping one tree does change the set, so the buffer is written again.
    EXPECT_EQ(frame({&a}).front()->faceCount, 2);
    EXPECT_GT(buffer->Locks().size(), locks);
}

TEST_F(GroupMeshPaintTest, PartsLitAlikeShareARun)
{
    struct eCase {
        const char* what;
        std::vector<uint16_t> second;
        size_t primitives;
    };
    const eCase cases[] = {{"different lights", {2}, 2}, {"the same lights", {1}, 1}};
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.what);
        eTree a(stone.m), b(stone.m);
        for (eTree* tree : {&a, &b})
            GroupMeshUpdate(tree->m, GMU_ADD, eParameters());
        eLights first({1}), second(c.second);
        // The global set is read when a tree is reported, so it is switched between the two
        // reports and can be null again by the time the groups are painted.
        xLight::effectives = first.set;
        xGroupMesh::Paint(a.m, PT_SCENE, 0.5f);
        xLight::effectives = second.set;
        xGroupMesh::Paint(b.m, PT_SCENE, 0.5f);
        xLight::effectives = nullptr;
        xGroupMesh::Paint();
        const std::vector<ePrimitive*>& drawn = LayerQueue(L_OPAQUE);
        ASSERT_EQ(drawn.size(), c.primitives);
        EXPECT_EQ(Scene(a).runs.size(), c.primitives);
        // The last run must end at face 4 either way: 2 + 2 with two runs, 0 + 4 with one.
        EXPECT_EQ(drawn.back()->firstFace + drawn.back()->faceCount, 4);
        EXPECT_NE(drawn[0]->EffectiveLights(), nullptr);
        // Queue and groups are emptied before the light sets and trees of this round go out of
        // scope.
        ClearLayers();
        xGroupMesh::Clear();
    }
}

// Alpha parts go farthest first: depth 0.5 (key 32767) before 0.25 (49151).
TEST_F(GroupMeshPaintTest, AlphaPartsAreOrderedFarthestFirst)
{
    // Set before the trees are entered, since the group's layer is expected to follow the
    // material's blending.
    stone.m->BlendMode(xMaterial::BLEND);
    eTree near(stone.m), far(stone.m);
    for (eTree* tree : {&near, &far})
        GroupMeshUpdate(tree->m, GMU_ADD, eParameters());
    EXPECT_TRUE(GroupOf(near).layer == L_ALPHA);
    // The near tree is entered and reported first, so neither order could give the expected result
    // without sorting.
    xGroupMesh::Paint(near.m, PT_SCENE, 0.25f);
    xGroupMesh::Paint(far.m, PT_SCENE, 0.5f);
    xGroupMesh::Paint();
    ASSERT_EQ(LayerQueue(L_ALPHA).size(), 1u);
    EXPECT_EQ(LayerQueue(L_ALPHA)[0]->depth, 0.25f);  // the group's nearest
    const auto* indices = reinterpret_cast<const uint16_t*>(Scene(near).buffer->Bytes());
    const uint16_t farFirst = GroupOf(far).entries[size_t(far->SubMeshes()[0].slot)].firstVertex;
    EXPECT_EQ(indices[0], farFirst);
    // Two faces of three indices make the far part fill 0 to 5. The near tree was entered first,
    // so its vertices start at 0.
    EXPECT_EQ(indices[6], 0);  // then the near one's
}

// Shadow casters and reflections leave through the poly meshes' hooks;
// a shadow receiver's variant marks its primitive.
TEST_F(GroupMeshPaintTest, ShadowAndReflectionSlotsUseTheirHooks)
{
    // Static, so that the lambdas can reach it without a capture; it is cleared first because it
    // outlives a single run of the test.
    static std::vector<std::pair<uint32_t, uint32_t>> taken;  // slot, flags
    taken.clear();
    xPolyMesh::ePrimitiveTargets hooks;
    hooks.shadowCaster = [](const ePrimitive& p) { taken.emplace_back(p.subMesh, p.flags); };
    hooks.reflection = [](const ePrimitive& p) { taken.emplace_back(p.subMesh, p.flags); };
    const xPolyMesh::ePrimitiveTargets saved = xPolyMesh::SetPrimitiveTargets(hooks);
    eTree tree(stone.m);
    GroupMeshUpdate(tree.m, GMU_ADD, eParameters());
    // These flags reach slots 0, 3 and 4: the first two go to the hooks, the last to the opaque
    // queue.
    xGroupMesh::Paint(tree.m, PT_SHADOW | PT_REFLECTION | PT_SCENE | 0x10, 0.5f);
    xGroupMesh::Paint();
    // Restored before the first ASSERT, which would return early and leave the hooks in place for
    // other tests.
    xPolyMesh::SetPrimitiveTargets(saved);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].first, 0u);
    EXPECT_EQ(taken[0].second & 0x30, 0x10u);  // a caster
    EXPECT_EQ(taken[1].first, 3u);
    ASSERT_EQ(LayerQueue(L_OPAQUE).size(), 1u);
    EXPECT_EQ(LayerQueue(L_OPAQUE)[0]->subMesh, 4u);
    EXPECT_EQ(LayerQueue(L_OPAQUE)[0]->flags & 0x30, 0x20u);  // receives the shadow
}

}  // namespace
