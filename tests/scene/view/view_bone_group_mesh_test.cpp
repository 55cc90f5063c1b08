// The poly meshes of a bone tree handed to the group meshes, and a bone's
// colour change entering them again while the scene is ready.
#include <gtest/gtest.h>

#include <vector>

#include "render/mesh/group_mesh.h"
#include "render/mesh/poly_mesh.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/view/view_poly.h"
#include "scene/view/view_sprite.h"
#include "tests/scene/entity/entity_support.h"

namespace {

using xRender::xGroupMesh::xInternal::eUpdateRecorder;
using xRender::xPolyMesh::ePolyMesh;

// A poly view with a mesh of its own that counts the colour changes.
class eMeshed : public ePolyView {
public:
    eMeshed() { Mesh(new ePolyMesh(true)); }
    void OnColor() override { ++colours; }
    int colours = 0;
};

// An owned skeleton with a meshed view, a red arm at (1, 2, 3) with
// another, and views that stay out: one on the water layer, one flagged
// "no_group_mesh", a poly view without mesh and a sprite.
class GroupMesh : public ::testing::Test {
protected:
    // The views and the arm are handed over to the tree; root, hand and arm are only plain
    // pointers kept for the checks.
    void SetUp() override
    {
        skeleton.Owner(&owner);
        skeleton.AddView(root = new eMeshed);
        arm = new xBone::eBone;
        arm->LinkTo(&skeleton);
        Matrix34 at = Matrix34::ID;
        at.Position() = Vec3(1, 2, 3);
        arm->MatrixBase(at);
        arm->Color(xColors::RED);
        arm->AddView(hand = new eMeshed);
        hand->Layer(xRender::L_ENTITY);
        auto* water = new eMeshed;
        water->Layer(xRender::L_WATER);
        arm->AddView(water);
        auto* apart = new eMeshed;
        apart->Flag(ePolyView::F_NO_GROUP_MESH, true);
        arm->AddView(apart);
        arm->AddView(new ePolyView);
        arm->AddView(new eSpriteView);
    }

    std::vector<const ePolyMesh*> Meshes() const
    {
        std::vector<const ePolyMesh*> meshes;
        for (const eUpdateRecorder::eUpdate& update : recorder.updates)
            meshes.push_back(update.mesh);
        return meshes;
    }

