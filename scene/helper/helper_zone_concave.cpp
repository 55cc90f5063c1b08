#include "scene/helper/helper_zone_concave.h"

#include <algorithm>
#include <utility>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/call_error.h"
#include "geometry/object_type.h"

namespace xGeometry {
namespace {

constexpr xDebug::eWhere kOtherKind{"helper_zone_concave", 20};

}  // namespace

eBoundingTemplate<eConcave2>::~eBoundingTemplate() = default;

eBoundingObject* eBoundingTemplate<eConcave2>::Clone() const { return new eBoundingTemplate<eConcave2>(*this); }

void eBoundingTemplate<eConcave2>::CopyTo(eBoundingObject* target) const
{
    const eObjectType* targetType = target->Shape().second;
    if (!targetType || targetType->type != Type().type)
        xDebug::Error(kOtherKind, format("eBoundingObject::CopyTo(%1%, %2%): objects should be same type") %
                                      ClassName() % (targetType ? Name(*targetType) : "<Unregistered>"));
    static_cast<eConcave2&>(*static_cast<eBoundingTemplate<eConcave2>*>(target)) = *this;
}

eBoundingObject::eShape eBoundingTemplate<eConcave2>::Shape() { return eShape(static_cast<eConcave2*>(this), &Type()); }

const char* eBoundingTemplate<eConcave2>::ClassName() const { return "eConcave2"; }

void eBoundingTemplate<eConcave2>::Xform(const Matrix34&) { CallError("Xform", "eConcave2", "Matrix34", nullptr); }

void eBoundingTemplate<eConcave2>::Xform(const Vec3& offset) { xGeometry::Xform(static_cast<eConcave2&>(*this), offset); }

const eObjectType& eBoundingTemplate<eConcave2>::Type() { return type_eConcave2; }

}  // namespace xGeometry

namespace xHelper {
namespace {

// The squared distance from p to the segment a-b.
float SegmentDistance2(const Vec2& p, const Vec2& a, const Vec2& b)
{
    const Vec2 d = b - a;
    const float length2 = d.Norm2();
    float t = 0;
    if (length2 > 0)
        t = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / length2, 0.0f, 1.0f);
    const Vec2 nearest(a.x + d.x * t, a.y + d.y * t);
    return (p - nearest).Norm2();
}

// Whether the segment a-b has a point in the box: the part of the segment
// left after clipping it by both slabs is not empty.
bool SegmentInBox(const Vec2& a, const Vec2& b, const xGeometry::eBox2& box)
{
    const float from[2] = {a.x, a.y}, along[2] = {b.x - a.x, b.y - a.y};
    const float low[2] = {box.min.x, box.min.y}, high[2] = {box.max.x, box.max.y};
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (along[axis] == 0) {
            if (from[axis] < low[axis] || from[axis] > high[axis])
                return false;
            continue;
        }
        float t0 = (low[axis] - from[axis]) / along[axis];
        float t1 = (high[axis] - from[axis]) / along[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave)
            return false;
    }
    return true;
}

}  // namespace

bool ConcaveTouches(const xGeometry::eConcave2& area, const xGeometry::eBox2& box)
{
    if (area.edges.empty())
        return false;
    // Without an edge in it, the box is either wholly inside or wholly out.
    for (const xGeometry::eEdge2& edge : area.edges)
        if (SegmentInBox(edge.start, edge.end, box))
            return true;
    return area.Inside(box.min);
}

bool ConcaveTouches(const xGeometry::eConcave2& area, const xGeometry::eCircle2& circle)
{
    if (area.edges.empty())
        return false;
    if (area.Inside(circle.center))
        return true;
    const float r2 = circle.radius * circle.radius;
    for (const xGeometry::eEdge2& edge : area.edges)
        if (SegmentDistance2(circle.center, edge.start, edge.end) <= r2)
            return true;
    return false;
}

}  // namespace xHelper
