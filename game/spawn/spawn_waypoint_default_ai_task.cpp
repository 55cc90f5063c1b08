// The spawned units walking a waypoint path.
#include "game/spawn/spawn_waypoint_default_ai_task.h"

#include "game/ai/tasks/tasks_functional.h"
#include "game/utility/utility_browse.h"
#include "rix/serve_param.h"

namespace Game {
namespace {

void WalkNames(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    // The property stores the index into this list, so the order of the names must match the
    // numbers ApplyGroup passes on.
    list.items.insert(list.items.end(), {"pacific", "aggressive", "ultra_agressive"});
}

}  // namespace

void WaypointDefaultAITask::HandleProperties()
{
    // Both descriptions are built on the first call and shared by every task of this type.
    static const xRix::eValueInfo walks = xRix::MakeSelectInfoEx(&WalkNames, nullptr);
    static const xRix::eValueInfo paths = xRix::MakeSelectInfo(&Utility::GetWaypointsGroups, nullptr);
    xRix::Param("type", type, &walks);
    xRix::Param("waypoint", waypoint, &paths);
}

void WaypointDefaultAITask::ApplyGroup(const Entities& entities)
{
    // One functor receives the whole group, since a fresh one per entity would not gather them;
    // null entries are passed over.
    AI::Functional::SetWaypoint gather(nullptr, waypoint, type);
    for (xEntity::eEntity* entity : entities)
        if (entity)
            gather(entity);
}

}  // namespace Game
