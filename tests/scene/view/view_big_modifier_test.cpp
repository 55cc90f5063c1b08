// The big mesh's modifier on the test ground: what an apply removes and
// inserts, and the vertices, heights and texture coordinates of new faces.
#include "scene/view/view_big_modifier.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/big_mesh_ground.h"

namespace {

using xBigMesh::eBigMesh;
using xBigMesh::eModifier;
using eTriangle = eModifier::eTriangle;

// The test ground with a basis that maps (x, y) to the ground's own
// texture coordinates (x / 40, y / 30).
class BigMeshModifier : public testing::Test {
protected:
    BigMeshModifier() : mesh(20, xTest::kGroundFormat)
    {
        xTest::MakeTexturedGround(mesh);
        eBigMesh::eBasis basis;
        basis.v[2] = 1, basis.v[5] = 1;              // frame 0: A (1, 0), B (0, 1)
        basis.v[8] = 1.0f / 40, basis.v[11] = 1.0f / 30;  // frame 1
        mesh.Basis(basis);
        modifier.BigMesh(&mesh);
        mesh.Dirty().facesChanged = 0;
    }
    eTriangle Face(int f) const
    {
        eTriangle t;
        mesh.Triangle(f, t.vertex[0], t.vertex[1], t.vertex[2]);
        return t;
    }
    bool Deleted(int f) const { return mesh.Grid().faceInfo[static_cast<size_t>(f)] & xBigMesh::eInfoGrid::FI_DELETED; }

    eBigMesh mesh;
    eModifier modifier;
};

TEST_F(BigMeshModifier, NothingHappensWithoutAWorkingArea)
{
    modifier.DelFace(3);
    modifier.Apply();
    EXPECT_FALSE(Deleted(3));
    EXPECT_EQ(modifier.Deletes(), (std::vector<int>{3}));
    EXPECT_EQ(mesh.Dirty().facesChanged, 0);

    // The next apply with an area deletes it.
    modifier.Apply({Vec3(30, 0, 0), Vec3(31, 1, 1)});
    EXPECT_TRUE(Deleted(3));
    EXPECT_EQ(modifier.Removed(), 1);
    EXPECT_TRUE(modifier.Deletes().empty());
    EXPECT_EQ(mesh.Dirty().removedCount, 1);
    EXPECT_EQ(mesh.Dirty().facesChanged, 1);
}

// An existing face added again, and an addition cancelled by a cut of the
// same triangle from the additions, insert nothing.
TEST_F(BigMeshModifier, KnownAndCancelledTrianglesInsertNothing)
{
    eTriangle again = Face(4);
    again.vertex[1].x += 0.02f;  // within the tolerance
    modifier.AddTri(again);
    modifier.Apply();
    EXPECT_EQ(modifier.Added(), 0);

    const eTriangle fresh{{Vec3(41, 1, 0), Vec3(49, 1, 0), Vec3(49, 9, 0)}};
    modifier.AddTri(fresh);
    modifier.DelTri(fresh, true);
    modifier.Apply();
    EXPECT_EQ(modifier.Added(), 0);
    EXPECT_EQ(mesh.FaceCount(), 24);
    EXPECT_EQ(mesh.VertexCount(), 20);
    EXPECT_EQ(mesh.Dirty().facesChanged, 0);
}

// Square (1, 1) cut into four around its centre: its corners stay the old
// vertices, only the centre is new, on the plane of the face below and with
// coordinates from the basis.
TEST_F(BigMeshModifier, NewFacesShareCornersAndTakeTheGroundBelow)
{
    const Vec3 c0(10, 10, 0), c1(20, 10, 0), c2(20, 20, 0), c3(10, 20, 0), centre(15, 15, 0);
    modifier.DelTri(Face(10), false);
    modifier.DelTri(Face(11), false);
    for (const eTriangle& t : {eTriangle{{c0, c1, centre}}, eTriangle{{c1, c2, centre}}, eTriangle{{c2, c3, centre}},
                               eTriangle{{c3, c0, centre}}})
        modifier.AddTri(t);
    modifier.Apply();
    EXPECT_EQ(modifier.Removed(), 2);
    EXPECT_EQ(modifier.Added(), 4);
    EXPECT_TRUE(Deleted(10) && Deleted(11));
    ASSERT_EQ(mesh.VertexCount(), 21);
    EXPECT_EQ(mesh.FaceCount(), 28);
    EXPECT_EQ(mesh.Indices()[24 * 3], 6u);  // (10, 10) is vertex 6
    EXPECT_EQ(mesh.Indices()[24 * 3 + 2], 20u);
    EXPECT_FLOAT_EQ(mesh.Position(20).z, 3);
    float uv[2];
    std::memcpy(uv, mesh.VertexData(20) + 12, sizeof uv);
    EXPECT_FLOAT_EQ(uv[0], 15.0f / 40);
    EXPECT_FLOAT_EQ(uv[1], 15.0f / 30);
    EXPECT_EQ(mesh.Grid().Cell(1, 1).faces, (std::vector<int>{24, 25, 26, 27}));
    EXPECT_EQ(mesh.Dirty().addedCount, 4);
    EXPECT_EQ(mesh.Dirty().removedCount, 2);
}

// Heights over a face whose plane stands above 1000 stop at 1000; points
// beyond the grid grow it and take the nearest face's mean height.
TEST_F(BigMeshModifier, HeightsAreClampedAndTheGridGrows)
{
    for (int v : {0, 1, 6})
        mesh.Position(v, Vec3(mesh.Position(v).x, mesh.Position(v).y, 2000));
    modifier.AddTri({{Vec3(2, 1, 0), Vec3(8, 1, 0), Vec3(8, 7, 0)}});
    modifier.AddTri({{Vec3(45, 22, 0), Vec3(55, 22, 0), Vec3(55, 28, 9)}});
    modifier.Apply();
    ASSERT_EQ(mesh.VertexCount(), 26);
    EXPECT_EQ(mesh.Position(20).z, 1000);
    EXPECT_EQ(mesh.Position(22).z, 1000);
    // The face whose centroid is nearest to (45, 22) is face 22: its mean height.
    const eTriangle near = Face(22);
    EXPECT_FLOAT_EQ(mesh.Position(23).z, (near.vertex[0].z + near.vertex[1].z + near.vertex[2].z) / 3);
    EXPECT_EQ(mesh.Grid().columnEnd, 6);
    EXPECT_EQ(mesh.Grid().Cell(5, 2).faces, (std::vector<int>{25}));
    EXPECT_EQ(mesh.Bound().max.x, 55);
}

}  // namespace
