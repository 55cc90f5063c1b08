#pragma once
// The one reaction to a pairwise operation that has no function for its
// types.
//
//     xGeometry::CallError("Xform", "eBox2", "Matrix34", nullptr);
//     // fatal: "xGeometry::Xform(eBox2, Matrix34) not found"
#include "geometry/geometry_api.h"

namespace xGeometry {

// Raises "xGeometry::<op>(<nameA>, <nameB>) <what>" as a fatal error; a
// null what reads "not found".
[[noreturn]] GEOMETRY_API void CallError(const char* op, const char* nameA, const char* nameB, const char* what);

}  // namespace xGeometry
