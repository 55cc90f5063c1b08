// eBox::GetUpperPoint: a point on a face slides along it, towards world up,
// to the face's edge.
#include <algorithm>
#include <cmath>

#include "geometry/plane.h"
#include "geometry/primitives.h"
#include "traceable/box.h"
#include "traceable/internal/local.h"

namespace xTraceable {

using namespace xInternal;

namespace {

// "No crossing" of a line and a plane.
constexpr float far = 1e38f;

// How near a face a point must be to count as on it: one local unit, but
// at most half the distance from the centre to that face, so that on a
// small box a point on one face is not taken for a point on another.
float FaceTolerance(float halfSize) { return std::min(1.0f, 0.5f * halfSize); }

bool OnFaces(float p, float e) { return std::fabs(p - e) <= FaceTolerance(e) || std::fabs(p + e) <= FaceTolerance(e); }

}  // namespace

Vec3 eBox::GetUpperPoint(const eTransform& at, const Vec3& q) const
{
    const Vec3 p = PointToLocal(at, q);
    Vec3 u = DirectionToLocal(at, Vec3::K);
    // The face's axis, and the two axes of the planes that bound it, in the
    // order the bounding planes are listed.
    int axis, first, second;
    if (OnFaces(p.x, ext.x))
        axis = 0, first = 2, second = 1;
    else if (OnFaces(p.y, ext.y))
        axis = 1, first = 0, second = 2;
    else if (OnFaces(p.z, ext.z))
        axis = 2, first = 1, second = 0;
    else
        return q;
    u.V()[axis] = 0;
    // Planes with inward normals: +bound (normal −), −bound (normal +), for
    // the first axis and then the second.
    xGeometry::ePlaneGeneric<Vec3> planes[4];
    const int bounds[2] = {first, second};
    for (int k = 0; k < 2; ++k) {
        const int b = bounds[k];
        Vec3 n(ZERO_VALUE);
        n.V()[b] = -1;
        planes[2 * k] = {n, ext.V()[b]};
        n.V()[b] = 1;
        planes[2 * k + 1] = {n, ext.V()[b]};
    }
    const xGeometry::eLine3 line{p, u};
    float best = far;
    for (int k = 3; k >= 0; --k) {
        const float t = xGeometry::Distance(planes[k], line);
        if (t > 0 && t < best)
            best = t;
    }
    if (best >= far)
        return q;
    return PointToWorld(at, p + u * best);
}

}  // namespace xTraceable
