#pragma once
// The tangent solver of the vehicle builders: the two unit vectors n with
// n · d = k.
#include "geometry/vec2.h"

namespace xPather::xInternal {

// Roots of the quadratic in the coordinate in which d is smaller in absolute
// value (x when |d.x| ≤ |d.y|), first the smaller root; false when d is
// (nearly) zero or the discriminant is negative.
bool Tangents(const Vec2& d, float k, Vec2& first, Vec2& second);

}  // namespace xPather::xInternal
