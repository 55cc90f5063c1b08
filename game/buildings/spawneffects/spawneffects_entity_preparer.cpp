// The entity preparer: its queue of build grounds and its passes over the
// scene.
#include "game/buildings/spawneffects/spawneffects_entity_preparer.h"

#include <algorithm>

#include "base/console.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_placement.h"
#include "game/buildings/buildings_build_area_storage.h"
#include "game/buildings/buildings_build_ground.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_building_section.h"
#include "game/buildings/buildings_door_point.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/utility/utility_entity.h"
#include "game/utility/utility_soft_deleter.h"
#include "game/world/world_nature_tree.h"
#include "geometry/bounding_object.h"
#include "geometry/primitives.h"
#include "geometry/sphere.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_zones.h"
#include "scene/land/land_extender.h"
#include "scene/scene/scene.h"
#include "scene/spatial/spatial_extender.h"

namespace Game {

namespace {

// Clears props from new build grounds over several quants and moves units out of freshly spawned
// buildings. A finished ground enters the queue, Start makes it current and sizes the batch, and
// Quant walks the scene's entities slice by slice until the pass ends and Start takes the next
// ground. HandleEvent keeps the queue and the current ground clear of entities that are deleted or
// have had their look replaced. Spawned buildings bypass the queue and are handled at once.
constexpr xConsole::eMode kError = 3;
constexpr int kStepNoZonesLine = 115;
constexpr int kStepNoAreaLine = 122;
constexpr int kSpawnedNoZonesLine = 240;
constexpr int kSpawnedNoAreaLine = 247;
// A building's zones of this flag each send the units in its area to the
// door once.
constexpr uint32_t kDoorZoneFlag = 0x40;
constexpr float kDeleteDelay = 2.0f;
constexpr float kProbeRadius = 0.1f;

bool HasFlag(const xEntity::eEntity* entity, const char* name)
{
    // A negative id means the flag name is not defined; it counts as not set, and Flag is not
    // asked.
    const int id = xEntity::eEntityFlags::Definition().Find(name);
    return id >= 0 && entity->Flag(id);
}

// The entity stands in the box, and so do its bounds where it has them.
bool StandsIn(const xEntity::eEntity* entity, const xGeometry::eObb2& box)
{
    // The position is tested first, as a circle of radius 0.1. An entity whose bounds reach into
    // the box while its position lies outside is therefore left alone.
    const xGeometry::eCircle2 probe{Vec2(entity->Position().x, entity->Position().y), kProbeRadius};
    if (!xGeometry::Intersecting(box, probe))
        return false;
    const auto* zones = static_cast<const xEntity::eZones*>(entity->ExtenderFind(xEntity::eZones::FastId()));
    if (!zones)
        return true;
    const xGeometry::eBox3 bounds = zones->Boundary();
    // Height is dropped, so an entity far above or below the ground is judged by its x and y only.
    const xGeometry::eBox2 flat{Vec2(bounds.min.x, bounds.min.y), Vec2(bounds.max.x, bounds.max.y)};
    return xGeometry::Intersecting(box, flat);
}

}  // namespace

// One match is enough to spare the entity: an extender of a listed kind, a flag, a raw id, a
// deletion under way, or being the land itself. Quant deletes whatever else stands in the widened
// box, so a new kind of object that must survive needs a test here.
bool BuildingSpawnEffect_EntityPreparer::Protected(const xEntity::eEntity* entity)
{
    if (Extender<Nature::Tree>(entity) || Extender<BuildingPiece>(entity) || Extender<Building>(entity) ||
        Extender<BuildAreaStorage>(entity) || Extender<BuildGround>(entity) || Extender<AI::Behaviour>(entity))
        return true;
    if (HasFlag(entity, "wather_entity") || HasFlag(entity, "building_background"))
        return true;
    const string& raw = entity->RawId().Text();
    if (raw == "selection_building" || raw == "unit_water_splash")
        return true;
    if (entity->Deleting())
        return true;
    // The land's entity is told by identity, as no extender or flag test above names it.
    const xScene::xLand::eLand* land = xScene::xLand::eLand::SE_Find();
    return land && land->Entity() == entity;
}

void BuildingSpawnEffect_EntityPreparer::OnBuildGroundReady(xEntity::eEntity* dummy)
{
    queue.RemoveNulls();
    std::vector<xEntity::eEntity*>& waiting = queue.entities;
    // Both lists are searched, so a ground reported twice waits once and an excluded one is not
    // queued again.
    if (std::find(excluded.begin(), excluded.end(), dummy) == excluded.end() &&
        std::find(waiting.begin(), waiting.end(), dummy) == waiting.end())
        waiting.push_back(dummy);
    // While a pass runs the ground just waits; Start takes it from the front later, in order of
    // arrival.
    if (!active && dummy)
        Start();
}

// Called when a ground arrives while idle, when a pass ends, when a ground has no build area and
// when the current one goes. Each call replaces the current ground and restarts progress at zero.
void BuildingSpawnEffect_EntityPreparer::Start()
{
    queue.RemoveNulls();
    if (queue.entities.empty()) {
        active = false;
        current = nullptr;
        return;
    }
    active = true;
    const xScene::eScene* scene = xScene::eScene::the;
    const int count = scene ? int(scene->Entities().size()) : 0;
    // At least one a quant: a small scene's pass still ends.
    batch = std::max(count / 8, 1);
    current = queue.entities.front();
    queue.entities.erase(queue.entities.begin());
    progress = 0;
}

void BuildingSpawnEffect_EntityPreparer::Quant()
{
    xEntity::eEntity* entity = current.Get();
    if (!active || !entity)
        return;
    xGeometry::eObb2 area;
    if (!BuildArea(entity, kStepNoZonesLine, kStepNoAreaLine, area)) {
        // Told once: the next queued ground goes on.
        Start();
        return;
    }
    // The clearing box is wider than the build area itself, while OnBuildingSpawned uses the plain
    // area.
    const xGeometry::eObb2 box = Widened(area);
    const xScene::eScene* scene = xScene::eScene::the;
    // Counted afresh each quant, since the scene can grow or shrink during a pass, while batch
    // stays as Start set it. Without a scene the count is 0, the loop never touches the null
    // pointer and the pass ends.
    const int count = scene ? int(scene->Entities().size()) : 0;
    const int end = std::min(progress + batch, count);
    for (int i = progress; i < end; ++i) {
        xEntity::eEntity* candidate = scene->Entities()[size_t(i)];
        if (candidate && !Protected(candidate) && StandsIn(candidate, box))
            SoftDeleter::DeleteLater(candidate, kDeleteDelay);
    }
    progress = end;
    // Also ends the pass when the scene has shrunk below progress, as end is then capped at the
    // count.
    if (progress >= count)
        Start();
}

void BuildingSpawnEffect_EntityPreparer::OnBuildingSpawned(xEntity::eEntity* building)
{
    xGeometry::eObb2 area;
    if (!building || !BuildArea(building, kSpawnedNoZonesLine, kSpawnedNoAreaLine, area))
        return;
    // Not null here: BuildArea succeeds only when the building has its zones extender.
    const auto* zones = static_cast<const xEntity::eZones*>(building->ExtenderFind(xEntity::eZones::FastId()));
    const xGeometry::eBoundingTemplate<xGeometry::eObb2> bound(area);
    for (xEntity::eEntity* unit : xSpatial::IntersectMain(&bound, 1, nullptr)) {
        if (!EntityClasses::IsUnit(unit))
            continue;
        for (const xEntity::eZone* zone : *zones) {
            if ((zone->flags & kDoorZoneFlag) == 0)
                continue;
            if (const xBone::eBone* door = GetDoorPoint(building))
                AI::PlaceEntityFacing(unit, door->Position(), building->Position());
            else
                xConsole::eWriter(kError) << "door_p bone not found in " << xEntity::Name(building) << xConsole::endl;
        }
    }
}

void BuildingSpawnEffect_EntityPreparer::HandleEvent(eEvent& event)
{
    const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
    xEntity::eEntity* entity = data ? data->entity : nullptr;
    if (!entity)
        return;
    // Must come before the Start below, which would otherwise be able to take the same entity from
    // the queue again.
    Utility::RemoveValue(queue.entities, entity);
    if (event == EVENT_LOOK_REPLACED && std::find(excluded.begin(), excluded.end(), entity) == excluded.end())
        excluded.push_back(entity);
    if (current.Get() == entity) {
        current = nullptr;
        // The pass of a ground that goes ends here; the next one starts.
        Start();
    }
}

}  // namespace Game
