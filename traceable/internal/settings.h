#pragma once
// The library's settings.
#include "base/set.h"
#include "traceable/traceable_api.h"

namespace xTraceable::xInternal {

// "v_volumeSides": polyhedra are drawn with each side in its own colour,
// moved a little outward.
TRACEABLE_LOCAL extern xSet::eSet<bool> volumeSides;

}  // namespace xTraceable::xInternal
