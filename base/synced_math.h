#pragma once
// The maths functions of synced state. The C library picks its code by
// processor, and its sine, for one, differs in the last bit between
// processors for some angles; peers that compare a checksum of the game's
// state must get the same bits, so whatever feeds that state takes its
// sines, cosines, tangents, arc functions, exponents, logarithms and powers
// from here. These use only double-precision additions, multiplications,
// divisions and square roots (no fused multiply-add) and exact integer
// arithmetic: every processor and compiler gives the same bits. Each result
// lies within one ulp of the correctly rounded value and is that value
// almost always (the sine, cosine and tangent are carried to about 2^-57).
// Angles are radians. Special values follow the C library's functions
// (NaN in, NaN out; sin(±∞) is NaN; atan2 of zeros by their signs).
//
//     const float c = xMath::Cos(angle), s = xMath::Sin(angle);
//     const float heading = xMath::Atan2(d.y, d.x);
#include "base/base_api.h"

namespace xMath {

BASE_API float Sin(float angle);
BASE_API float Cos(float angle);
BASE_API float Tan(float angle);
// In [−π/2, π/2]; NaN outside [−1, 1].
BASE_API float Asin(float x);
// In [0, π]; NaN outside [−1, 1].
BASE_API float Acos(float x);
// In [−π/2, π/2].
BASE_API float Atan(float x);
// The angle of the point (x, y), in [−π, π].
BASE_API float Atan2(float y, float x);
// e^x.
BASE_API float Exp(float x);
// The natural logarithm; −∞ at 0, NaN below.
BASE_API float Log(float x);
// base^exponent; a negative base needs a whole exponent (NaN otherwise).
BASE_API float Pow(float base, float exponent);

}  // namespace xMath
