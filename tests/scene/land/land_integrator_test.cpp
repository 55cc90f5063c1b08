/*
 * Feeds points to the height integrator and checks the plane z = A·x + B·y + C that it fits to
 * them. Integrate gathers the points, EvaluatePlane solves for the plane and reports whether they
 * determine one, and after a success A, B, C, GetHeight and GetNormal describe it. Reset empties
 * the object again, the plane included.
 */
#include "scene/land/land_integrator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using xScene::xLand::eHeightIntegrator;

TEST(LandIntegrator, PointsOnAPlaneGiveThePlane)
{
    // z = 2x − y + 3 over points that are not on one line.
    eHeightIntegrator fit;
    const float xy[][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 3}, {-1, 2}, {3, -2}};
    for (const auto& p : xy)
        fit.Integrate(Vec3(p[0], p[1], 2 * p[0] - p[1] + 3));
    EXPECT_EQ(fit.Count(), 6);
    ASSERT_TRUE(fit.EvaluatePlane());
    EXPECT_NEAR(fit.A(), 2.0f, 1e-4f);
    EXPECT_NEAR(fit.B(), -1.0f, 1e-4f);
    EXPECT_NEAR(fit.C(), 3.0f, 1e-4f);
    float height = 0;
    // 2 · 1 - 1 + 3 = 4. The normal below is (-A, -B, 1) scaled to length 1, here (-2, 1, 1) /
    // sqrt(6).
    fit.GetHeight(&height, Vec2(1, 1));
    EXPECT_NEAR(height, 4.0f, 1e-4f);
    Vec3 n;
    fit.GetNormal(&n);
    const float l = std::sqrt(6.0f);
    EXPECT_NEAR(n.x, -2.0f / l, 1e-5f);
    EXPECT_NEAR(n.y, 1.0f / l, 1e-5f);
    EXPECT_NEAR(n.z, 1.0f / l, 1e-5f);
}

TEST(LandIntegrator, NoisyPointsGiveTheLeastSquaresPlane)
{
    // Pairs of points ±0.5 about z = 0.5x + 0.25y − 1: the fit is the middle.
    eHeightIntegrator fit;
    // There are 25 places with two points each; the errors of -0.5 and 0.5 cancel at each place,
    // so they pull the plane neither way.
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y)
            for (const float e : {-0.5f, 0.5f})
                fit.Integrate(Vec3(float(x), float(y), 0.5f * float(x) + 0.25f * float(y) - 1 + e));
    ASSERT_TRUE(fit.EvaluatePlane());
    EXPECT_NEAR(fit.A(), 0.5f, 1e-5f);
    EXPECT_NEAR(fit.B(), 0.25f, 1e-5f);
    EXPECT_NEAR(fit.C(), -1.0f, 1e-5f);
}

TEST(LandIntegrator, ConstantHeightGivesAFlatPlane)
{
    eHeightIntegrator fit;
    for (const Vec2 p : {Vec2(0, 0), Vec2(4, 0), Vec2(0, 4), Vec2(4, 4)})
        fit.Integrate(Vec3(p.x, p.y, 7.5f));
    ASSERT_TRUE(fit.EvaluatePlane());
    EXPECT_NEAR(fit.A(), 0.0f, 1e-5f);
    EXPECT_NEAR(fit.B(), 0.0f, 1e-5f);
    EXPECT_NEAR(fit.C(), 7.5f, 1e-5f);
    Vec3 n;
    fit.GetNormal(&n);
    EXPECT_NEAR(n.z, 1.0f, 1e-6f);
}

TEST(LandIntegrator, PointsThatDetermineNoPlaneFailAndLeaveThePlane)
{
    const struct {
        const char* what;
        std::vector<Vec3> points;
    } cases[] = {
        {"none", {}},
        {"one", {Vec3(1, 2, 3)}},
        {"two", {Vec3(1, 2, 3), Vec3(4, 0, 1)}},
        {"on a line", {Vec3(0, 0, 1), Vec3(1, 1, 5), Vec3(2, 2, -3), Vec3(-3, -3, 0)}},
        {"on a line along x", {Vec3(0, 5, 1), Vec3(1, 5, 5), Vec3(7, 5, -3)}},
        {"one place many times", {Vec3(2, 2, 0), Vec3(2, 2, 1), Vec3(2, 2, 2)}},
        // |D| far below 0.00001: three points a thousandth apart.
        {"nearly one place", {Vec3(0, 0, 0), Vec3(0.001f, 0, 0), Vec3(0, 0.001f, 0)}},
    };
    for (const auto& k : cases) {
        // A new integrator for each case, so that A, B and C show the initial zeros a failed
        // evaluation has to leave in place.
        eHeightIntegrator fit;
        for (const Vec3& p : k.points)
            fit.Integrate(p);
        EXPECT_FALSE(fit.EvaluatePlane()) << k.what;
        EXPECT_EQ(fit.A(), 0.0f) << k.what;
        EXPECT_EQ(fit.B(), 0.0f) << k.what;
        EXPECT_EQ(fit.C(), 0.0f) << k.what;
    }
    // Points a tenth apart determine a plane.
    eHeightIntegrator small;
    // For three points the determinant of the normal equations is the square of twice their
    // triangle's area. Here that is 0.01 squared, 0.0001, above the limit of 0.00001; a thousandth
    // apart it is only 1e-12.
    for (const Vec3& p : {Vec3(0, 0, 0), Vec3(0.1f, 0, 0.1f), Vec3(0, 0.1f, 0)})
        small.Integrate(p);
    ASSERT_TRUE(small.EvaluatePlane());
    EXPECT_NEAR(small.A(), 1.0f, 1e-3f);
}

TEST(LandIntegrator, ResetClearsThePlaneToo)
{
    eHeightIntegrator fit;
    for (const Vec2 p : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)})
        fit.Integrate(Vec3(p.x, p.y, 3 * p.x));
    ASSERT_TRUE(fit.EvaluatePlane());
    fit.Reset();
    EXPECT_EQ(fit.Count(), 0);
    EXPECT_EQ(fit.A(), 0.0f);
    EXPECT_EQ(fit.C(), 0.0f);
    Vec3 n;
    // With A back from 3 to 0 the normal points straight up; a plane kept from before the reset
    // would make it lean.
    fit.GetNormal(&n);
    EXPECT_EQ(n.x, 0.0f);
    EXPECT_EQ(n.y, 0.0f);
    EXPECT_EQ(n.z, 1.0f);
}

}  // namespace
