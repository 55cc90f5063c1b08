// Re-skinning a living entity in place: the skeleton, the placer and the
// extenders that depend on the model rebuilt from the new prototype.
#include <cmath>
#include <vector>

#include "base/console.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/units/units_visual_patches_manager.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_placer.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/entity_recreate.h"
#include "scene/entity/entity_respawn.h"
#include "scene/entity/entity_zones.h"
#include "scene/scene/scene.h"

namespace Game {
namespace {

// The extenders that follow the model, in the order they are rebuilt; the
// building goes between the structure and the zones.
constexpr const char* kBeforeBuilding[] = {"itemsattachment", "fxattachment", "fsm", "structure"};
constexpr const char* kAfterBuilding[] = {"zones", "upgrades", "buildareastorage", "visialstatemanager", "sound"};
constexpr float kDummyReach = 0.1f;
// Below this share of its maximum a building shows damage.
constexpr float kFullHealth = 0.999f;

// What of the entity's life the new look takes over: a living one's state
// and places, a dead one's nothing; an entity being read takes its state
// from its blocks, read after the new extenders are made.
enum class Carried { Living, Dead, Loaded };

void ReplacePlacer(xEntity::eEntity* entity, const xEntity::eEntity* prototype, bool dead,
                   std::vector<xEntity::eExtender*>& fresh)
{
    if (auto* placer = static_cast<xEntity::xLinkage::ePlacer*>(entity->ExtenderFind("placer"))) {
        for (const auto& place : placer->Places())
            if (xEntity::eEntity* occupant = place.Occupant(); occupant && !IsDead(occupant))
                xEntity::Delete(occupant, xEntity::DM_QUIET);
    }
    if (xEntity::eExtender* made = xEntity::RecreateFrom(entity, prototype, "placer"); made && !dead)
        fresh.push_back(made);
}

// The first marker of raw "vhdummy" lying at the entity is announced and
// deleted.
void RemoveDummy(const xEntity::eEntity* entity)
{
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene)
        return;
    const xEntity::xRaw::eId dummy("vhdummy");
    for (xEntity::eEntity* other : scene->Entities()) {
        if (!other || other == entity || other->RawId() != dummy)
            continue;
        const Vec3 d = other->Position() - entity->Position();
        if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > kDummyReach)
            continue;
        xEntity::eEntityEventData data(other);
        eEvent(VisualPatchesManager::kDummyRemoved, &data).Send();
        xEntity::Delete(other, xEntity::DM_QUIET);
        return;
    }
}

xEntity::eExtender* RebuildBuilding(xEntity::eEntity* entity, const xEntity::eEntity* prototype, Carried carried)
{
    Building::LogicState kept;
    Building* old = carried == Carried::Loaded ? nullptr : Extender<Building>(entity);
    if (old) {
        if (carried == Carried::Living) {
            if (xEntity::eEntity* extra = old->extraEntity.Get())
                xEntity::Delete(extra, xEntity::DM_QUIET);
            RemoveDummy(entity);
        }
        kept = old->TakeLogicState();
    }
    xEntity::eExtender* made = xEntity::RecreateFrom(entity, prototype, "building");
    if (auto* building = static_cast<Building*>(made); building && carried != Carried::Loaded) {
        building->recreated = true;
        if (carried == Carried::Living)
            building->GiveLogicState(std::move(kept));
    }
    return made;
}

// The model's extenders after the skeleton and the placer, in their order.
void RebuildModel(xEntity::eEntity* entity, const xEntity::eEntity* prototype, Carried carried,
                  std::vector<xEntity::eExtender*>& fresh)
{
    for (const char* name : kBeforeBuilding)
        fresh.push_back(xEntity::RecreateFrom(entity, prototype, name));
    fresh.push_back(RebuildBuilding(entity, prototype, carried));
    for (const char* name : kAfterBuilding) {
        xEntity::eExtender* made = xEntity::RecreateFrom(entity, prototype, name);
        // New zones take the radius, obstacle and boundary of the new look;
        // an entity being read sets them up when it spawns.
        if (auto* zones = dynamic_cast<xEntity::eZones*>(made); zones && carried != Carried::Loaded)
            zones->SetupStructure();
        fresh.push_back(made);
    }
}

// A damaged building is shown whole, rebuilt for the new look, then given
// its health back, so that the new look shows the damage.
void ShowDamage(xEntity::eEntity* entity)
{
    Health* health = Extender<Health>(entity);
    if (!health || IsDead(entity) || health->Current() >= health->Max() * kFullHealth)
        return;
    const float old = health->Current();
    health->SetHealth(health->Max(), true);
    xEntity::NC_Quant().Send(entity);
    if (Building* building = Extender<Building>(entity))
        building->RebuildDamage();
    health->SetHealth(old, true);
    xEntity::NC_Quant().Send(entity);
}

}  // namespace

void VisualPatchesManager::ReplaceSkeleton(xEntity::eEntity* entity, const xEntity::xRaw::eId& raw)
{
    if (!entity)
        return;
    SkeletonReplaceData data(entity, raw);
    eEvent(kSkeletonReplacing, &data).Send();
    // Inside a quant the game's synced generator is the one in force.
    if (xRnd::randomizer == &xRnd::synced)
        xConsole::eWriter(0) << kInsideQuant;
    // The prototype may be read now, and its reading spawns nothing of
    // ours to hear.
    SetHandler(xEntity::EVENT_SPAWNED, false);
    const xEntity::eEntity* prototype = raw.Entity();
    SetHandler(xEntity::EVENT_SPAWNED, true);

    // A raw without a prototype changes nothing: the entity keeps its look,
    // its places and their occupants.
    if (prototype) {
        const bool dead = IsDead(entity);
        std::vector<xEntity::eExtender*> fresh;
        ReplacePlacer(entity, prototype, dead, fresh);
        xEntity::SetSkeleton(entity, raw, false);
        RebuildModel(entity, prototype, dead ? Carried::Dead : Carried::Living, fresh);
        if (!dead) {
            // The entity spawned once; its new extenders hear of it now.
            xEntity::Respawn(entity, fresh);
            xEntity::NC_Quant().Send(entity);
        }
        ShowDamage(entity);
    }
    eEvent(kSkeletonReplaced, &data).Send();
}

void VisualPatchesManager::OnSkeletonLoaded(xEntity::eEntity* entity)
{
    // The load has read the model's prototype for its skeleton already.
    const xEntity::eEntity* prototype = entity ? entity->SkeletonOrigin().Entity() : nullptr;
    if (!prototype || prototype == entity)
        return;
    std::vector<xEntity::eExtender*> fresh;
    xEntity::RecreateFrom(entity, prototype, "placer");
    RebuildModel(entity, prototype, Carried::Loaded, fresh);
}

}  // namespace Game
