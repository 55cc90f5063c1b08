/*
 * Checks how a grass model is made from a skeleton's poly views: Flatten joins their meshes into
 * one vertex and index list, or throws when the named prototype cannot be spawned. Blade supplies
 * the mesh for both views of the first test, so the expected numbers follow from its three
 * corners.
 */
#include <gtest/gtest.h>

#include "base/global_module.h"
#include "render/mesh/poly_mesh.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/land/land_grass_patterns.h"
#include "scene/view/view_poly.h"
#include "support/poly_mesh_body.h"

namespace {

using xScene::xLand::xGrass::ePattern;

// A mesh of one triangle two high, its tip over the first corner.
xRender::xPolyMesh::ePolyMesh* Blade()
{
    xTest::eBody b;
    b.Bounds(Vec3(0, 0, 0), Vec3(1, 0, 2))
        .Sub(xRender::VF_POSITION, 0, 1, 0, 3, 0, "blade")
        .Vertices({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 2)})
        .Indices({0, 1, 2});
    return b.Made();
}

TEST(LandGrassModel, FlatteningPlacesEveryPolyViewByItsBone)
{
    xRender::eHeadlessDevice headless;
    eSkeleton skeleton;
    auto* root = new ePolyView;
    root->Mesh(Blade());
    skeleton.AddView(root);
    auto* bone = new xBone::eBone;
    Matrix34 at = Matrix34::ID;
    at.Position() = Vec3(3, 4, 0);
    bone->MatrixBase(at);
    bone->LinkTo(&skeleton);
    auto* moved = new ePolyView;
    moved->Mesh(Blade());
    bone->AddView(moved);

    ePattern::eModel model;
    model.Flatten(skeleton);
    ASSERT_TRUE(model.flattened);
    EXPECT_EQ(model.triangles, 2);
    ASSERT_EQ(model.vertices.size(), 6u);
    // The second view's indices are shifted by the three vertices before it, so its own 0, 1, 2
    // become 3, 4, 5.
    EXPECT_EQ(model.indices, (std::vector<uint16_t>{0, 1, 2, 3, 4, 5}));
    // The root's view as it is, the bone's moved by the bone; white without
    // colours, heights over the box's top.
    EXPECT_FLOAT_EQ(model.vertices[1].position.x, 1);
    // Corner (1, 0, 0) under a bone at (3, 4, 0) lands at (4, 4, 0).
    EXPECT_FLOAT_EQ(model.vertices[4].position.x, 4);
    EXPECT_FLOAT_EQ(model.vertices[4].position.y, 4);
    EXPECT_EQ(model.vertices[3].color, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(model.box.max.z, 2);
    // The tip's 2 over the top's 2 gives 1; a corner on the ground gives 0 over 2.
    EXPECT_FLOAT_EQ(model.vertices[2].height, 1);
    EXPECT_FLOAT_EQ(model.vertices[5].height, 1);
    EXPECT_FLOAT_EQ(model.vertices[0].height, 0);
}

TEST(LandGrassModel, AModelWithoutPrototypeThrowsItsText)
{
    ePattern::eModel model;
    model.name = "nature/none";
    try {
        // Called without a skeleton, Flatten looks the prototype up by the model's name; coming
        // back at all is the failure here.
        model.Flatten();
        ADD_FAILURE() << "flattened";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "ePattern::eModel::Skeleton(): cannot spawn entity 'nature/none'!");
    }
    EXPECT_FALSE(model.flattened);
    // The prototype registry the look-up made.
    GlobalDestroy("mod");
}

}  // namespace
