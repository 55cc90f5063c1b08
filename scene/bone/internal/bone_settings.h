#pragma once
// The console settings of the bone code, defined with the library's
// registrations (scene/library.cpp).
#include "base/set.h"
#include "scene/scene_api.h"

namespace xBone::xInternal {

// "v_bonesIk": bone dumps show the joints' access and values.
SCENE_LOCAL extern xSet::eSet<bool> bonesIk;

}  // namespace xBone::xInternal
