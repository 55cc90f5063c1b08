#pragma once
// How many equal steps of at most 0.5 units a length is walked in.
#include <cmath>

#include "scene/pp/pp_cost.h"

namespace xPather::xInternal {

// A walk this long is cut into no more steps: the land walk prices each
// step node by node, so longer steps only change how often the areas are
// asked.
constexpr int kMaxSteps = 1 << 20;

// ⌊length / 0.5⌋ + 1, at most kMaxSteps; 1 for a length that is not a
// number.
inline int StepCount(float length)
{
    const float steps = std::floor(length / kCostStep) + 1;
    if (!(steps >= 1))
        return 1;
    return steps < float(kMaxSteps) ? int(steps) : kMaxSteps;
}

}  // namespace xPather::xInternal
