// Polyhedra load and answer alike whatever their size, with the slivers a
// mesh exporter leaves, and data wound the wrong way round is refused
// before anything is tried on it.
#include <gtest/gtest.h>

#include <string>

#include "cube_data.h"
#include "io/buffer_stream.h"
#include "loombase/randomizer.h"
#include "support/throwing_handler.h"
#include "traceable/box.h"
#include "traceable/polyhedron.h"

namespace {

using namespace xTraceable;
using xTest::ePolyData;

using xTest::eLoadable;

Vec3 Scaled(Vec3 v, float k)
{
    v *= k;
    return v;
}

// The cube of cube_data.h with one more triangle: corner 7, the point
// between corners 7 and 1 (moved by lift along Z), corner 1, side "front".
ePolyData CubeWithSliver(float lift)
{
    ePolyData d;
    d.Word(0).Tag("VERT").Word(9);
    for (int k = 0; k < 8; ++k)
        d.Float(float(k & 1)).Float(float((k >> 1) & 1)).Float(float((k >> 2) & 1));
    d.Float(1).Float(0.5f).Float(0.5f + lift);
    std::vector<uint16_t> t = xTest::WoundTriangles();
    t.insert(t.end(), {7, 8, 1});
    d.Tag("INDX").Word(uint32_t(t.size()));
    for (uint16_t i : t)
        d.Half(i);
    d.Tag("SIDE").Word(13);
    for (int k = 0; k < 12; ++k)
        d.bytes.push_back(uint8_t(1 + k / 2));
    d.bytes.push_back(1);
    return d;
}

// The loaded cube placed where its data had it answers rays and points as
// the box of the same size does.
void ExpectLikeTheBox(const ePolyhedron& hull, float size, const std::string& what)
{
    Matrix34 m = Matrix34::ID;
    m.Position() = hull.Offset();
    const eTransform cubeAt(m);
    Matrix34 c = Matrix34::ID;
    c.Position() = Vec3(0.5f * size, 0.5f * size, 0.5f * size);
    const eTransform boxAt(c);
    const eBox box(Vec3(size, size, size));
    struct eRay {
        Vec3 start, direction;
    };
    // At unit size; t does not change with the scale.
    const eRay rays[] = {
        {Vec3(-2, 0.3f, 0.6f), Vec3(1, 0, 0)},   {Vec3(2, 0.7f, 0.35f), Vec3(-1, 0, 0)},
        {Vec3(0.4f, 0.5f, 4), Vec3(0, 0, -2)},   {Vec3(0.5f, 0.4f, 0.5f), Vec3(0, 1, 0)},
        {Vec3(-1, -1, -1), Vec3(1, 1.1f, 1.2f)}, {Vec3(3, 3, 3), Vec3(1, 0, 0)},
    };
    for (const eRay& r : rays) {
        eIntersectionLine a{}, b{};
        const Vec3 start = Scaled(r.start, size), direction = Scaled(r.direction, size);
        const eIntersection ra = hull.Intersecting(cubeAt, start, direction, a);
        ASSERT_EQ(ra, box.Intersecting(boxAt, start, direction, b)) << what;
        if (ra == INTERSECTION_NONE)
            continue;
        EXPECT_NEAR(a.tIn, b.tIn, 1e-3f) << what;
        EXPECT_NEAR(a.tOut, b.tOut, 1e-3f) << what;
        EXPECT_EQ(a.sideOut, b.sideOut) << what;
    }
    const Vec3 points[] = {Vec3(0.5f, 0.5f, 0.9f), Vec3(0.9f, 0.6f, 0.5f), Vec3(0.99f, 0.5f, 0.5f),
                           Vec3(2, 0.5f, 0.5f)};
    for (const Vec3& p : points) {
        eIntersectionPoint a, b;
        EXPECT_EQ(hull.Intersecting(cubeAt, Scaled(p, size), a), box.Intersecting(boxAt, Scaled(p, size), b))
            << what;
        // The box's depth is 0 within 1e-5 of its surface.
        EXPECT_NEAR(a.depth, b.depth, 1e-4f * size + 1e-5f) << what;
    }
}

TEST(TraceablePolyhedronScale, CubesOfEverySize)
{
    xTest::eThrowingHandlerGuard guard;
    for (const float size : {1.0f, 0.01f, 0.001f, 100.0f}) {
        const std::string what = "side " + std::to_string(size);
        eLoadable hull;
        hull.LoadBytes(xTest::Cube(-1, size));
        EXPECT_NEAR(hull.volume, size * size * size, 1e-4f * size * size * size) << what;
        ExpectLikeTheBox(hull, size, what);
    }
}

TEST(TraceablePolyhedronScale, SliversAreLeftOut)
{
    xTest::eThrowingHandlerGuard guard;
    // On the diagonal of the front face, and a rounding's width off it.
    for (const float lift : {0.0f, 1e-7f}) {
        const std::string what = "sliver lifted by " + std::to_string(lift);
        eLoadable hull;
        hull.LoadBytes(CubeWithSliver(lift));
        EXPECT_NEAR(hull.volume, 1, 1e-4f) << what;
        // The sliver bounds nothing: it is drawn, but left out of the faces.
        EXPECT_EQ(hull.Indices().size(), 39u) << what;
        EXPECT_EQ(hull.Faces().size(), 12u) << what;
        ExpectLikeTheBox(hull, 1, what);
    }
}

TEST(TraceablePolyhedronScale, OutwardWindingIsRefusedAtOnce)
{
    const xRnd::eRandomizer saved = *xRnd::randomizer;
    eLoadable hull;
    EXPECT_EQ(xTest::ErrorTextOf([&] { hull.LoadBytes(xTest::Cube(-2)); }).substr(0, 38),
              "Non-convex polyhedron (polyhedron, 531");
    // Refused from its winding: no random candidate was drawn inside it.
    EXPECT_EQ(xRnd::randomizer->count, saved.count);
    *xRnd::randomizer = saved;
}

}  // namespace
