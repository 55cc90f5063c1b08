#pragma once
// A camera's viewing volume in world space, built from the matrix that maps
// clip-cube points (x, y in [−1, 1], depth in [0, 1]) back to the world,
// with the tests of points, spheres and boxes against it.
//
//     Matrix44 clipToWorld;
//     clipToWorld.SetInvert(viewProjection);
//     xGeometry::eFrustum frustum(&viewProjection, &clipToWorld);
//     if (xGeometry::Intersecting(frustum, bound)) draw();
#include "geometry/box.h"
#include "geometry/geometry_api.h"
#include "geometry/matrix44.h"
#include "geometry/plane.h"
#include "geometry/sphere.h"

namespace xGeometry {

struct GEOMETRY_API eFrustum {
    // The order of the six planes.
    enum ePlaneIndex { eNear, eFar, eLeft, eRight, eTop, eBottom, ePlaneCount };

    // Both matrices are borrowed and must live while the frustum is built
    // or made reflective; the first is kept for the caller, not read.
    eFrustum(const Matrix44* first, const Matrix44* clipToWorld);

    // Rebuilds the planes with the opposite winding, for a mirrored camera;
    // the eye, axes and distances stay.
    void MakeReflective();

    // A parallel projection has no eye: dmin is 0 there, and the box test
    // falls back to the planes.
    bool IsParallel() const { return dmin == 0; }

    const Matrix44* first;
    const Matrix44* clipToWorld;
    float dmin, dmax;      // eye to near and far plane along direction
    float rb, ub;          // half width and half height of the near rectangle
    float ratio;           // dmax / dmin
    float mTwoRF, mTwoUF;  // −2·rb·dmax, −2·ub·dmax
    Vec3 right, up, direction, eye;
    // Unit normals pointing out of the volume: outside where n·p + d > 0.
    ePlaneGeneric<Vec3> planes[ePlaneCount];
};

// p inside or on every plane.
GEOMETRY_API bool Intersecting(const eFrustum& f, const Vec3& p);
// False only when the sphere lies wholly outside some plane.
GEOMETRY_API bool Intersecting(const eFrustum& f, const eSphereGeneric<Vec3>& s);
// The sphere lies wholly inside (touching from inside counts).
GEOMETRY_API bool Including(const eFrustum& f, const eSphereGeneric<Vec3>& s);
// The separating-axis test of the box and the frustum; for a parallel
// projection the box is only tested against the six planes, which may let a
// box beside an edge through but never rejects one that meets the volume.
GEOMETRY_API bool Intersecting(const eFrustum& f, const eBoxGeneric<Vec3>& b);

}  // namespace xGeometry
