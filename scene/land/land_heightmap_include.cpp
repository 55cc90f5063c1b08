// Stamping one heightmap into another.
#include "scene/land/land_heightmap.h"

namespace xScene::xLand {

void eHeightmap::Include(const eHeightmap*, const Vec3&, const Matrix33&, const xGeometry::eBoxGeneric<Vec2>*) {}

}  // namespace xScene::xLand
