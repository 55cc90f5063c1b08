/*
 * Checks what shapes produce for drawing: the number, place and colour of their lines, and the
 * points of their outlines. Most tests let a shape rasterize into a recorder and compare the
 * recorded lines with points worked out from the same placement. That placement both turns and
 * moves, so a result left in local space does not pass. The setting "v_volumeSides" is state
 * shared by the whole program; a scope object switches it around the draws that need it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "base/set.h"
#include "cube_data.h"
#include "io/buffer_stream.h"
#include "support/recording_rasterizer.h"
#include "support/throwing_handler.h"
#include "traceable/box.h"
#include "traceable/cylinder.h"
#include "traceable/polyhedron.h"
#include "traceable/sphere.h"

namespace {

using namespace xTraceable;

constexpr eRGBAColor kColour(10, 20, 30, 255);

// A placement that turns and moves, so that local and world differ.
Matrix34 Turned()
{
    Matrix34 m;
    // The axis is divided by its length, √14, to give the rotation a unit vector.
    m.SetAxisAngle(Vec3(1, 2, 3) / Vec3(1, 2, 3).Norm(), 0.7f);
    m.Position() = Vec3(4, -5, 6);
    return m;
}

Vec3 Placed(const Matrix34& m, const Vec3& local) { return Vec3().SetXform(m, local); }

// A polyhedron that loads from bytes.
struct eLoadable : ePolyhedron {
    explicit eLoadable(const xTest::ePolyData& data)
    {
        xIo::eBufferStream stream(data.bytes.data(), data.bytes.size());
        ePolyhedron::Load(stream);
    }
};

// Sets "v_volumeSides" for the scope and clears it afterwards.
struct eVolumeSides {
    explicit eVolumeSides(bool on) : set(static_cast<xSet::eSet<bool>*>(xSet::Search("v_volumeSides", &typeid(bool))))
    {
        *set = on;
    }
    // The end of a scope stores false, not the value found at its start, so scopes must not be
    // nested: the inner one would switch the setting off for the outer.
    ~eVolumeSides() { *set = false; }
    xSet::eSet<bool>* set;
};

TEST(TraceableDrawing, LineCountsOfEveryShape)
{
    xTest::eThrowingHandlerGuard guard;
    const eLoadable cube(xTest::Cube());
    struct eCase {
        const char* what;
        std::shared_ptr<const eObject> shape;
        size_t lines;
    };
    // The sphere counts are three lines per triangle: 20 triangles give 60 and 80 give 240. The
    // cylinder has 10 uprights and two rims of 10 edges, 30 in all.
    const eCase cases[] = {
        {"small sphere: the icosahedron", std::make_shared<eSphere>(0.5f), 60},
        {"sphere: the frequency-2 sphere", std::make_shared<eSphere>(2.0f), 240},
        {"box", std::make_shared<eBox>(Vec3(1, 2, 3)), 12},
        {"cylinder", std::make_shared<eCylinder>(1.0f, 2.0f), 30},
        {"cube polyhedron: 3 per triangle", std::make_shared<eLoadable>(cube), 36},
        {"empty polyhedron", std::make_shared<ePolyhedron>(), 0},
    };
    // Drawing the sides apart may move and recolour lines but must not change their number, so
    // both rounds share one table.
    for (const bool apart : {false, true}) {
        const eVolumeSides sides(apart);
        for (const eCase& c : cases) {
            xTest::eRecordingRasterizer recorder;
            c.shape->Rasterize(&recorder, eTransform(Turned()), kColour);
            EXPECT_EQ(recorder.lines.size(), c.lines) << c.what << (apart ? ", sides apart" : "");
            // With the sides apart a polyhedron uses its side colours, so the given colour is
            // expected only in the first round.
            if (!apart) {
                for (const auto& line : recorder.lines)
                    EXPECT_EQ(line.colour, kColour) << c.what;
            }
        }
    }
}

TEST(TraceableDrawing, BoxAndSphereArePlacedByTheWorldMatrix)
{
    const eTransform at(Turned());
    xTest::eRecordingRasterizer box;
    eBox(Vec3(2, 4, 6)).Rasterize(&box, at, kColour);
    // A fatal check, because the lines below index into the list.
    ASSERT_EQ(box.lines.size(), 12u);
    // The first edge runs from (−x, −y, −z) to (−x, −y, +z) of the half sizes.
    EXPECT_TRUE(box.lines[0].a.IsEqual(Placed(at.world, Vec3(-1, -2, -3)), 1e-5f));
    EXPECT_TRUE(box.lines[0].b.IsEqual(Placed(at.world, Vec3(-1, -2, 3)), 1e-5f));

    xTest::eRecordingRasterizer sphere;
    eSphere(3).Rasterize(&sphere, at, kColour);
    for (const auto& line : sphere.lines) {
        // The placement turns without scaling, so both ends of a line stay one radius, 3, from its
        // position.
        EXPECT_NEAR((line.a - at.world.Position()).Norm(), 3, 1e-4);
        EXPECT_NEAR((line.b - at.world.Position()).Norm(), 3, 1e-4);
    }
}

TEST(TraceableDrawing, SphereOutlineIsTheScaledGeodesicSphere)
{
    struct eCase {
        float radius;
        float scale;  // of the placement's axes, on top of the radius
        size_t points;
    };
    // Radius 0.5 still gets the 12 points of the icosahedron, while 0.51 gets the 42 of the finer
    // sphere. The last case scales the axes by 2, so its points must lie at 0.25 × 2 = 0.5 from
    // the position.
    const eCase cases[] = {{0.5f, 1, 12}, {0.51f, 1, 42}, {2, 1, 42}, {0.25f, 2, 12}};
    for (const eCase& c : cases) {
        Matrix34 m = Turned();
        m.AxisX().Scale(c.scale);
        m.AxisY().Scale(c.scale);
        m.AxisZ().Scale(c.scale);
        // Appended, never cleared.
        std::vector<Vec3> out(1, Vec3(ZERO_VALUE));
        eSphere(c.radius).GetBoundaryPoints(eTransform(m), out);
        ASSERT_EQ(out.size(), c.points + 1) << c.radius;
        // Index 0 is the point put in beforehand; the shape's own points start at 1.
        for (size_t i = 1; i < out.size(); ++i)
            EXPECT_NEAR((out[i] - m.Position()).Norm(), c.radius * c.scale, 1e-5) << c.radius;
        // The first vertex of the geodesic sphere is its local +Z pole.
        EXPECT_TRUE(out[1].IsEqual(m.Position() + Vec3().SetScale(m.AxisZ(), c.radius), 1e-5f)) << c.radius;
    }
}

TEST(TraceableDrawing, CylinderJoinsItsRimPairs)
{
    const eCylinder post(2, 4);
    const eTransform at(Turned());
    std::vector<Vec3> p;
    // The outline serves as the reference for the drawn lines. Its 20 points are 10 pairs: an even
    // index lies on one rim and the next odd index opposite it on the other.
    post.GetBoundaryPoints(at, p);
    ASSERT_EQ(p.size(), 20u);
    xTest::eRecordingRasterizer recorder;
    post.Rasterize(&recorder, at, kColour);
    ASSERT_EQ(recorder.lines.size(), 30u);
    // Expected ends as indices into the outline: the first upright, each
    // following pair's upright and rim edges back, the ring closed.
    std::vector<std::pair<int, int>> expected = {{0, 1}};
    // For i = 2 this expects 2–3 as the upright, then 2–0 and 3–1 as rim edges. Nine rounds give
    // 27 lines; with the first upright and the two closing edges that makes 30. The order matters,
    // since lines are compared by position in the list.
    for (int i = 2; i < 20; i += 2) {
        expected.push_back({i, i + 1});
        expected.push_back({i, i - 2});
        expected.push_back({i + 1, i - 1});
    }
    expected.push_back({18, 0});
    expected.push_back({19, 1});
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(recorder.lines[k].a, p[size_t(expected[k].first)]) << k;
        EXPECT_EQ(recorder.lines[k].b, p[size_t(expected[k].second)]) << k;
    }
    // Uprights are the height long.
    EXPECT_NEAR((recorder.lines[0].b - recorder.lines[0].a).Norm(), 4, 1e-4);
}

TEST(TraceableDrawing, PolyhedronSidesApartInTheirColours)
{
    xTest::eThrowingHandlerGuard guard;
    // Triangle 0 gets the side byte 0, which names no side.
    xTest::ePolyData data = xTest::Cube();
    // The side block comes last in the data with one byte per triangle, 12 in all, so this is the
    // byte of triangle 0.
    data.bytes[data.bytes.size() - 12] = 0;
    const eLoadable hull(data);
    ASSERT_EQ(hull.Sides()[0], PLANE_NONE);
    const eTransform at(Turned());

    xTest::eRecordingRasterizer plain;
    hull.Rasterize(&plain, at, kColour);
    xTest::eRecordingRasterizer apart;
    {
        // The inner block limits the setting to this one draw; the plain lines were recorded
        // before it.
        const eVolumeSides sides(true);
        hull.Rasterize(&apart, at, kColour);
    }
    ASSERT_EQ(plain.lines.size(), 36u);
    ASSERT_EQ(apart.lines.size(), 36u);
    // The first line of a triangle runs from its first corner to its second.
    const std::vector<int>& index = hull.Indices();
    // Each triangle has three lines and three indices, so entry 3 begins triangle 1 in both lists.
    EXPECT_EQ(plain.lines[3].a, Placed(at.world, hull.Vertices()[size_t(index[3])]));
    EXPECT_EQ(plain.lines[3].b, Placed(at.world, hull.Vertices()[size_t(index[4])]));

    struct eCase {
        int triangle;
        eRGBAColor colour;
        Vec3 localMove;
    };
    const Vec3 none(ZERO_VALUE);
    // The cube gives two triangles to each side, in side order, so triangle t has side t / 2 + 1:
    // triangle 5 has side 3, left, and triangle 9 has side 5, back. Each side is expected 0.05 out
    // along its own local axis.
    const eCase cases[] = {
        {0, kColour, none},                        // no side: as given, in place
        {1, xColors::BLUE, Vec3(0.05f, 0, 0)},     // front
        {2, xColors::MAGENTA, Vec3(0, 0, 0.05f)},  // top
        {5, xColors::GREEN, Vec3(0, 0.05f, 0)},    // left
        {6, xColors::CYAN, Vec3(0, -0.05f, 0)},    // right
        {9, xColors::RED, Vec3(-0.05f, 0, 0)},     // back
        {11, xColors::YELLOW, Vec3(0, 0, -0.05f)}, // bottom
    };
    for (const eCase& c : cases) {
        // Subtracting the position cancels the translation and leaves the move merely turned into
        // world space. For triangle 0 it comes out as zero.
        const Vec3 move = Placed(at.world, c.localMove) - at.world.Position();
        for (int k = 0; k < 3; ++k) {
            const size_t line = size_t(3 * c.triangle + k);
            EXPECT_EQ(apart.lines[line].colour, c.colour) << c.triangle;
            EXPECT_TRUE(apart.lines[line].a.IsEqual(plain.lines[line].a + move, 1e-5f)) << c.triangle;
            EXPECT_TRUE(apart.lines[line].b.IsEqual(plain.lines[line].b + move, 1e-5f)) << c.triangle;
        }
    }
}

}  // namespace
