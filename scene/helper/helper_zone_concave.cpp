#include "scene/helper/helper_zone_concave.h"

#include <algorithm>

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

}  // namespace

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
