#pragma once
// What the prototype code shares inside the library: the registry look-up
// that may change a descriptor, and the setting that brackets a load.
#include "base/set.h"
#include "scene/entity/entity_raw.h"
#include "scene/scene_api.h"

namespace xEntity::xRaw::xInternal {

// The descriptor of the id, or null for an empty or unregistered one.
SCENE_LOCAL eDesc* Lookup(const eId& id);

// "dbg_raw_entity_exceptions", defined in library.cpp: not 0 runs a
// prototype's load inside an error-handler bracket, except that 1 leaves it
// out while a scene loads.
SCENE_LOCAL extern xSet::eSet<int> rawEntityExceptions;

}  // namespace xEntity::xRaw::xInternal
