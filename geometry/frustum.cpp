// Building the frustum from the clip cube, and the plane tests.
#include "geometry/frustum.h"

#include <cmath>

#include "geometry/internal/frustum_planes.h"

namespace xGeometry {

namespace {

// The clip-space point taken back to the world (projective, w kept away
// from zero by Xform).
Vec3 ToWorld(const Matrix44& m, float x, float y, float z) { return Vec3(x, y, z).Xform(m); }

struct eCorners {
    Vec3 p[8];
};

eCorners Corners(const Matrix44& clipToWorld)
{
    eCorners c;
    for (int i = 0; i < 8; ++i)
        c.p[i] = ToWorld(clipToWorld, (i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : 0.f);
    return c;
}

ePlaneGeneric<Vec3> Through(const Vec3& p0, const Vec3& p1, const Vec3& p2)
{
    ePlaneGeneric<Vec3> plane;
    plane.normal.SetCross(p1 - p2, p0 - p2);
    plane.normal.Unify();  // (0, 0, 1) when the points do not span a plane
    plane.offset = -xInternal::Dot(plane.normal, p2);
    return plane;
}

// Corner triples of near, far, left, right, top and bottom.
constexpr int kWinding[eFrustum::ePlaneCount][3] = {{2, 1, 3}, {6, 5, 4}, {0, 6, 4},
                                                    {1, 7, 3}, {7, 2, 3}, {5, 0, 4}};

void BuildPlanes(eFrustum& f, bool reflective)
{
    const eCorners c = Corners(*f.clipToWorld);
    for (int i = 0; i < eFrustum::ePlaneCount; ++i) {
        const int* w = kWinding[i];
        f.planes[i] = reflective ? Through(c.p[w[0]], c.p[w[2]], c.p[w[1]]) : Through(c.p[w[0]], c.p[w[1]], c.p[w[2]]);
    }
}

}  // namespace

eFrustum::eFrustum(const Matrix44* first, const Matrix44* clipToWorld) : first(first), clipToWorld(clipToWorld)
{
    BuildPlanes(*this, false);
    const Matrix44& m = *clipToWorld;
    const Vec3 nearCentre = ToWorld(m, 0, 0, 0);
    const Vec3 farCentre = ToWorld(m, 0, 0, 1);
    right = ToWorld(m, 1, 0, 0) - nearCentre;
    rb = right.Unify();
    up = ToWorld(m, 0, 1, 0) - nearCentre;
    ub = up.Unify();
    direction = farCentre - nearCentre;
    const float depth = direction.Unify();
    const float farHalfWidth = (ToWorld(m, 1, 0, 1) - farCentre).Norm();
    // The far rectangle as wide as the near one (a parallel projection, or
    // a near rectangle of no width) puts the eye at infinity: no division.
    const float k = rb > 0 ? farHalfWidth / rb : 1;
    if (std::fabs(k - 1) <= 1e-5f) {
        dmin = 0;
        dmax = depth;
        ratio = 1;
        eye = nearCentre;
    } else {
        dmin = depth / (k - 1);
        dmax = k * dmin;
        ratio = dmax / dmin;
        eye = nearCentre;
        eye.DisplaceU(direction, -dmin);
    }
    mTwoRF = -2 * rb * dmax;
    mTwoUF = -2 * ub * dmax;
}

void eFrustum::MakeReflective() { BuildPlanes(*this, true); }

bool Intersecting(const eFrustum& f, const Vec3& p)
{
    for (int i : xInternal::kFrustumTestOrder)
        if (f.planes[i].Distance(p) > 0)
            return false;
    return true;
}

bool Intersecting(const eFrustum& f, const eSphereGeneric<Vec3>& s)
{
    for (int i : xInternal::kFrustumTestOrder)
        if (f.planes[i].Distance(s.center) > s.radius)
            return false;
    return true;
}

bool Including(const eFrustum& f, const eSphereGeneric<Vec3>& s)
{
    for (int i : xInternal::kFrustumTestOrder)
        if (f.planes[i].Distance(s.center) + s.radius > 0)
            return false;
    return true;
}

}  // namespace xGeometry
