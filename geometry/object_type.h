#pragma once
// The numbers of the shape types: each bounding-object kind, and the points,
// matrices and concave areas that the pairwise tables also hold. Numbers are
// dense from 0, handed out at load in the order of the definitions; they
// index tables and are never stored.
//
//     if (object.Shape().second->type == xGeometry::type_eCircle2.type) ...
#include <cstdint>

#include "base/extensible_enum.h"
#include "geometry/geometry_api.h"

namespace xGeometry {

struct eObjectType;

}  // namespace xGeometry

EXTENSIBLE_ENUM_DECLARE(GEOMETRY_API, xGeometry::eObjectType, 0);

namespace xGeometry {

struct GEOMETRY_API eObjectType {
    enum eDimension : int32_t { ePlanar = 1, eSpatial = 2 };

    // Takes the next number.
    explicit eObjectType(eDimension d) : type(eEnum<eObjectType>::eDef::Get()++), dimension(d) {}

    int32_t type;
    int32_t dimension;
};

// In the order of their numbers.
GEOMETRY_API extern const eObjectType type_Vec2;
GEOMETRY_API extern const eObjectType type_Vec3;
GEOMETRY_API extern const eObjectType type_Matrix34;
GEOMETRY_API extern const eObjectType type_eObb2;
GEOMETRY_API extern const eObjectType type_eConcave2;
GEOMETRY_API extern const eObjectType type_ePolygon2;
GEOMETRY_API extern const eObjectType type_eLozenge3;
GEOMETRY_API extern const eObjectType type_eCapsule2;
GEOMETRY_API extern const eObjectType type_eCapsule3;
GEOMETRY_API extern const eObjectType type_eCircle2;
GEOMETRY_API extern const eObjectType type_eSphere3;
GEOMETRY_API extern const eObjectType type_eBox2;
GEOMETRY_API extern const eObjectType type_eBox3;
GEOMETRY_API extern const eObjectType type_eBox3Special;
GEOMETRY_API extern const eObjectType type_eCompoundArea;
GEOMETRY_API extern const eObjectType type_eCompoundVolume;

}  // namespace xGeometry
