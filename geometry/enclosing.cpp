// The enclosing circles and spheres of the kinds, for compounds.
#include "geometry/bounding_object.h"
#include "geometry/call_error.h"
#include "geometry/construct.h"
#include "geometry/internal/enclosing.h"

namespace xGeometry::xInternal {

namespace {

template <class T>
const T& As(const eBoundingObject::eConstShape& shape)
{
    return *static_cast<const T*>(shape.first);
}

bool Is(const eBoundingObject::eConstShape& shape, const eObjectType& type)
{
    return shape.second && shape.second->type == type.type;
}

}  // namespace

eCircle2 EnclosingCircle(const eBoundingObject& object)
{
    const eBoundingObject::eConstShape shape = object.Shape();
    eCircle2 circle;
    if (Is(shape, type_eCircle2))
        circle = As<eCircle2>(shape);
    else if (Is(shape, type_eBox2))
        Construct(&circle, As<eBox2>(shape));
    else if (Is(shape, type_eObb2))
        Construct(&circle, As<eObb2>(shape));
    else if (Is(shape, type_eCapsule2))
        Construct(&circle, As<eCapsule2>(shape));
    else if (Is(shape, type_ePolygon2))
        Construct(&circle, As<ePolygon2>(shape));
    else if (Is(shape, type_eSphere3))
        Construct(&circle, As<eSphere3>(shape));
    else if (Is(shape, type_eCompoundArea))
        circle = As<eCompound<Vec2>>(shape).bound;
    else
        CallError("Construct", "eCircle2", object.ClassName(), nullptr);
    return circle;
}

eSphere3 EnclosingSphere(const eBoundingObject& object)
{
    const eBoundingObject::eConstShape shape = object.Shape();
    eSphere3 sphere;
    if (Is(shape, type_eSphere3))
        sphere = As<eSphere3>(shape);
    else if (Is(shape, type_eBox3) || Is(shape, type_eBox3Special))
        Construct(&sphere, As<eBox3>(shape));
    else if (Is(shape, type_eCapsule3))
        Construct(&sphere, As<eCapsule3>(shape));
    else if (Is(shape, type_eLozenge3))
        Construct(&sphere, As<eLozenge3>(shape));
    else if (Is(shape, type_eCompoundVolume))
        sphere = As<eCompound<Vec3>>(shape).bound;
    else
        CallError("Construct", "eSphere3", object.ClassName(), nullptr);
    return sphere;
}

}  // namespace xGeometry::xInternal
