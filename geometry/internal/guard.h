#pragma once
// The tolerances of the vector and matrix arithmetic, in one place.

namespace xGeometry::xInternal {

// Squared lengths at or below this are treated as zero before a
// normalisation.
constexpr float SQUARED_LENGTH_EPSILON = 1e-10f;
// Parallel, side and Voronoi tests.
constexpr float PARALLEL_EPSILON = 1e-5f;
// A divisor of this magnitude or less is refused rather than turned into
// an infinity.
constexpr float DIVISOR_EPSILON = 1e-10f;

inline bool UsableDivisor(float k) { return k > DIVISOR_EPSILON || k < -DIVISOR_EPSILON; }

inline float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }

}  // namespace xGeometry::xInternal
