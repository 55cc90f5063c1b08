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

float PlaneTolerance(float size) { return 0.01f * std::fmin(1.0f, size); }

std::vector<bool> SetPlanes(std::vector<eFace>& faces, float size)
{
    std::vector<bool> planed(faces.size(), true);
    for (size_t i = 0; i < faces.size(); ++i) {
        eFace& face = faces[i];
        Vec3 n;
        n.SetCross(face.b - face.a, face.c - face.a);
        const float longest =
            std::fmax((face.b - face.a).Norm(), std::fmax((face.c - face.b).Norm(), (face.a - face.c).Norm()));
        // |n| is the longest edge times the height over it.
        const float length = n.Norm();
        if (length > 1e-5f * size * longest) {
            n /= length;
            face.plane = {n, -Dot(n, face.a)};
        } else {
            face.plane = {Vec3::K, -face.a.z};
            planed[i] = false;
        }
    }
    return planed;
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
        // Strictly across: a point over the edge itself (shared by two
        // triangles of one plane) is over both, whatever the rounding says,
        // so a margin of a millionth of its distance from the corner.
        const Vec3 offset = p - from;
        const float across = Dot(away, offset);
        if (across > 0 && across * across > 1e-12f * away.Norm2() * offset.Norm2())
            return SegmentDistance(from, to, p, nearest);
    }
    const float s = -plane.Distance(p);
    nearest = p + plane.normal * s;
    return s;
}

}  // namespace xTraceable::xInternal
