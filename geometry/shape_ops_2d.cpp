// Transforms of the flat kinds. A flat point is placed as (x, y, 0)·m, and
// keeps x and y.
#include "geometry/call_error.h"
#include "geometry/internal/shape_ops.h"
#include "geometry/matrix34.h"

namespace xGeometry::xInternal {

namespace {

// Lifts the point to z = 0, applies the full matrix and drops the resulting z.
Vec2 Placed(const Vec2& p, const Matrix34& m) { return m.Xform(Vec3(p)).V2(); }

}  // namespace

void XformShape(eCircle2& s, const Matrix34& m)
{
    s.center = Placed(s.center, m);
    // The scale is read from the X row alone, so it stands for a matrix that scales its axes
    // alike: a row (2, 0, 0) turns radius 3 into 6.
    s.radius *= m.AxisX().Norm();
}

// An axis-aligned box has only min and max and cannot hold a rotation, so the call is reported
// instead.
void XformShape(eBox2&, const Matrix34&) { CallError("Xform", "eBox2", "Matrix34", nullptr); }

void XformShape(eCapsule2& s, const Matrix34& m)
{
    // Through Set, because direction and length must be derived again from the placed ends.
    s.Set(Placed(s.origin, m), Placed(s.destination, m));
}

void XformShape(ePolygon2& s, const Matrix34& m) { Xform(s, m); }
void XformShape(eObb2& s, const Matrix34& m) { Xform(s, m); }

void XformShape(eCompound<Vec2>& s, const Matrix34& m)
{
    // Children, bound and position all take the same matrix; skipping one would leave the bound
    // out of step with its contents.
    for (auto& child : s.children)
        child->Xform(m);
    XformShape(s.bound, m);
    s.position = Placed(s.position, m);
}

void MoveShape(eCircle2& s, const Vec3& offset) { s.center += offset.V2(); }

void MoveShape(eBox2& s, const Vec3& offset)
{
    s.min += offset.V2();
    s.max += offset.V2();
}

void MoveShape(eCapsule2& s, const Vec3& offset)
{
    // A shift changes neither direction nor length, so no Update is needed.
    s.origin += offset.V2();
    s.destination += offset.V2();
}

void MoveShape(ePolygon2& s, const Vec3& offset) { Xform(s, offset.V2()); }
void MoveShape(eObb2& s, const Vec3& offset) { s.center += offset.V2(); }

void MoveShape(eCompound<Vec2>& s, const Vec3& offset)
{
    for (auto& child : s.children)
        child->Xform(offset);
    s.bound.center += offset.V2();
    s.position += offset.V2();
}

}  // namespace xGeometry::xInternal
