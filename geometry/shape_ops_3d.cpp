// Transforms of the spatial kinds.
#include "geometry/call_error.h"
#include "geometry/construct.h"
#include "geometry/internal/shape_ops.h"
#include "geometry/matrix34.h"

namespace xGeometry::xInternal {

// As for the circle, the X row alone supplies the scale of the radius.
void XformShape(eSphere3& s, const Matrix34& m)
{
    s.center.Xform(m);
    s.radius *= m.AxisX().Norm();
}

void XformShape(eBox3& s, const Matrix34& m) { Xform(s, m); }

// Set derives direction and length again from the transformed ends, which a rotation or scale
// would otherwise leave stale.
void XformShape(eCapsule3& s, const Matrix34& m) { s.Set(m.Xform(s.origin), m.Xform(s.destination)); }

// Reported as an unsupported call; a lozenge can only be moved by an offset, below.
void XformShape(eLozenge3&, const Matrix34&) { CallError("Xform", "eLozenge3", "Matrix34", nullptr); }

void XformShape(eCompound<Vec3>& s, const Matrix34& m)
{
    // The children are transformed along with the bound and position, so the bound keeps enclosing
    // them.
    for (auto& child : s.children)
        child->Xform(m);
    XformShape(s.bound, m);
    s.position.Xform(m);
}

void MoveShape(eSphere3& s, const Vec3& offset) { s.center += offset; }

void MoveShape(eBox3& s, const Vec3& offset)
{
    s.min += offset;
    s.max += offset;
}

void MoveShape(eCapsule3& s, const Vec3& offset)
{
    // Both ends shift equally, so the stored direction and length stay valid.
    s.origin += offset;
    s.destination += offset;
}

// Only the frame's position changes; its axes keep their orientation.
void MoveShape(eLozenge3& s, const Vec3& offset) { s.frame.Position() += offset; }

void MoveShape(eCompound<Vec3>& s, const Vec3& offset)
{
    for (auto& child : s.children)
        child->Xform(offset);
    s.bound.center += offset;
    s.position += offset;
}

}  // namespace xGeometry::xInternal
