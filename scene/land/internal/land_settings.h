#pragma once
// The settings of the land, defined in land_settings.cpp.
#include <cstdint>

#include "base/set.h"
#include "scene/scene_api.h"

namespace xScene::xLand::xInternal {

// "v_heightmapLod": the level the heightmap drawing shows (0 below 1, at
// most the last level).
SCENE_LOCAL extern xSet::eSet<int32_t> heightmapLod;
// "v_heightmapSlopeLevel": when not 0, the height drawing shows nodes of a
// slope class below it grey and the others blue.
SCENE_LOCAL extern xSet::eSet<int32_t> heightmapSlopeLevel;
// "v_heightmapEx": the drawing shows a flat plus sign at each node instead
// of lines that follow the terrain.
SCENE_LOCAL extern xSet::eSet<bool> heightmapEx;

}  // namespace xScene::xLand::xInternal
