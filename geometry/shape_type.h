/*
 * Maps a C++ shape type, at compile time, to its runtime type record and its printable class name.
 * A macro stamps out one specialisation per type, and generic code reads Type() and name from it
 * without needing an object. SafeCast, for example, takes from here the target name for its error
 * message.
 */
#pragma once
// The type number and class name of each shape type that the pairwise
// tables know: the kinds' shapes and the points, matrices and concave areas.
//
//     int t = xGeometry::eShapeType<xGeometry::eCircle2>::Type().type;   // type_eCircle2
#include "geometry/box.h"
#include "geometry/compound.h"
#include "geometry/concave2.h"
#include "geometry/object_type.h"
#include "geometry/obb2.h"
#include "geometry/polygon2.h"
#include "geometry/rect3.h"
#include "geometry/segment.h"
#include "geometry/sphere.h"

namespace xGeometry {

// Declared without a body, so using a type that is not listed below fails to compile.
template <class T>
struct eShapeType;

// The struct is left without its closing semicolon; each use supplies it.
#define GEOMETRY_SHAPE_TYPE(T, typeConstant, className)                 \
    template <>                                                         \
    struct eShapeType<T> {                                              \
        static const eObjectType& Type() { return typeConstant; }       \
        static constexpr const char* name = className;                  \
    }

GEOMETRY_SHAPE_TYPE(Vec2, type_Vec2, "Vec2");
GEOMETRY_SHAPE_TYPE(Vec3, type_Vec3, "Vec3");
GEOMETRY_SHAPE_TYPE(Matrix34, type_Matrix34, "Matrix34");
GEOMETRY_SHAPE_TYPE(eConcave2, type_eConcave2, "eConcave2");
GEOMETRY_SHAPE_TYPE(eCircle2, type_eCircle2, "eCircle2");
GEOMETRY_SHAPE_TYPE(eBox2, type_eBox2, "eBox2");
GEOMETRY_SHAPE_TYPE(eCapsule2, type_eCapsule2, "eCapsule2");
GEOMETRY_SHAPE_TYPE(ePolygon2, type_ePolygon2, "ePolygon2");
GEOMETRY_SHAPE_TYPE(eObb2, type_eObb2, "eObb2");
// The compounds are the entries whose class name differs from the C++ type: error texts say
// eCompoundArea and eCompoundVolume.
GEOMETRY_SHAPE_TYPE(eCompound<Vec2>, type_eCompoundArea, "eCompoundArea");
GEOMETRY_SHAPE_TYPE(eSphere3, type_eSphere3, "eSphere3");
GEOMETRY_SHAPE_TYPE(eBox3, type_eBox3, "eBox3");
GEOMETRY_SHAPE_TYPE(eBox3Special, type_eBox3Special, "eBox3Special");
GEOMETRY_SHAPE_TYPE(eCapsule3, type_eCapsule3, "eCapsule3");
GEOMETRY_SHAPE_TYPE(eLozenge3, type_eLozenge3, "eLozenge3");
GEOMETRY_SHAPE_TYPE(eCompound<Vec3>, type_eCompoundVolume, "eCompoundVolume");

#undef GEOMETRY_SHAPE_TYPE

}  // namespace xGeometry
