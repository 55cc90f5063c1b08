// Stripped copies of a building prototype: the build-area copy that place
// tests read, and the preview copy the building control shows.
#include <cstring>

#include "game/ai/ai_attacker.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_motivator.h"
#include "game/ai/ai_sensor.h"
#include "game/diplomacy/diplomacy_fog_flags.h"
#include "game/buildings/buildings_build_area_storage.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_building_section.h"
#include "game/buildings/buildings_placer_hack.h"
#include "game/buildings/buildings_sewers.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_guard_point.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/extenders/extenders_name.h"
#include "game/extenders/extenders_zone_linker.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/magic/magic_rpg_module.h"
#include "game/spawn/spawn_entity_spawner.h"
#include "game/spawn/spawn_keep_population.h"
#include "game/spawn/spawn_spawner_extender.h"
#include "game/units/units_fx_attachment.h"
#include "game/units/units_treasures_generator.h"
#include "game/utility/utility_build_area.h"
#include "game/utility/utility_delete_extender.h"
#include "game/utility/utility_entity.h"
#include "game/utility/utility_text.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_zones.h"

namespace Game {

namespace {

// Far off every map.
const Vec2 kCopyPlace(100000.0f, 0.0f);

// The game logic a copy must not run, taken off in this order. The sounds
// join the list with their extender class.
void StripGameLogic(xEntity::eEntity* entity)
{
    using Utility::DeleteExtender;
    DeleteExtender<Building>(entity);
    DeleteExtender<Sewers>(entity);
    DeleteExtender<Health>(entity);
    DeleteExtender<EntityNationality>(entity);
    DeleteExtender<VhInventory>(entity);
    DeleteExtender<RPGModule>(entity);
    DeleteExtender<AI::Behaviour>(entity);
    DeleteExtender<AI::Vision::Sensor>(entity);
    DeleteExtender<Attacker>(entity);
    DeleteExtender<AI::Motivator>(entity);
    DeleteExtender<GuardPoint>(entity);
    DeleteExtender<NameExtender>(entity);
    DeleteExtender<Level>(entity);
    DeleteExtender<KeepPopulation>(entity);
    DeleteExtender<EntitySpawner>(entity);
    DeleteExtender<Trading::EntitySeller>(entity);
    DeleteExtender<TreasuresGenerator>(entity);
    DeleteExtender<ZoneLinker>(entity);
    DeleteExtender<SpawnerExtender>(entity);
    DeleteExtender<FXAttachment>(entity);
}

// Steps common to both copies: spawned off the map without quants and
// logic, its build area kept in a storage in place of its zones, its placer
// replaced by the quiet one.
xEntity::eEntity* MakeCopy(const xEntity::xRaw::eId& raw)
{
    // Put back on every way out, a throwing report included.
    const xRnd::eInstalled generator(xRnd::std);
    xEntity::eEntity* entity =
        xEntity::eSpawn(raw).Position(kCopyPlace).Manager(xScene::eManagerType(0)).DisableSpawn();
    if (!entity)
        return nullptr;
    // The scene does not hold a copy: one left unfinished by a throw goes.
    struct Unfinished {
        xEntity::eEntity* entity;
        ~Unfinished() { Utility::DeleteEntityNow(entity); }
    } unfinished{entity};
    entity->Quantable(xEntity::eEntity::eQ_Never);
    StripGameLogic(entity);
    auto* storage = static_cast<BuildAreaStorage*>(entity->ExtenderCreate("buildareastorage"));
    if (xGeometry::eObb2 box; storage && GetBuildAreaBox(entity, box))
        storage->SetBox(box);
    Utility::DeleteExtender<xEntity::eZones>(entity);
    if (auto* placer = static_cast<xEntity::xLinkage::ePlacer*>(
            entity->ExtenderFind(xEntity::xLinkage::ePlacer::FastId()))) {
        auto* hack = new PlacerHack;
        hack->MakeInstanceLocal(placer);
        Utility::DeleteExtender<xEntity::xLinkage::ePlacer>(entity);
        entity->Extenders()->Add(hack, true);
        hack->SetOwner(entity);
    }
    entity->Spawn();
    unfinished.entity = nullptr;
    return entity;
}

// The copy's placed parts, taken before any of them goes.
std::vector<xEntity::eEntity*> PlacedParts(const xEntity::eEntity* entity)
{
    std::vector<xEntity::eEntity*> parts;
    for (const xEntity::xLinkage::ePlace& place : xEntity::Placer(entity)->Places())
        if (xEntity::eEntity* part = place.Occupant())
            parts.push_back(part);
    return parts;
}

void HideAndDelete(xEntity::eEntity* part)
{
    part->Visible(false);
    Utility::DeleteEntityNow(part);
}

}  // namespace

xEntity::eEntity* Building::CreateBuildArea(const xEntity::xRaw::eId& raw)
{
    xEntity::eEntity* entity = MakeCopy(raw);
    if (!entity)
        return nullptr;
    for (xEntity::eEntity* part : PlacedParts(entity)) {
        Utility::DeleteExtender<xEntity::eZones>(part);
        const string name = xEntity::Name(part);
        if (std::strstr(name.c_str(), "scaffold") || GetLevelFromName(name) != 0) {
            HideAndDelete(part);
            continue;
        }
        part->Flag(FogFlags::NotFogable(), true);
        part->Visible(true);
    }
    return entity;
}

xEntity::eEntity* Building::CreateBuildPreview(const xEntity::xRaw::eId& raw)
{
    xEntity::eEntity* entity = MakeCopy(raw);
    if (!entity)
        return nullptr;
    for (xEntity::eEntity* part : PlacedParts(entity)) {
        Utility::DeleteExtender<xEntity::eZones>(part);
        const BuildingPiece* piece = Extender<BuildingPiece>(part);
        if ((piece && piece->is_static) || GetLevelFromName(xEntity::Name(part)) != 0)
            HideAndDelete(part);
    }
    return entity;
}

void Building::SetVisibleWithParts(xEntity::eEntity* entity, bool visible)
{
    if (!entity)
        return;
    for (xEntity::eEntity* part : PlacedParts(entity))
        part->Visible(visible);
    entity->Visible(visible);
}

}  // namespace Game
