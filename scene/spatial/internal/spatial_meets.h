#pragma once
// The narrow test of the storage: whether two bounding objects meet. Areas
// of any kinds share a storage, and the tables have no cell for some pairs
// of kinds (a flat shape and a solid one): such a pair does not meet,
// rather than stopping the game on a fatal dispatch error.
#include "geometry/dispatch.h"

namespace xSpatial::xInternal {

inline bool Meets(const xGeometry::eBoundingObject& a, const xGeometry::eBoundingObject& b)
{
    const xGeometry::xDispatch::eArg first = xGeometry::xDispatch::Arg(a), second = xGeometry::xDispatch::Arg(b);
    const eVirtualTable* table = xGeometry::virtual_intersector;
    if (!table || !table->Cell(first.type, second.type))
        return false;
    return xGeometry::Intersecting(a, b);
}

}  // namespace xSpatial::xInternal
