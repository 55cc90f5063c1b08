// The polygon cut of a big mesh: the faces near the polygon go to the
// slicer and its pieces replace the faces they came from.
#include "scene/view/view_big_cut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "geometry/polygon2.h"
#include "render/mesh/mesh_slicer.h"
#include "scene/view/view_big_mesh.h"
#include "support/big_mesh_ground.h"

namespace {

using xBigMesh::eBigMesh;
using xBigMesh::eInfoGrid;

float AreaXY(const Vec3& a, const Vec3& b, const Vec3& c)
{
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

bool Deleted(const eBigMesh& mesh, int face) { return (mesh.Grid().faceInfo[face] & eInfoGrid::FI_DELETED) != 0; }

// A hole from (12, 12) to (18, 18) inside square (1, 1), faces 10 and 11.
const xGeometry::ePolygon2 hole(Vec2(12, 12), Vec2(18, 12), Vec2(18, 18), Vec2(12, 18));

TEST(BigMeshCut, FacesNearThePolygonGoToTheSlicerAndInsideOnesAreListed)
{
    eBigMesh mesh(20);
    xTest::MakeTexturedGround(mesh);
    xRender::xMesh::eSlicer slicer;
    std::vector<int> inside;
    xBigMesh::PrepareCut(mesh, slicer, inside, hole);
    // Every face lies within the least reach (200) of the first vertex.
    slicer.Process(hole, xRender::xMesh::eSlicer::OUTSIDE);
    EXPECT_EQ(inside, (std::vector<int>{10, 11}));
    EXPECT_TRUE(slicer.Valid());
}

TEST(BigMeshCut, PiecesReplaceTheCutFacesWithInterpolatedVertices)
{
    eBigMesh mesh(20);
    xTest::MakeTexturedGround(mesh);
    const int faces = mesh.FaceCount();
    const int vertices = mesh.VertexCount();
    xRender::xMesh::eSlicer slicer;
    std::vector<int> inside;
    xBigMesh::PrepareCut(mesh, slicer, inside, hole);
    slicer.Process(hole, xRender::xMesh::eSlicer::OUTSIDE);
    mesh.Dirty() = eBigMesh::eDirty{};
    mesh.Dirty().facesChanged = 0;
    xBigMesh::ApplyCut(mesh, slicer, inside);

    // Only the two faces of the square with the hole go; their pieces fill
    // the square around the hole.
    for (int f = 0; f < faces; ++f)
        EXPECT_EQ(Deleted(mesh, f), f == 10 || f == 11) << f;
    EXPECT_TRUE(mesh.Grid().Cell(1, 1).faces.size() >= 1u);
    for (int f : mesh.Grid().Cell(1, 1).faces)
        EXPECT_GE(f, faces);
    const int added = mesh.FaceCount() - faces;
    ASSERT_GT(added, 0);
    float area = 0;
    Vec3 a, b, c;
    for (int f = faces; f < mesh.FaceCount(); ++f) {
        ASSERT_TRUE(mesh.FaceValid(f));
        EXPECT_EQ(mesh.Grid().faceInfo[f], 0);  // the ground's sub-mesh, live
        mesh.Triangle(f, a, b, c);
        area += AreaXY(a, b, c);
        const Vec2 centre((a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3);
        EXPECT_FALSE(centre.x > 12 && centre.x < 18 && centre.y > 12 && centre.y < 18);
    }
    EXPECT_NEAR(area, 100 - 36, 1e-3f);
    // The hole's corners are among the new vertices (the cut lines run on
    // to the faces' edges); every new vertex lies on the faces' plane with
    // its texture coordinates interpolated.
    int corners = 0;
    ASSERT_GT(mesh.VertexCount(), vertices + 3);
    for (int v = vertices; v < mesh.VertexCount(); ++v) {
        const Vec3 p = mesh.Position(v);
        corners += (p.x == 12 || p.x == 18) && (p.y == 12 || p.y == 18);
        EXPECT_TRUE(p.x >= 10 && p.x <= 20 && p.y >= 10 && p.y <= 20) << p.x << " " << p.y;
        EXPECT_NEAR(p.z, (p.x + p.y) / 10, 1e-4f);
        float uv[2];
        std::memcpy(uv, mesh.VertexData(v) + 12, sizeof uv);
        EXPECT_NEAR(uv[0], p.x / 40, 1e-5f);
        EXPECT_NEAR(uv[1], p.y / 30, 1e-5f);
    }
    EXPECT_EQ(corners, 4);
    // The pieces turn as the ground's faces do (counter-clockwise here).
    for (int f = faces; f < mesh.FaceCount(); ++f) {
        mesh.Triangle(f, a, b, c);
        EXPECT_GT((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y), 0) << f;
    }
    EXPECT_EQ(mesh.Dirty().addedCount, added);
    EXPECT_EQ(mesh.Dirty().removedCount, 2);
    EXPECT_EQ(mesh.Dirty().facesChanged, 1);
}

// A polygon along grid lines cuts no face: every piece is a whole face,
// and only the faces inside go.
TEST(BigMeshCut, PiecesIdenticalToTheirFacesLeaveThemAlone)
{
    eBigMesh mesh(20);
    xTest::MakeTexturedGround(mesh);
    const int faces = mesh.FaceCount();
    const xGeometry::ePolygon2 square(Vec2(10, 10), Vec2(20, 10), Vec2(20, 20), Vec2(10, 20));
    xRender::xMesh::eSlicer slicer;
    std::vector<int> inside;
    xBigMesh::PrepareCut(mesh, slicer, inside, square);
    slicer.Process(square, xRender::xMesh::eSlicer::OUTSIDE);
    ASSERT_TRUE(slicer.Valid());
    xBigMesh::ApplyCut(mesh, slicer, inside);
    EXPECT_EQ(mesh.FaceCount(), faces);
    EXPECT_EQ(mesh.VertexCount(), 20);
    for (int f = 0; f < faces; ++f)
        EXPECT_EQ(Deleted(mesh, f), f == 10 || f == 11) << f;
}

// Faces that turn clockwise seen from above are cut the same, and their
// pieces turn clockwise too.
TEST(BigMeshCut, ClockwiseFacesAreCutAndKeepTheirWinding)
{
    eBigMesh mesh(20);
    xTest::MakeTexturedGround(mesh);
    for (size_t f = 0; f < mesh.Indices().size(); f += 3)
        std::swap(mesh.Indices()[f + 1], mesh.Indices()[f + 2]);
    const int faces = mesh.FaceCount();
    xRender::xMesh::eSlicer slicer;
    std::vector<int> inside;
    xBigMesh::PrepareCut(mesh, slicer, inside, hole);
    slicer.Process(hole, xRender::xMesh::eSlicer::OUTSIDE);
    ASSERT_TRUE(slicer.Valid());
    xBigMesh::ApplyCut(mesh, slicer, inside);
    ASSERT_GT(mesh.FaceCount(), faces);
    float area = 0;
    Vec3 a, b, c;
    for (int f = faces; f < mesh.FaceCount(); ++f) {
        mesh.Triangle(f, a, b, c);
        area += AreaXY(a, b, c);
        EXPECT_LT((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y), 0) << f;
    }
    EXPECT_NEAR(area, 64, 1e-3f);
}

}  // namespace
