// The ground under a point for the particle collisions.
#include "flowfx/land_height.h"

#include <algorithm>

#include "geometry/vec2.h"
#include "scene/land/land_extender.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_queries.h"

namespace xParticleFlow {

bool GroundHeight(const Vec3& p, bool precized, float& h)
{
    const Vec2 at(p.x, p.y);
    // The precise altitude is returned as it is: this path looks at neither the height map nor the
    // water level.
    if (precized) {
        h = xScene::xLand::PrecisedAltitude()(at);
        return true;
    }
    const xScene::xLand::eHeightmap* map = xScene::xLand::Heightmap();
    if (!map)
        return false;
    const ePoint2Generic<int> size = map->Size();
    // An empty grid has to be refused here, since the clamp below would get an upper bound of −1,
    // under its lower one.
    if (size.x <= 0 || size.y <= 0)
        return false;
    const ePoint2Generic<int> node = map->PlainToNode(at, 0);
    const xScene::xLand::eCell& cell =
        map->LOD(0).cells.At(std::clamp(node.x, 0, size.x - 1), std::clamp(node.y, 0, size.y - 1));
    h = cell.Altitude();
    // The low four bits hold the cell's type. For types 3 to 5 the higher of ground and water
    // counts: with water at 5, ground at 2 gives 5 and ground at 7 stays 7.
    const int type = cell.TypeWord() & 0xF;
    if (type >= 3 && type <= 5)
        h = std::max(h, xScene::WaterAltitude());
    return true;
}

}  // namespace xParticleFlow
