// Spawns through a building's door: the spawner's scheduled spawns and the
// mission command's, placed at the door point facing away from the
// building, of the building's kingdom.
#include <string>

#include "base/console.h"
#include "base/format.h"
#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/ai_placement.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_door_point.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_entity_spawner.h"
#include "game/units/units_entity_classes.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_tags.h"

namespace Game {
namespace {

// The owner's line on the console: its name and id in the text.
void Tell(const char* text, const xEntity::eEntity* owner)
{
    xConsole::eWriter(3) << (format(text) % xEntity::Name(owner) % int(owner->Id())).str() << xConsole::endl;
}

// Whether a market of the owner's own kingdom stands among the observed
// buildings.
bool HasOwnMarket(const xEntity::eEntity* owner)
{
    BuildingObserver* observer = BuildingObserver::Get();
    if (!observer)
        return false;
    for (const xEntity::eEntity* building : observer->Buildings())
        if (EntityClasses::IsMarket(building) && Diplomacy::EntitiesHaveRelation(building, owner, Diplomacy::same))
            return true;
    return false;
}

}  // namespace

xEntity::eEntity* SpawnAtDoor(const xEntity::xRaw::eId& raw, xEntity::eEntity* building,
                              const KingdomDescriptor& kingdom, xScene::eManagerType manager, const eTag& tag)
{
    const xBone::eBone* door = GetDoorPoint(building);
    if (!door)
        return nullptr;
    xEntity::eEntity* made = xEntity::eSpawn(raw).Manager(manager).DoSpawn();
    // One that its own spawn deleted (its name was taken) is none.
    if (!made || made->Deleting())
        return nullptr;
    xEntity::Tagged(made, tag, true);
    AI::PlaceEntityFacing(made, door->Position(), building->Position());
    auto* nationality = Extender<EntityNationality>(made);
    if (!nationality)
        nationality = dynamic_cast<EntityNationality*>(made->ExtenderCreate("entitynationality"));
    if (nationality)
        nationality->SetKingdom(kingdom);
    return made;
}

xEntity::eEntity* EntitySpawner::SpawnScheduled(const ScheduledSpawn& entry)
{
    xEntity::eEntity* owner = Owner();
    if (!owner)
        return nullptr;
    const EntityNationality* nationality = Extender<EntityNationality>(owner);
    if (!nationality) {
        Tell(kNoNationality, owner);
        return nullptr;
    }
    if (!nationality->IsHaveFatherLand()) {
        Tell(kNoFatherland, owner);
        return nullptr;
    }
    if (!HasDoorPoint(owner)) {
        Tell(kNoDoor, owner);
        return nullptr;
    }
    if (const Building* building = Extender<Building>(owner);
        building && (building->IsBuilding() || building->IsNearlyDestroyed()))
        return nullptr;
    static const xEntity::xRaw::eId caravan("caravan");
    if (entry.raw == caravan && EntityClasses::IsTradepost(owner) && !HasOwnMarket(owner))
        return nullptr;
    // The owner's kingdom, copied: the spawn may reach the owner.
    const KingdomDescriptor kingdom = nationality->FatherLand();
    xEntity::eEntity* made = SpawnAtDoor(entry.raw, owner, kingdom, xScene::eManagerType(owner->Manager()), entry.tag);
    if (!made) {
        xDebug::Warning(0, kWhere, (format(kCantSpawn) % entry.raw.c_str()).str());
        return nullptr;
    }
    AddAlive(made);
    AI::NC_SpawnedBySpawner().Send(made);
    NC_EntitySpawned(made).Send(owner);
    return made;
}

}  // namespace Game
