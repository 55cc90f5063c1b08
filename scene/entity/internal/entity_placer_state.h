#pragma once
// The placer's process-wide object, defined in library.cpp.
#include <memory>

#include "scene/entity/entity_placer.h"
#include "scene/scene_api.h"

namespace xEntity::xInternal {

// The placer with no places that entities without one answer with; made on
// first use, kept for the life of the process.
SCENE_LOCAL extern std::unique_ptr<xLinkage::ePlacer> defaultPlacer;

}  // namespace xEntity::xInternal
