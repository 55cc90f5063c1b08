#pragma once
// The reflection converters of the vectors and of Matrix33, for the
// registration at load (library.cpp).
#include "geometry/geometry_api.h"

namespace xGeometry::xInternal {

// Enters the type name and the five converters of each type.
GEOMETRY_LOCAL void RegisterVec2();
GEOMETRY_LOCAL void RegisterVec3();
GEOMETRY_LOCAL void RegisterVec4();
GEOMETRY_LOCAL void RegisterMatrix33();

// The text form: the vector becomes zero, then the first count blank-separated
// numbers of the text (a null text has none) fill it in order.
GEOMETRY_LOCAL void ParseFloats(float* out, int count, const char* text);

}  // namespace xGeometry::xInternal
