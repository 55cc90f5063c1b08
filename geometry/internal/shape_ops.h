#pragma once
// What each kind does to its shape: its type and class name, its copy, and
// its transforms. The bounding templates call these overloads.
#include "geometry/bounding_object.h"

namespace xGeometry::xInternal {

template <class T>
struct eKind;

#define GEOMETRY_KIND(T, typeConstant, className)                      \
    template <>                                                        \
    struct eKind<T> {                                                  \
        static const eObjectType& Type() { return typeConstant; }      \
        static constexpr const char* name = className;                 \
    }

GEOMETRY_KIND(eCircle2, type_eCircle2, "eCircle2");
GEOMETRY_KIND(eBox2, type_eBox2, "eBox2");
GEOMETRY_KIND(eCapsule2, type_eCapsule2, "eCapsule2");
GEOMETRY_KIND(ePolygon2, type_ePolygon2, "ePolygon2");
GEOMETRY_KIND(eObb2, type_eObb2, "eObb2");
GEOMETRY_KIND(eCompound<Vec2>, type_eCompoundArea, "eCompoundArea");
GEOMETRY_KIND(eSphere3, type_eSphere3, "eSphere3");
GEOMETRY_KIND(eBox3, type_eBox3, "eBox3");
GEOMETRY_KIND(eBox3Special, type_eBox3Special, "eBox3Special");
GEOMETRY_KIND(eCapsule3, type_eCapsule3, "eCapsule3");
GEOMETRY_KIND(eLozenge3, type_eLozenge3, "eLozenge3");
GEOMETRY_KIND(eCompound<Vec3>, type_eCompoundVolume, "eCompoundVolume");

#undef GEOMETRY_KIND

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
