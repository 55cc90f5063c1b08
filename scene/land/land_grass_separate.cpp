// Separating the grass: an entity spawned for every grass cell.
#include "geometry/synced_math.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_spawn.h"
#include "scene/land/land_grass.h"
#include "scene/land/land_grass_patterns.h"
#include "scene/land/land_queries.h"

namespace xScene::xLand::xGrass {

// Walks the grid's bound, right and bottom excluded, and spawns the prototype named by each grass
// cell's pattern and model, at the cell's point on the land.
void eManager::Separate()
{
    const std::vector<ePattern>& patterns = ePatterns::Get()->List();
    const eRect& bound = cells_.Bound();
    for (int y = bound.top; y < bound.bottom; ++y)
        for (int x = bound.left; x < bound.right; ++x) {
            const eCell& cell = cells_.At(x, y);
            // A cell may name a pattern position that the list does not have; it is skipped, as is
            // a model position beyond the pattern's models below.
            if (!cell.Grass() || size_t(cell.Pattern()) >= patterns.size())
                continue;
            const ePattern& pattern = patterns[size_t(cell.Pattern())];
            if (size_t(cell.Model()) >= pattern.models.size())
                continue;
            const Vec2 c = CellToWorld(x, y);
            // The heading becomes a unit direction in the ground plane: 0 gives (1, 0, 0).
            const float a = cell.Heading();
            xEntity::eSpawn(xEntity::xRaw::eId(pattern.models[size_t(cell.Model())].name))
                .Position(Vec3(c.x, c.y, LandAltitude(c)))
                .Direction(Vec3(xMath::Cos(a), xMath::Sin(a), 0))();
        }
}

}  // namespace xScene::xLand::xGrass
