#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "geometry/geosphere.h"
#include "geometry/trajectory.h"

namespace {

using namespace xGeometry;

// Opens the grid look-up to the tests.
struct eOpenGeoSphere : eGeoSphere {
    using eGeoSphere::IcosaFindVertIndex;
    using eGeoSphere::SphericalInterpolate;
};

float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

TEST(GeoSphere, CountsUnitVerticesAndClosedOutwardSurface)
{
    for (int n : {1, 2, 3, 5}) {
        const eGeoSphere sphere(n);
        ASSERT_EQ(sphere.vertices.size(), size_t(10 * n * n + 2)) << n;
        ASSERT_EQ(sphere.indices.size(), size_t(3 * 20 * n * n)) << n;
        for (const Vec3& v : sphere.vertices)
            EXPECT_NEAR(v.Norm(), 1, 1e-5f) << n;
        // Every edge is met once in each direction, and every triangle faces
        // away from the centre: a closed surface wound one way.
        std::map<std::pair<int, int>, int> edges;
        for (size_t i = 0; i < sphere.indices.size(); i += 3) {
            const int t[3] = {sphere.indices[i], sphere.indices[i + 1], sphere.indices[i + 2]};
            for (int c = 0; c < 3; ++c) {
                ASSERT_GE(t[c], 0);
                ASSERT_LT(t[c], int(sphere.vertices.size()));
                ++edges[{t[c], t[(c + 1) % 3]}];
            }
            const Vec3& a = sphere.vertices[t[0]];
            Vec3 normal;
            normal.SetCross(sphere.vertices[t[1]] - a, sphere.vertices[t[2]] - a);
            EXPECT_GT(Dot(normal, a), 0) << n << " triangle " << i / 3;
        }
        for (const auto& [edge, count] : edges) {
            EXPECT_EQ(count, 1) << n;
            EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << n;
        }
    }
}

TEST(GeoSphere, IcosahedronAndGridIndices)
{
    const eGeoSphere ico(1);
    EXPECT_EQ(ico.vertices[0], Vec3(0, 0, 1));
    EXPECT_EQ(ico.vertices[11], Vec3(0, 0, -1));
    EXPECT_NEAR(ico.vertices[1].x, 2 * std::sqrt(0.2f), 1e-6f);
    EXPECT_EQ(ico.indices[0], 0);
    EXPECT_EQ(ico.indices[1], 1);
    EXPECT_EQ(ico.indices[2], 2);

    struct eCase {
        int n, face, row, column, index;
    } cases[] = {
        {4, 0, 0, 0, 0},    {4, 0, 4, 0, 1},   {4, 0, 4, 4, 2},
        {4, 0, 1, 0, 12},   // first point of edge 0–1
        {4, 0, 3, 3, 17},   // third point of edge 0–2
        {4, 10, 1, 0, 62},  // edge 2–6 is stored from 2: one step from 6 is its last point
        {4, 0, 4, 1, 27},   // base edge 1–2 from its first vertex
        {4, 0, 2, 1, 102},  // the first inner point
        {4, 3, 3, 1, 112},  {4, 3, 3, 2, 113},
    };
    for (const eCase& c : cases)
        EXPECT_EQ(eOpenGeoSphere::IcosaFindVertIndex(c.n, c.face, c.row, c.column), c.index)
            << c.face << " " << c.row << " " << c.column;
}

TEST(GeoSphere, SphericalInterpolation)
{
    std::vector<Vec3> v{Vec3::I, Vec3::J};
    eOpenGeoSphere::SphericalInterpolate(v, 0, 1, 2);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_TRUE(v[2].IsEqual(Vec3(std::sqrt(0.5f), std::sqrt(0.5f), 0), 1e-6f));
    eOpenGeoSphere::SphericalInterpolate(v, 0, 1, 1);  // fewer than two parts: nothing
    EXPECT_EQ(v.size(), 3u);
    // Equal ends have no great circle: the points stay put, never NaN.
    eOpenGeoSphere::SphericalInterpolate(v, 0, 0, 3);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_TRUE(v[3].IsEqual(Vec3::I, 1e-6f));
    EXPECT_TRUE(v[4].IsEqual(Vec3::I, 1e-6f));
}

TEST(Trajectory, Solutions)
{
    struct eCase {
        float speed;
        Vec3 to;
        float gravity;
        int count;
    } cases[] = {
        {10, Vec3(0, 0, 10), -10, 0},  // straight up, beyond the reach of the speed
        {10, Vec3(5, 0, 0), -10, 2},
        {10, Vec3(10, 0, 0), -10, 2},  // the maximum range: two equal paths
        {10, Vec3(11, 0, 0), -10, 0},
        {10, Vec3(3, 4, -2), -9.81f, 2},
        {10, Vec3(0, 0, 3), 0, 0},     // no gravity
        {0, Vec3(0, 0, -3), -10, 0},   // no speed
    };
    const Vec3 from(1, 2, 3);
    for (const eCase& c : cases) {
        eParabolicTrajectory shot;
        ASSERT_EQ(shot.Eval(c.speed, from, from + c.to, c.gravity), c.count) << c.to.x << " g " << c.gravity;
        for (int i = 0; i < c.count; ++i) {
            const eParabolicTrajectory::eSolution& s = shot.solutions[i];
            EXPECT_NEAR(s.direction.Norm(), 1, 1e-5f);
            // The flight lands on the target.
            Vec3 landing = from;
            landing.DisplaceU(s.direction, float(c.speed * s.time));
            landing.z += float(c.gravity * s.time * s.time / 2);
            EXPECT_TRUE(landing.IsEqual(from + c.to, 1e-3f)) << c.to.x << " solution " << i;
        }
        if (c.count == 2) {
            EXPECT_LE(shot.solutions[0].time, shot.solutions[1].time);
        }
    }
    eParabolicTrajectory edge;
    ASSERT_EQ(edge.Eval(10, Vec3::ZERO, Vec3(10, 0, 0), -10), 2);
    EXPECT_DOUBLE_EQ(edge.solutions[0].time, std::sqrt(2.0));
    EXPECT_EQ(edge.solutions[0].time, edge.solutions[1].time);
    EXPECT_TRUE(edge.solutions[0].direction.IsEqual(Vec3(std::sqrt(0.5f), 0, std::sqrt(0.5f)), 1e-6f));
}

}  // namespace
