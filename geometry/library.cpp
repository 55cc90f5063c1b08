// The library's registrations at load, in the order they must run: the
// library itself, the reflected vector and matrix types, the type numbers, then the
// kinds by name. Kept in one file because the order across files is
// unspecified, and the type numbers and the registry order are the order of
// the definitions below.
#include "base/debug.h"
#include "geometry/bounding_object.h"
#include "geometry/internal/bounding_load.h"
#include "geometry/internal/vec_reflection.h"

EXTENSIBLE_ENUM(GEOMETRY_API, xGeometry::eObjectType, 0);

namespace {

const xDebug::eRegisterLib registration("loom", "geometry");

struct eVectorTypes {
    eVectorTypes()
    {
        xGeometry::xInternal::RegisterVec2();
        xGeometry::xInternal::RegisterVec3();
        xGeometry::xInternal::RegisterVec4();
        xGeometry::xInternal::RegisterMatrix33();
    }
};

const eVectorTypes vectorTypes;

}  // namespace

namespace xGeometry {

constexpr eObjectType::eDimension PLANAR = eObjectType::ePlanar;
constexpr eObjectType::eDimension SPATIAL = eObjectType::eSpatial;

const eObjectType type_Vec2(PLANAR);
const eObjectType type_Vec3(SPATIAL);
const eObjectType type_Matrix34(SPATIAL);
const eObjectType type_eObb2(PLANAR);
const eObjectType type_eConcave2(PLANAR);
const eObjectType type_ePolygon2(PLANAR);
const eObjectType type_eLozenge3(SPATIAL);
const eObjectType type_eCapsule2(PLANAR);
const eObjectType type_eCapsule3(SPATIAL);
const eObjectType type_eCircle2(PLANAR);
const eObjectType type_eSphere3(SPATIAL);
const eObjectType type_eBox2(PLANAR);
const eObjectType type_eBox3(SPATIAL);
const eObjectType type_eBox3Special(SPATIAL);
const eObjectType type_eCompoundArea(PLANAR);
const eObjectType type_eCompoundVolume(SPATIAL);

namespace {

template <class T>
eBoundingObject* CreateKind()
{
    return new eBoundingTemplate<T>();
}

template <class T>
eBoundingRegister Kind(const char* name)
{
    return eBoundingRegister(&eBoundingTemplate<T>::Type(), name, &CreateKind<T>, &xInternal::LoadKind<T>);
}

const eBoundingRegister circle2 = Kind<eCircle2>("circle2");
const eBoundingRegister box2 = Kind<eBox2>("box2");
const eBoundingRegister capsule2 = Kind<eCapsule2>("capsule2");
const eBoundingRegister polygon2 = Kind<ePolygon2>("polygon2");
const eBoundingRegister obb2 = Kind<eObb2>("obb2");
const eBoundingRegister compoundArea = Kind<eCompound<Vec2>>("compound_area");
const eBoundingRegister sphere3 = Kind<eSphere3>("sphere3");
const eBoundingRegister box3 = Kind<eBox3>("box3");
const eBoundingRegister special = Kind<eBox3Special>("special");
const eBoundingRegister capsule3 = Kind<eCapsule3>("capsule3");
const eBoundingRegister lozenge3 = Kind<eLozenge3>("lozenge3");
const eBoundingRegister compoundVolume = Kind<eCompound<Vec3>>("compound_volume");

}  // namespace

}  // namespace xGeometry
