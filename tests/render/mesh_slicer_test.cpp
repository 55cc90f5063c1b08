#include <gtest/gtest.h>

#include <vector>

#include "render/mesh/mesh_slicer.h"

namespace {

using xRender::xMesh::eSlicer;

const xGeometry::ePolygon2 kSquare(Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10));

struct eSliceCase {
    const char* what;
    std::vector<eSlicer::eTriangle> triangles;
    int operation;
    int faces;
    int vertices;
};

// Triangles wind clockwise, as the slicer expects of its sources.
TEST(eSlicer, KeepsThePiecesOnTheAskedSide)
{
    const eSlicer::eTriangle inside{Vec2(1, 1), Vec2(1, 2), Vec2(2, 1), 7};
    // Crossed by the edge x = 10: cut into the corner beyond it and two
    // pieces inside, along the shorter diagonal.
    const eSlicer::eTriangle crossed{Vec2(8, 1), Vec2(8, 3), Vec2(12, 1), 3};
    const eSliceCase cases[] = {
        {"inside, kept inside", {inside}, eSlicer::INSIDE, 1, 3},
        {"inside, kept outside", {inside}, eSlicer::OUTSIDE, 0, 0},
        {"inside, all kept", {inside}, 2, 1, 3},
        {"crossed, all kept", {crossed}, 2, 3, 5},
        {"crossed, kept inside", {crossed}, eSlicer::INSIDE, 2, 4},
        {"crossed, kept outside", {crossed}, eSlicer::OUTSIDE, 1, 3},
        {"corners within 1e-5 merge", {inside, {Vec2(1.000001f, 1.000001f), Vec2(1, 2), Vec2(2, 2), 7}}, 2, 2, 4},
        {"a piece whose corners merge is dropped", {{Vec2(3, 3), Vec2(3.000001f, 3), Vec2(3, 4), 1}}, 2, 0, 2},
    };
    for (const eSliceCase& c : cases) {
        eSlicer slicer;
        for (const eSlicer::eTriangle& t : c.triangles)
            slicer.AddTriangle(t.a, t.b, t.c, t.id);
        slicer.Process(kSquare, c.operation);
        EXPECT_EQ(slicer.FaceCount(), c.faces) << c.what;
        EXPECT_EQ(slicer.VertexCount(), c.vertices) << c.what;
        EXPECT_EQ(slicer.IndexCount(), 3 * c.faces) << c.what;
        EXPECT_EQ(slicer.Valid(), c.faces > 0) << c.what;
        for (const eSlicer::eFace& f : slicer.Faces())
            EXPECT_EQ(f.id, c.triangles.front().id) << c.what;
    }
}

TEST(eSlicer, CutPiecesAndClear)
{
    eSlicer slicer;
    slicer.AddTriangle(Vec2(8, 1), Vec2(8, 3), Vec2(12, 1), 3);
    slicer.Process(kSquare, eSlicer::OUTSIDE);
    ASSERT_EQ(slicer.FaceCount(), 1);
    const auto& v = slicer.Vertices();
    const eSlicer::eFace& f = slicer.Faces()[0];
    EXPECT_NEAR(v[f.index[0]].x, 10, 1e-4);  // P on the sloped edge
    EXPECT_NEAR(v[f.index[0]].y, 2, 1e-4);
    EXPECT_EQ(v[f.index[1]].x, 12);
    EXPECT_NEAR(v[f.index[2]].y, 1, 1e-4);
    slicer.Clear();
    EXPECT_EQ(slicer.VertexCount(), 0);
    slicer.Process(kSquare, 2);
    EXPECT_FALSE(slicer.Valid());
}

// More vertices than 16-bit indices reach make the result unusable.
TEST(eSlicer, NotValidPastSixteenBitIndices)
{
    eSlicer slicer;
    for (int i = 0; i < 21846; ++i) {
        const float x = 20.0f + float(i % 200), y = float(i / 200);
        slicer.AddTriangle(Vec2(x, y), Vec2(x, y + 0.5f), Vec2(x + 0.5f, y), i);
    }
    slicer.Process(kSquare, 2);
    EXPECT_EQ(slicer.VertexCount(), 65538);
    EXPECT_FALSE(slicer.Valid());
}

}  // namespace
