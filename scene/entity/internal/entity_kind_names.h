#pragma once
// The entity-extender kinds with a sub-name register the base name, a full
// stop and the sub-name (the base alone for an empty sub-name), each built
// once on its first request and the same text ever after.
#include "base/string.h"
#include "scene/scene_api.h"

namespace xEntity::xInternal {

// "simulator.pillar" and "simulator".
SCENE_API const string& PillarSimulatorName();
SCENE_API const string& RigidSimulatorName();
// "land_patch.cut" and "land_patch.height".
SCENE_API const string& LandPatchCutName();
SCENE_API const string& LandPatchHeightName();

}  // namespace xEntity::xInternal
