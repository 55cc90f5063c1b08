#include "traceable/internal/face.h"

#include <algorithm>
#include <cmath>

#include "traceable/internal/local.h"

namespace xTraceable::xInternal {

namespace {

float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The distance from p to the segment a–b and its nearest point.
float SegmentDistance(const Vec3& a, const Vec3& b, const Vec3& p, Vec3& nearest)
{
    const Vec3 ab = b - a;
    const float len2 = ab.Norm2();
    const float t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    nearest = a + ab * t;
    return (p - nearest).Norm();
}

}  // namespace

xGeometry::ePlaneGeneric<Vec3> FacePlane(const eFace& face)
{
    Vec3 n;
    n.SetCross(face.b - face.a, face.c - face.a);
    n = UnitOrK(n);
    return {n, -Dot(n, face.a)};
}

float FaceDistance(const eFace& face, const Vec3& p, Vec3& nearest)
{
    const xGeometry::ePlaneGeneric<Vec3> plane = FacePlane(face);
    // Across an edge (the edge's outward normal in the face's plane is
    // edge × n) the nearest point lies on that edge.
    const Vec3* corners[3] = {&face.a, &face.b, &face.c};
    for (int i = 0; i < 3; ++i) {
        const Vec3& from = *corners[i];
        const Vec3& to = *corners[(i + 1) % 3];
        Vec3 away;
        away.SetCross(to - from, plane.normal);
        if (Dot(away, p - from) > 0)
            return SegmentDistance(from, to, p, nearest);
    }
    const float s = -plane.Distance(p);
    nearest = p + plane.normal * s;
    return s;
}

}  // namespace xTraceable::xInternal
