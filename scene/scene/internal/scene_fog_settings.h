#pragma once
// The fog's settings, defined in scene_fog_console.cpp.
#include "base/set.h"
#include "scene/scene_api.h"

namespace xScript {
class eAtom;
}

namespace xScene::xFog::xInternal {

// The side of eField's cells.
SCENE_LOCAL extern xSet::eSet<float> fieldCellSize;
// The areas' debug circles.
SCENE_LOCAL extern xSet::eSet<bool> showAreas;
// The areas drawn in the entity layer as well.
SCENE_LOCAL extern xSet::eSet<bool> debugFog;

// A new "g_fogEnable" command, for the console's table in library.cpp.
SCENE_LOCAL xScript::eAtom* MakeFogEnable();

}  // namespace xScene::xFog::xInternal
