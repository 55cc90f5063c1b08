// The build area as a box.
#include "game/buildings/buildings_build_area_shape.h"

#include "game/buildings/buildings_build_area_storage.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_build_area.h"

namespace Game {
namespace {

// Finds an entity's build area, from its storage extender if it has one and otherwise from its
// zone. GetBuildAreaShape rests on FindBuildAreaShape and adds the report and the empty box for a
// failed search.
constexpr const char* kWhere = "Game/Buildings/BuildingConditions";
constexpr int kNoZonesLine = 76;
constexpr int kNoAreaLine = 87;

}  // namespace

xGeometry::eObb2 GetBuildAreaShape(const xEntity::eEntity* entity)
{
    xGeometry::eObb2 box{Vec2(0, 0), Vec2(1, 0), Vec2(0, 0)};
    // Null returns the empty box here, before the report, which is meant for real entities.
    if (!entity || FindBuildAreaShape(entity, box))
        return box;
    ReportMissingBuildArea(entity, kWhere, kNoZonesLine, kNoAreaLine);
    return xGeometry::eObb2{Vec2(0, 0), Vec2(1, 0), Vec2(0, 0)};
}

bool FindBuildAreaShape(const xEntity::eEntity* entity, xGeometry::eObb2& box)
{
    if (!entity)
        return false;
    // The storage goes first, since a copy that carries it has lost its zones.
    if (const BuildAreaStorage* storage = Extender<BuildAreaStorage>(entity)) {
        box = storage->GetBox();
        return true;
    }
    return GetBuildAreaBox(entity, box);
}

}  // namespace Game
