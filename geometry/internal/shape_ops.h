#pragma once
// What each kind does to its shape: its type and class name, its copy, and
// its transforms. The bounding templates call these overloads.
#include "geometry/bounding_object.h"
#include "geometry/shape_type.h"

namespace xGeometry::xInternal {

// Each kind's type and class name.
template <class T>
struct eKind : eShapeType<T> {};

// Transforms by a placement.
GEOMETRY_LOCAL void XformShape(eCircle2& s, const Matrix34& m);
GEOMETRY_LOCAL void XformShape(eBox2& s, const Matrix34& m);
GEOMETRY_LOCAL void XformShape(eCapsule2& s, const Matrix34& m);
GEOMETRY_LOCAL void XformShape(ePolygon2& s, const Matrix34& m);
GEOMETRY_LOCAL void XformShape(eObb2& s, const Matrix34& m);
GEOMETRY_LOCAL void XformShape(eCompound<Vec2>& s, const Matrix34& m);
GEOMETRY_LOCAL void XformShape(eSphere3& s, const Matrix34& m);
GEOMETRY_LOCAL void XformShape(eBox3& s, const Matrix34& m);
GEOMETRY_LOCAL void XformShape(eCapsule3& s, const Matrix34& m);
GEOMETRY_LOCAL void XformShape(eLozenge3& s, const Matrix34& m);
GEOMETRY_LOCAL void XformShape(eCompound<Vec3>& s, const Matrix34& m);

// Moves by an offset (flat kinds by its x and y).
GEOMETRY_LOCAL void MoveShape(eCircle2& s, const Vec3& offset);
GEOMETRY_LOCAL void MoveShape(eBox2& s, const Vec3& offset);
GEOMETRY_LOCAL void MoveShape(eCapsule2& s, const Vec3& offset);
GEOMETRY_LOCAL void MoveShape(ePolygon2& s, const Vec3& offset);
GEOMETRY_LOCAL void MoveShape(eObb2& s, const Vec3& offset);
GEOMETRY_LOCAL void MoveShape(eCompound<Vec2>& s, const Vec3& offset);
GEOMETRY_LOCAL void MoveShape(eSphere3& s, const Vec3& offset);
GEOMETRY_LOCAL void MoveShape(eBox3& s, const Vec3& offset);
GEOMETRY_LOCAL void MoveShape(eCapsule3& s, const Vec3& offset);
GEOMETRY_LOCAL void MoveShape(eLozenge3& s, const Vec3& offset);
GEOMETRY_LOCAL void MoveShape(eCompound<Vec3>& s, const Vec3& offset);

// Copies a shape into another of the same kind; a compound gets the bound
// and the position, then a clone of every child added after its own.
template <class T>
void CopyShape(const T& from, T& to)
{
    to = from;
}
template <class V>
void CopyShape(const eCompound<V>& from, eCompound<V>& to)
{
    to.bound = from.bound;
    to.position = from.position;
    // By count, so that a copy onto itself takes only the children it had.
    const size_t count = from.children.size();
    for (size_t i = 0; i < count; ++i)
        to.Add(from.children[i]->Clone());
}

}  // namespace xGeometry::xInternal
