// Filling, growing and clipping a heightmap.
#include "scene/land/land_heightmap_edit.h"

#include "scene/land/land_heightmap.h"

namespace xScene::xLand {

void eHeightmap::Fill(const xGeometry::eBoxGeneric<Vec2>&, const eCell&) {}

void eHeightmap::GrowMove(const ePoint2Generic<int>&, const ePoint2Generic<int>&, bool) {}

void eHeightmap::Clip(const xGeometry::eBoxGeneric<Vec2>&) {}

}  // namespace xScene::xLand
