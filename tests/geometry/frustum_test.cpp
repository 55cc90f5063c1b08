#include <gtest/gtest.h>

#include <random>

#include "geometry/frustum.h"
#include "geometry/ray_isector.h"

namespace {

using namespace xGeometry;

// A left-handed perspective, row vectors: x and y scaled by the cotangent of
// half the field of view, depth mapped from [near, far] to [0, 1].
Matrix44 Perspective(float cotHalfFov, float zn, float zf)
{
    Matrix44 m{};
    m.e[0] = cotHalfFov;
    m.e[5] = cotHalfFov;
    m.e[10] = zf / (zf - zn);
    m.e[11] = 1;
    m.e[14] = -zn * zf / (zf - zn);
    return m;
}

// Width 2·halfWidth, height 2·halfWidth, depth [zn, zf] along +Z.
Matrix44 Parallel(float halfWidth, float zn, float zf)
{
    Matrix44 m(xMath::xMatrix::ID);
    m.e[0] = 1 / halfWidth;
    m.e[5] = 1 / halfWidth;
    m.e[10] = 1 / (zf - zn);
    m.e[14] = -zn / (zf - zn);
    return m;
}

struct eCamera {
    explicit eCamera(const Matrix44& projection) : projection(projection)
    {
        EXPECT_TRUE(inverse.SetInvert(projection));
    }
    Matrix44 projection;
    Matrix44 inverse;
};

TEST(Frustum, PerspectiveShape)
{
    eCamera camera(Perspective(1, 1, 100));
    eFrustum f(&camera.projection, &camera.inverse);
    EXPECT_NEAR(f.dmin, 1, 1e-3f);
    EXPECT_NEAR(f.dmax, 100, 0.1f);
    EXPECT_NEAR(f.rb, 1, 1e-4f);
    EXPECT_NEAR(f.ub, 1, 1e-4f);
    EXPECT_TRUE(f.eye.IsEqual(Vec3::ZERO, 1e-3f));
    EXPECT_TRUE(f.direction.IsEqual(Vec3::K, 1e-5f));
    EXPECT_TRUE(f.right.IsEqual(Vec3::I, 1e-5f));
    EXPECT_TRUE(f.up.IsEqual(Vec3::J, 1e-5f));
    EXPECT_FALSE(f.IsParallel());
    // Normals point out of the volume.
    EXPECT_TRUE(f.planes[eFrustum::eNear].normal.IsEqual(Vec3::_K, 1e-5f));
    EXPECT_TRUE(f.planes[eFrustum::eFar].normal.IsEqual(Vec3::K, 1e-5f));
    EXPECT_NEAR(f.planes[eFrustum::eNear].offset, 1, 1e-4f);
    EXPECT_NEAR(f.planes[eFrustum::eFar].offset, -100, 1e-2f);
}

TEST(Frustum, PointsAndSpheres)
{
    eCamera camera(Perspective(1, 1, 100));
    eFrustum f(&camera.projection, &camera.inverse);
    struct eCase {
        Vec3 p;
        bool inside;
    } points[] = {
        {Vec3(0, 0, 50), true},   {Vec3(0, 0, 1), true},       {Vec3(0, 0, 0.99f), false},
        {Vec3(0, 0, 99.9f), true}, {Vec3(0, 0, 100.1f), false}, {Vec3(49, 0, 50), true},
        {Vec3(51, 0, 50), false}, {Vec3(0, -49, 50), true},    {Vec3(0, -51, 50), false},
        {Vec3(-9, 9, 10), true},  {Vec3(0, 0, -50), false},
    };
    for (const eCase& c : points)
        EXPECT_EQ(Intersecting(f, c.p), c.inside) << c.p.x << " " << c.p.y << " " << c.p.z;

    struct eSphereCase {
        eSphere3 s;
        bool intersects, included;
    } spheres[] = {
        {{Vec3(0, 0, 50), 10}, true, true},
        {{Vec3(0, 0, 0), 0.5f}, false, false},   // wholly before the near plane
        {{Vec3(0, 0, 0), 1.5f}, true, false},    // crosses the near plane
        {{Vec3(0, 0, 99), 2}, true, false},      // crosses the far plane
        {{Vec3(60, 0, 50), 7.5f}, true, false},  // 7.07 outside the right plane
        {{Vec3(60, 0, 50), 7}, false, false},
        {{Vec3(0, 0, 0.5f), 0.5f}, true, false}, // touches the near plane from outside
    };
    for (const eSphereCase& c : spheres) {
        EXPECT_EQ(Intersecting(f, c.s), c.intersects) << c.s.center.z << " r " << c.s.radius;
        EXPECT_EQ(Including(f, c.s), c.included) << c.s.center.z << " r " << c.s.radius;
    }
}

TEST(Frustum, ReflectiveFromMirroredMatrix)
{
    Matrix44 mirror(xMath::xMatrix::ID);
    mirror.e[0] = -1;
    Matrix44 projection;
    projection.SetMultiply(mirror, Perspective(1, 1, 100));
    eCamera camera(projection);
    eFrustum f(&camera.projection, &camera.inverse);
    EXPECT_FALSE(Intersecting(f, Vec3(0, 0, 50)));  // the winding turned the normals inwards
    f.MakeReflective();
    for (const Vec3& p : {Vec3(0, 0, 50), Vec3(-30, 20, 40), Vec3(0, 0, 0.5f), Vec3(60, 0, 50)})
        EXPECT_EQ(Intersecting(f, p), p.z > 1 && p.x < p.z) << p.x;
}

// A random box is never rejected while one of its sample points lies in the
// frustum, and never accepted while it lies wholly outside one plane; some
// boxes that no single plane rejects are rejected by the other axes.
void CheckBoxesAgainstPoints(const eFrustum& f, float spread)
{
    int beyondPlanes = 0;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> position(-spread, spread), size(0.1f, spread / 4);
    int accepted = 0, rejected = 0;
    for (int n = 0; n < 4000; ++n) {
        const Vec3 lo(position(random), position(random), position(random) + spread);
        const eBox3 box{lo, lo + Vec3(size(random), size(random), size(random))};
        bool pointInside = false;
        for (int i = 0; i <= 4 && !pointInside; ++i)
            for (int j = 0; j <= 4 && !pointInside; ++j)
                for (int k = 0; k <= 4 && !pointInside; ++k)
                    pointInside = Intersecting(f, Vec3(box.min.x + (box.max.x - box.min.x) * i / 4,
                                                       box.min.y + (box.max.y - box.min.y) * j / 4,
                                                       box.min.z + (box.max.z - box.min.z) * k / 4));
        bool outsidePlane = false;
        for (const ePlaneGeneric<Vec3>& plane : f.planes) {
            const Vec3& nrm = plane.normal;
            const Vec3 nearest(nrm.x > 0 ? box.min.x : box.max.x, nrm.y > 0 ? box.min.y : box.max.y,
                               nrm.z > 0 ? box.min.z : box.max.z);
            outsidePlane = outsidePlane || plane.Distance(nearest) > 1e-3f;
        }
        const bool answer = Intersecting(f, box);
        if (pointInside) {
            ASSERT_TRUE(answer) << n;
        }
        if (outsidePlane) {
            ASSERT_FALSE(answer) << n;
        }
        (answer ? accepted : rejected)++;
        beyondPlanes += !answer && !outsidePlane;
    }
    EXPECT_GT(beyondPlanes, 0);
    EXPECT_GT(accepted, 100);
    EXPECT_GT(rejected, 100);
}

TEST(Frustum, BoxesPerspective)
{
    eCamera camera(Perspective(1, 1, 100));
    eFrustum f(&camera.projection, &camera.inverse);
    EXPECT_TRUE(Intersecting(f, eBox3{Vec3(-500, -500, -500), Vec3(500, 500, 500)}));
    EXPECT_FALSE(Intersecting(f, eBox3{Vec3(11, 11, 0), Vec3(13, 13, 10.5f)}));

    // A turned camera, so that the box axes are not the frustum's.
    Matrix44 view;
    view.SetRotateY(0.7f);
    view.RotateX(0.4f);
    Matrix44 projection;
    projection.SetMultiply(view, Perspective(1.5f, 1, 100));
    eCamera turned(projection);
    CheckBoxesAgainstPoints(eFrustum(&turned.projection, &turned.inverse), 60);
}

TEST(Frustum, ParallelProjectionIsDefined)
{
    eCamera camera(Parallel(10, 1, 100));
    eFrustum f(&camera.projection, &camera.inverse);
    EXPECT_TRUE(f.IsParallel());
    EXPECT_EQ(f.dmin, 0);
    EXPECT_NEAR(f.dmax, 99, 1e-3f);
    EXPECT_EQ(f.ratio, 1);
    EXPECT_TRUE(Intersecting(f, Vec3(9, -9, 99)));
    EXPECT_FALSE(Intersecting(f, Vec3(11, 0, 50)));
    EXPECT_TRUE(Including(f, eSphere3{Vec3(0, 0, 50), 9}));
    EXPECT_TRUE(Intersecting(f, eBox3{Vec3(9, 9, 0), Vec3(20, 20, 2)}));
    EXPECT_FALSE(Intersecting(f, eBox3{Vec3(10.5f, -1, 10), Vec3(20, 1, 20)}));
    EXPECT_FALSE(Intersecting(f, eBox3{Vec3(-1, -1, 100.5f), Vec3(1, 1, 120)}));
}

TEST(RayIsector, Faces)
{
    const eBox3 unit{Vec3(0, 0, 0), Vec3(1, 1, 1)};
    struct eCase {
        eLine3 line;
        bool hit;
        float tmin, tmax;
    } cases[] = {
        {{Vec3(-5, 0.5f, 0.5f), Vec3::I}, true, 5, 6},
        {{Vec3(0.5f, 0.5f, 3), Vec3::_K}, true, 2, 3},
        {{Vec3(0.5f, 0.5f, 0.5f), Vec3::J}, true, -0.5f, 0.5f},  // from inside: behind the origin too
        {{Vec3(-5, 1, 0), Vec3::I}, true, 5, 6},                 // along an edge, both ends included
        {{Vec3(-5, 1.5f, 0.5f), Vec3::I}, false, 1e38f, -1e38f},
        {{Vec3(-1, 0, 0.5f), Vec3(1, 1, 0)}, true, 1, 1},        // through the corner at x = 0, y = 1
    };
    for (eCase& c : cases) {
        eBox3RayIsector isector(c.line, unit);
        EXPECT_EQ(isector.IsIntersect(), c.hit) << c.line.origin.x << " " << c.line.origin.y;
        EXPECT_EQ(isector.tmin, c.tmin);
        EXPECT_EQ(isector.tmax, c.tmax);
    }
}

TEST(RayIsector, EveryCallStartsAfresh)
{
    const eBox3 unit{Vec3(0, 0, 0), Vec3(1, 1, 1)};
    eLine3 line{Vec3(-5, 0.5f, 0.5f), Vec3::I};
    eBox3RayIsector isector(line, unit);
    EXPECT_TRUE(isector.IsIntersect());
    line.origin.y = 3;  // the borrowed line moves off the box
    EXPECT_FALSE(isector.IsIntersect());
    EXPECT_FALSE(isector.hit);
    EXPECT_EQ(isector.tmin, 1e38f);
    line.origin = Vec3(-2, 0.5f, 0.5f);
    EXPECT_TRUE(isector.IsIntersect());
    EXPECT_EQ(isector.tmin, 2);
    EXPECT_EQ(isector.tmax, 3);
    // One candidate: the coordinate of the named axis is not tested.
    EXPECT_TRUE(isector.IsIntersect(100, 0));
    EXPECT_EQ(isector.tmax, 100);
    EXPECT_FALSE(isector.IsIntersect(100, 1));
}

}  // namespace
