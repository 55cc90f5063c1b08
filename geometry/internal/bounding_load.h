#pragma once
// The kind loaders of the registry (library.cpp): each sets the kind's
// defaults, then reads the entries of the current block.
#include "geometry/geometry_api.h"
#include "io/sdl_fwd.h"

namespace xGeometry {
class eBoundingObject;
}

namespace xGeometry::xInternal {

template <class T>
GEOMETRY_LOCAL eBoundingObject* LoadKind(xIo::xSdl::eReader& reader);

}  // namespace xGeometry::xInternal
