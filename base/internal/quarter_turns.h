#pragma once
// An angle taken apart into whole quarter turns and the rest, for the synced
// sine, cosine and tangent.
//
//     const eQuarterTurns t = ReduceQuarterTurns(angle);   // angle > π/4
//     // angle = (4·j + t.quarter)·π/2 + t.rest.hi + t.rest.lo for some j
#include "base/base_api.h"
#include "base/internal/exact_double.h"

namespace xMath::xInternal {

struct eQuarterTurns {
    int quarter;     // 0 to 3
    eDouble2 rest;   // within [−π/4, π/4], to about 2^-100 relative
};

// For a finite angle above π/4. Exact integer arithmetic over the bits of
// 2/π, so any float angle, however large, keeps its rest to full precision.
BASE_LOCAL eQuarterTurns ReduceQuarterTurns(float angle);

}  // namespace xMath::xInternal
