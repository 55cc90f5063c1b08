#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/draw/triangle_interpolator.h"
#include "render/material/render_flags.h"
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
    for (const int vertices : {65536, 65537}) {
        eSlicer slicer;
        // Disjoint triangles, and a last one sharing corners with the first
        // to reach the count.
        const int whole = vertices / 3;
        for (int i = 0; i < whole; ++i) {
            const float x = 20.0f + float(i % 200), y = float(i / 200);
            slicer.AddTriangle(Vec2(x, y), Vec2(x, y + 0.5f), Vec2(x + 0.5f, y), i);
        }
        const int extra = vertices - 3 * whole;  // new corners of the last one
        slicer.AddTriangle(Vec2(20, 0), extra >= 2 ? Vec2(19, 0.5f) : Vec2(20, 0.5f), Vec2(19, 0), whole);
        slicer.Process(kSquare, 2);
        EXPECT_EQ(slicer.VertexCount(), vertices);
        EXPECT_EQ(slicer.Valid(), vertices <= 65536) << vertices;
    }
}

// The rest beside the cut-off corner is split along its shorter diagonal:
// here from the cut on the sloped edge to the far corner (8, 1).
TEST(eSlicer, SplitsAlongTheShorterDiagonal)
{
    eSlicer slicer;
    slicer.AddTriangle(Vec2(8, 1), Vec2(8, 3), Vec2(12, 1), 3);
    slicer.Process(kSquare, eSlicer::INSIDE);
    ASSERT_EQ(slicer.FaceCount(), 2);
    for (const eSlicer::eFace& f : slicer.Faces()) {
        int ends = 0;
        for (const uint16_t i : f.index) {
            const Vec2& v = slicer.Vertices()[i];
            ends += (std::fabs(v.x - 10) < 1e-4f && std::fabs(v.y - 2) < 1e-4f) || (v.x == 8 && v.y == 1);
        }
        EXPECT_EQ(ends, 2);
    }
}

// Exposes the cut by one segment.
class eCutter : public eSlicer {
public:
    using eSlicer::Slice;
};

// A segment that ends inside a triangle cuts it along its whole line, even
// one shorter than the 0.001 taken off each end.
TEST(eSlicer, ShortSegmentsStillCut)
{
    const xGeometry::ePolygon2 everything(Vec2(-100, -100), Vec2(100, -100), Vec2(100, 100), Vec2(-100, 100));
    for (const float length : {1.0f, 0.001f}) {
        eCutter cutter;
        cutter.AddTriangle(Vec2(0, 0), Vec2(0, 10), Vec2(10, 0), 0);
        cutter.Slice(Vec2(2, 2), Vec2(2 + length, 2));
        cutter.Process(everything, 2);
        EXPECT_EQ(cutter.FaceCount(), 3) << length;
        for (const Vec2& v : cutter.Vertices())
            EXPECT_TRUE(v.y == 0 || v.x + v.y == 10 || v.x == 0 || std::fabs(v.y - 2) < 1e-5f) << v.x << " " << v.y;
    }
}

TEST(TriangleInterpolator, InterpolatesOverTheProjectedTriangle)
{
    xRender::eTriangleInterpolator at(Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 1));
    EXPECT_TRUE(at.invertible);
    at.SetPoint(Vec2(0, 0.5f));
    EXPECT_NEAR(at.Interpolate(Vec3(0, 0, 1)), 0.5f, 1e-6);
    EXPECT_NEAR(at.point[2], 0.5f, 1e-6);  // on the plane z = y
}

// The pieces of a source face get its attributes where they lie on it; a
// face seen edge-on from above gives every piece its first corner's.
TEST(eSlicer, PiecesTakeTheirSourceFacesAttributes)
{
    using namespace xRender;
    struct eSource {
        const char* what;
        Vec3 corners[3];
        bool interpolated;
    };
    const eSource sources[] = {
        {"sloped", {Vec3(0, 0, 0), Vec3(0, 4, 4), Vec3(4, 0, 0)}, true},
        {"steep", {Vec3(0, 0, 0), Vec3(0, 4, 8000), Vec3(4, 0, 0)}, false},
    };
    const uint32_t format = VF_POSITION | VF_NORMAL | VF_COLOR1 | (1u << 4);
    struct eVertex {
        Vec3 position, normal;
        eRGBAColor color;
        Vec2 uv;
    };
    static_assert(sizeof(eVertex) == 36);
    const eRGBAColor colors[3] = {eRGBAColor(0, 0, 0, 255), eRGBAColor(200, 0, 0, 255), eRGBAColor(0, 100, 0, 255)};
    // Keeps x >= 1.
    const xGeometry::ePolygon2 right(Vec2(1, -10), Vec2(10, -10), Vec2(10, 10), Vec2(1, 10));
    for (const eSource& c : sources) {
        eVertex source[3];
        for (int k = 0; k < 3; ++k)
            source[k] = {c.corners[k], Vec3::K, colors[k], Vec2(c.corners[k].x / 4, c.corners[k].y / 4)};
        const uint16_t sourceIndices[3] = {0, 1, 2};
        eSlicer slicer;
        slicer.AddTriangle(Vec2(0, 0), Vec2(0, 4), Vec2(4, 0), 0);
        slicer.Process(right, eSlicer::INSIDE);
        ASSERT_TRUE(slicer.Valid()) << c.what;
        std::vector<eVertex> out(static_cast<size_t>(slicer.VertexCount()));
        std::vector<uint16_t> indices(static_cast<size_t>(slicer.IndexCount()));
        const xMesh::eVertexInfo layout(sizeof(eVertex), format);
        slicer.GetMesh({xMesh::eVertices(out.data(), int(out.size()), layout), indices.data(), format},
                       xMesh::eVertices(source, 3, layout), sourceIndices);
        EXPECT_EQ(indices[0], slicer.Faces()[0].index[0]) << c.what;
        for (size_t i = 0; i < out.size(); ++i) {
            const eVertex& v = out[i];
            const Vec2& at = slicer.Vertices()[i];
            if (!c.interpolated) {
                EXPECT_EQ(v.position, Vec3(0, 0, 0)) << c.what;
                EXPECT_EQ(v.color, xColors::WHITE) << c.what;
                EXPECT_EQ(v.uv.x, 0.0f) << c.what;
                continue;
            }
            EXPECT_NEAR(v.position.x, at.x, 1e-5) << c.what;
            EXPECT_NEAR(v.position.z, at.y, 1e-4) << c.what;  // the plane z = y
            EXPECT_NEAR(v.uv.x, at.x / 4, 1e-5) << c.what;
            EXPECT_NEAR(v.uv.y, at.y / 4, 1e-5) << c.what;
            EXPECT_NEAR(v.color.r, 50 * at.y, 1) << c.what;
            EXPECT_NEAR(v.color.g, 25 * at.x, 1) << c.what;
            EXPECT_EQ(v.color.a, 255) << c.what;
            EXPECT_NEAR(v.normal.z, 1, 1e-6) << c.what;
        }
    }
}

}  // namespace
