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

void Remove(xEntity::eEntity* entity, const char* name)
{
    if (xEntity::eExtender* own = entity->ExtenderFind(name))
        entity->Extenders()->Remove(own);
}

// The entity's extender of the name replaced by an instance of the
// prototype's, or removed when the prototype has none; the new one or null.
// It takes the slot of the one it replaces, so that the entity's table keeps
// the order a load of its stored form builds: its raw's prototype's, then
// the extenders of other names.
xEntity::eExtender* Rebuild(xEntity::eEntity* entity, const xEntity::eEntity* prototype, const char* name)
{
    const xEntity::eExtender* original = prototype->ExtenderFind(name);
    if (!original) {
        Remove(entity, name);
        return nullptr;
    }
    xEntity::eExtender* made = xEntity::Recreate(entity, original->FullName());
    if (!made)
        return nullptr;
    made->MakeInstance(original, 0);
    xEntity::eNotify ownerSet(xEntity::NOTIFY_OWNER_SET);
    made->OnNotify(ownerSet);
    return made;
}

void ReplacePlacer(xEntity::eEntity* entity, const xEntity::eEntity* prototype, bool dead,
                   std::vector<xEntity::eExtender*>& fresh)
{
    if (auto* placer = static_cast<xEntity::xLinkage::ePlacer*>(entity->ExtenderFind("placer"))) {
        for (const auto& place : placer->Places())
            if (xEntity::eEntity* occupant = place.Occupant(); occupant && !IsDead(occupant))
                xEntity::Delete(occupant, xEntity::DM_QUIET);
    }
    if (xEntity::eExtender* made = Rebuild(entity, prototype, "placer"); made && !dead)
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

xEntity::eExtender* RebuildBuilding(xEntity::eEntity* entity, const xEntity::eEntity* prototype, bool dead)
{
    Building::LogicState kept;
    if (Building* old = Extender<Building>(entity)) {
        if (!dead) {
            if (xEntity::eEntity* extra = old->extraEntity.Get())
                xEntity::Delete(extra, xEntity::DM_QUIET);
            RemoveDummy(entity);
        }
        kept = old->TakeLogicState();
    }
    xEntity::eExtender* made = Rebuild(entity, prototype, "building");
    if (auto* building = static_cast<Building*>(made)) {
        building->recreated = true;
        if (!dead)
            building->GiveLogicState(std::move(kept));
    }
    return made;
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
        for (const char* name : kBeforeBuilding)
            fresh.push_back(Rebuild(entity, prototype, name));
        fresh.push_back(RebuildBuilding(entity, prototype, dead));
        for (const char* name : kAfterBuilding) {
            xEntity::eExtender* made = Rebuild(entity, prototype, name);
            // New zones take the radius, obstacle and boundary of the new look.
            if (auto* zones = dynamic_cast<xEntity::eZones*>(made))
                zones->SetupStructure();
            fresh.push_back(made);
        }
        if (!dead) {
            // The entity spawned once; its new extenders hear of it now.
            xEntity::Respawn(entity, fresh);
            xEntity::NC_Quant().Send(entity);
        }
        ShowDamage(entity);
    }
    eEvent(kSkeletonReplaced, &data).Send();
}

}  // namespace Game
