#pragma once
// The checked cast from a bounding object to one kind.
//
//     const auto* outline = xGeometry::SafeCast<xGeometry::ePolygon2>(area);
//     for (int i = outline->count - 1; i >= 0; --i) Use(outline->Vertex(i));
//     // a circle instead: fatal "xGeometry::SafeCast: Can't cast eCircle2 to ePolygon2"
#include "geometry/bounding_object.h"
#include "geometry/geometry_api.h"
#include "geometry/shape_type.h"

namespace xGeometry {

// Raises "xGeometry::SafeCast: Can't cast <from> to <to>" as a fatal error.
[[noreturn]] GEOMETRY_API void CastError(const char* from, const char* to);

// The object as the kind over T; null for null. An object of another kind
// is a fatal error.
template <class T>
const eBoundingTemplate<T>* SafeCast(const eBoundingObject* object)
{
    if (!object)
        return nullptr;
    const eObjectType* type = object->Shape().second;
    if (!type || type->type != eBoundingTemplate<T>::Type().type)
        CastError(object->ClassName(), eShapeType<T>::name);
    return static_cast<const eBoundingTemplate<T>*>(object);
}

template <class T>
eBoundingTemplate<T>* SafeCast(eBoundingObject* object)
{
    return const_cast<eBoundingTemplate<T>*>(SafeCast<T>(static_cast<const eBoundingObject*>(object)));
}

}  // namespace xGeometry
