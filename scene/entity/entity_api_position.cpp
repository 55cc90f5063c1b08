// The free position near a point: the entity's probe tested at the start,
// then around it.
#include "scene/entity/entity_api_position.h"

#include "scene/entity/internal/entity_free_probe.h"
#include "scene/entity/internal/entity_free_rings.h"

namespace xEntity {

bool GetFreePosition(const eEntity* entity, Vec3& position, float, float keepAway)
{
    if (!entity)
        return false;
    const Vec2 start(position.x, position.y);
    xInternal::eFreeProbe probe(*entity, start, keepAway);
    if (probe.Free(start, position.z))
        return true;
    position.z = 0;
    Vec2 found;
    const bool free =
        xInternal::SearchRings(start, probe.Step(), [&](const Vec2& p) { return probe.Free(p, 0); }, found);
    position.x = found.x;
    position.y = found.y;
    return free;
}

}  // namespace xEntity
