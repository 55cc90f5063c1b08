// The land patches' mesh steps: the height patch lays the land mesh's
// vertices under its box onto the patched ground, the cut patch cuts its
// outline out of the land mesh, both through the land bone's placement.
#include "scene/land/land_patch_mesh.h"

#include <gtest/gtest.h>

#include "geometry/polygon2.h"
#include "scene/view/view_big_mesh.h"
#include "support/big_mesh_ground.h"
#include "tests/scene/land/land_heightmap_support.h"

namespace {

using xBigMesh::eBigMesh;
using xBigMesh::eInfoGrid;
using xScene::xLand::CutBigMesh;
using xScene::xLand::FitBigMesh;

Matrix34 Raised(float z)
{
    Matrix34 m = Matrix34::ID;
    m.Position() = Vec3(0, 0, z);
    return m;
}

TEST(LandPatchMesh, HeightFitLaysTheVerticesInTheBoxOnTheGround)
{
    eBigMesh mesh(20);
    xTest::MakeTexturedGround(mesh);
    xLandTest::eHeld ground(xLandTest::Grid(81, 61, [](int, int) { return 5.0f; }));
    const xGeometry::eBox3 box{Vec3(5, 5, -200), Vec3(25, 25, 200)};
    FitBigMesh(mesh, Raised(1), *ground, box);
    // Vertices (10, 10) ... (20, 20) lie in the box: at 5 in the world, 4 in
    // the mesh raised by 1. The others keep their heights.
    for (int v : {6, 7, 11, 12})
        EXPECT_NEAR(mesh.Position(v).z, 4, 1e-4f) << v;
    EXPECT_EQ(mesh.Position(0).z, 0);
    EXPECT_EQ(mesh.Position(8).z, 4);  // (30, 10): beyond the box, height 3 + 1
    EXPECT_EQ(mesh.Position(18).z, 6);
    EXPECT_EQ(mesh.Dirty().verticesChanged, 1);
}

// The outline is given in the world; the land mesh lies 100 further along x.
TEST(LandPatchMesh, CutTakesTheOutlineOutOfTheLandMesh)
{
    eBigMesh mesh(20);
    xTest::MakeTexturedGround(mesh);
    Matrix34 world = Matrix34::ID;
    world.Position() = Vec3(100, 0, 0);
    const xGeometry::ePolygon2 outline(Vec2(112, 12), Vec2(118, 12), Vec2(118, 18), Vec2(112, 18));
    EXPECT_TRUE(CutBigMesh(mesh, world, outline));
    EXPECT_NE(mesh.Grid().faceInfo[10] & eInfoGrid::FI_DELETED, 0);
    EXPECT_NE(mesh.Grid().faceInfo[11] & eInfoGrid::FI_DELETED, 0);
    EXPECT_EQ(mesh.Grid().faceInfo[9] & eInfoGrid::FI_DELETED, 0);
    EXPECT_GT(mesh.FaceCount(), 24);
    EXPECT_EQ(mesh.Dirty().removedCount, 2);

    // An outline away from every face leaves the mesh whole.
    eBigMesh far(20);
    xTest::MakeTexturedGround(far);
    const xGeometry::ePolygon2 away(Vec2(-500, -500), Vec2(-490, -500), Vec2(-490, -490), Vec2(-500, -490));
    EXPECT_FALSE(CutBigMesh(far, Matrix34::ID, away));
    EXPECT_EQ(far.FaceCount(), 24);
}

}  // namespace
