// The area tester over a capsule, an oriented rectangle or a circle.
#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/area_tester.h"
#include "geometry/bounding_object.h"
#include "geometry/internal/guard.h"

namespace xGeometry {

namespace {

constexpr const char* SOURCE = "area_tester";
constexpr int KIND_LINE = 20;
constexpr float NEAR_SQUARED = 1e-5f;

float Sign(float v) { return v <= 0 ? -1.0f : 1.0f; }

// The nearest point of a circle's rim, and the signed distance.
float Rim(Vec2& out, const Vec2& center, float r, const Vec2& p)
{
    const Vec2 d = p - center;
    if (d.Norm2() <= NEAR_SQUARED) {
        out = center + Vec2(r, 0);
        return -r;
    }
    const float distance = d.Norm();
    out = center;
    out.DisplaceU(d, r / distance);
    return distance - r;
}

}  // namespace

eAreaTester::eAreaTester(const eBoundingObject* object)
{
    const eBoundingObject::eConstShape shape = object->Shape();
    if (shape.second == &type_eCapsule2)
        capsule_ = static_cast<const eCapsule2*>(shape.first);
    else if (shape.second == &type_eObb2)
        box_ = static_cast<const eObb2*>(shape.first);
    else
        xDebug::Error(SOURCE, KIND_LINE, format("eAreaTester: Can't work with %1%") % object->ClassName());
}

float eAreaTester::GetEdgePointNearestTo(Vec2& out, const Vec2& p) const
{
    if (capsule_) {
        const eCapsule2& c = *capsule_;
        const Vec2& u = c.direction;
        const Vec2 d = p - c.origin;
        const float f = d.x * u.x + d.y * u.y;
        if (f < 0 || f > c.length)
            return Rim(out, f < 0 ? c.origin : c.destination, c.radius, p);
        const float side = d.x * u.y - d.y * u.x;
        out.SetDisplaceTUV(c.origin, u, f, u.Right(), Sign(side) * c.radius);
        return std::fabs(side) - c.radius;
    }
    if (box_) {
        const eObb2& o = *box_;
        const Vec2 A = o.axis, B = o.Across();
        const Vec2 d = p - o.center;
        const float a = d.x * A.x + d.y * A.y, b = d.x * B.x + d.y * B.y;
        const float eA = o.extent.x, eB = o.extent.y;
        if (std::fabs(a) <= eA && std::fabs(b) <= eB) {
            const float da = std::fabs(std::fabs(a) - eA), db = std::fabs(std::fabs(b) - eB);
            if (db < da) {
                out.SetDisplaceTUV(o.center, A, a, B, Sign(b) * eB);
                return -db;
            }
            out.SetDisplaceTUV(o.center, A, Sign(a) * eA, B, b);
            return -da;
        }
        const float ca = xInternal::Clamp(a, -eA, eA), cb = xInternal::Clamp(b, -eB, eB);
        out.SetDisplaceTUV(o.center, A, ca, B, cb);
        return Vec2(a - ca, b - cb).Norm();
    }
    return Rim(out, circle_.center, circle_.radius, p);
}

Vec2 eAreaTester::GetBasePointNearestTo(const Vec2& p)
{
    if (capsule_) {
        const eCapsule2& c = *capsule_;
        const Vec2 d = p - c.origin;
        const float f = xInternal::Clamp(d.x * c.direction.x + d.y * c.direction.y, 0, c.length);
        return Vec2(c.origin).DisplaceU(c.direction, f);
    }
    if (box_) {
        const eObb2& o = *box_;
        const Vec2 d = p - o.center;
        const float eA = o.extent.x, eB = o.extent.y;
        if (eB <= eA) {
            const float g = xInternal::Clamp(d.x * o.axis.x + d.y * o.axis.y, -(eA - eB), eA - eB);
            return Vec2(o.center).DisplaceU(o.axis, g);
        }
        const Vec2 B = o.Across();
        const float h = xInternal::Clamp(d.x * B.x + d.y * B.y, -(eB - eA), eB - eA);
        return Vec2(o.center).DisplaceU(B, h);
    }
    return circle_.center;
}

}  // namespace xGeometry