    // Declared before the skeleton that points to it, so it is destroyed after the skeleton.
    xEntity::eEntity owner;
    eSkeleton skeleton;
    xBone::eBone* arm = nullptr;
    eMeshed* root = nullptr;
    eMeshed* hand = nullptr;
    eUpdateRecorder recorder;
};

// What an update carries when nothing is taken from the bone or the view: identity, no operation,
// no layer and an opaque mid grey.
void ExpectDefaults(const xRender::xGroupMesh::eParameters& p)
{
    EXPECT_TRUE(p.transform.IsEqual(Matrix34::ID, 0));
    EXPECT_TRUE(p.operation == xRender::OP_NONE);
    EXPECT_TRUE(p.layer == xRender::L_NONE);
    EXPECT_EQ(p.color, 0xFF808080u);
}

TEST_F(GroupMesh, EnteringTakesTheBonesMatrixAndColourAndTheViewsSyncFrame)
{
    // Starts from a changed mesh, so finding it stable afterwards shows that adding validated it.
    hand->Mesh()->Invalidate();
    xBone::UpdateGroupMesh(&skeleton, xRender::GMU_ADD);
    // Parents come before children, hence root first. The arm's other four views leave no update
    // at all.
    ASSERT_EQ(Meshes(), (std::vector<const ePolyMesh*>{root->Mesh(), hand->Mesh()}));
    const xRender::xGroupMesh::eParameters& p = recorder.updates[1].parameters;
    EXPECT_EQ(recorder.updates[1].mode, xRender::GMU_ADD);
    EXPECT_TRUE(p.transform.Position().IsEqual(Vec3(1, 2, 3), 0));
    // The view's layer travels as the operation, while the layer parameter itself keeps its
    // default.
    EXPECT_TRUE(p.operation == xRender::eOperationId(xRender::L_ENTITY));
    EXPECT_TRUE(p.layer == xRender::L_NONE);
    EXPECT_EQ(p.color, 0xFFFF0000u);
    EXPECT_TRUE(hand->Mesh()->Stable());
    EXPECT_EQ(hand->SeenSyncFrame(), arm->SyncFrame());
    EXPECT_EQ(recorder.updates[0].parameters.color, 0xFFFFFFFFu);  // a white root
}

TEST_F(GroupMesh, HidingMarksTheMeshChangedAndOtherModesPassTheDefaults)
{
    // The bare 7 is neither adding nor hiding; it too must be passed on unchanged, with the
    // default parameters.
    for (int mode : {int(xRender::GMU_HIDE), int(xRender::GMU_REMOVE), 7}) {
        SCOPED_TRACE(mode);
        recorder.updates.clear();
        // Both states are set again for each mode: a valid mesh, so that only hiding can make it
        // unstable, and a seen frame of 0xFFFF, which must survive because only adding copies the
        // bone's frame.
        hand->Mesh()->Validate();
        hand->InvalidateSyncFrame();
        xBone::UpdateGroupMesh(arm, mode);  // the arm's subtree only
        ASSERT_EQ(Meshes(), std::vector<const ePolyMesh*>{hand->Mesh()});
        EXPECT_EQ(recorder.updates[0].mode, mode);
        ExpectDefaults(recorder.updates[0].parameters);
        EXPECT_EQ(hand->Mesh()->Stable(), mode != xRender::GMU_HIDE);
        EXPECT_EQ(hand->SeenSyncFrame(), 0xFFFF);
    }
    // A null bone is accepted and does nothing.
    xBone::UpdateGroupMesh(nullptr, xRender::GMU_ADD);
}

TEST_F(GroupMesh, AColourChangeEntersTheSubtreeAgainOnlyWhileTheSceneIsReady)
{
    // Two conditions are separated here: the stage decides whether views hear of the colour at
    // all, and the owner's flag only whether the meshes are removed and added again.
    const struct {
        const char* name;
        xScene::eSceneStage stage;
        bool grouped;
        std::vector<int> modes;
        int colours;
    } cases[] = {
        {"loading", xScene::SS_LOADING, true, {}, 0},
        {"ready", xScene::SS_READY, true, {xRender::GMU_REMOVE, xRender::GMU_ADD}, 1},
        {"ready, no group mesh", xScene::SS_READY, false, {}, 1},
    };
    eRGBAColor colour = xColors::BLUE;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        owner.Flag(xEntity::xFlags::no_group_mesh, !c.grouped);
        recorder.updates.clear();
        hand->colours = 0;
        // Has to be in place before the colour is set, because the stage is looked at during that
        // call.
        xTest::eStage stage(c.stage);
        // A step in green for each case, so every call sets a colour the arm does not have yet.
        colour.g = uint8_t(colour.g + 1);
        arm->Color(colour);
        std::vector<int> modes;
        for (const eUpdateRecorder::eUpdate& update : recorder.updates) {
            EXPECT_EQ(update.mesh, hand->Mesh());
            modes.push_back(update.mode);
        }
        EXPECT_EQ(modes, c.modes);
        if (!modes.empty()) {
            // The last update is the one that adds, and it carries the new colour; the removal
            // before it has only defaults. Alpha is the top byte and red is 0, so green 2 with
            // blue 255 gives 0xFF0002FF.
            EXPECT_EQ(recorder.updates.back().parameters.color, 0xFF000000u | uint32_t(colour.g) << 8 | colour.b);
        }
        EXPECT_EQ(hand->colours, c.colours);
    }
}

}  // namespace
