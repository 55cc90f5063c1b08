// "Spawn": what its keywords do.
#include <string>
#include <vector>

#include "base/format.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_fog_flags.h"
#include "game/diplomacy/diplomacy_fog_visor.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/spawn/spawn_entity_spawner.h"
#include "game/spawn/spawn_place_finder.h"
#include "game/stdlib/stdlib_report.h"
#include "game/triggerssystem/commands/commands_spawn.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_random.h"
#include "game/utility/utility_text.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zone.h"
#include "scene/scene/scene_manager.h"

namespace Game::TriggerSystem {
namespace {

eTag TagOf(const string& text) { return eTag(Utility::ToLower(text)); }

// The count a run takes: a mission's text may hold any number, and one past
// the limit would spawn or queue without bound.
int CountOf(int count)
{
    if (count <= SC_Spawn::kMostOfAPrototype)
        return count;
    ReportError(SC_Spawn::kCountWhere, "Spawn: count " + std::to_string(count) + " taken as " +
                                           std::to_string(SC_Spawn::kMostOfAPrototype));
    return SC_Spawn::kMostOfAPrototype;
}

// Full health, forced past a health lock, between two refreshes of a
// building's look.
void FillHealth(xEntity::eEntity* entity)
{
    Health* health = Extender<Health>(entity);
    if (!health)
        return;
    Game::Building* building = Extender<Game::Building>(entity);
    if (building)
        building->RefreshByHealth();
    health->SetHealth(health->Max(), true);
    if (building)
        building->RefreshByHealth();
}

// Count entities of each prototype at places searched anew near the zone,
// each of the nationality (when given), tagged, with the effect beside it
// (when it names a prototype). A spawn that fails ends the run; those
// before it stay.
void SpawnNearZone(const xHelper::eZone& zone, int count, const string& separators, const string& entities,
                   const string& tag, bool fullHealth, const string& fx, const string& nationality)
{
    const eTag tagged = TagOf(tag);
    const xEntity::xRaw::eId effect = RawOf(fx);
    const int most = CountOf(count);
    for (const string& name : SplitSet(entities, separators.c_str())) {
        const xEntity::xRaw::eId raw = RawOf(name);
        for (int i = 0; i < most; ++i) {
            bool found = false;
            const Vec3 at = SpawnPlaceFinder::FindPlaceForRawId(zone.Position(), raw, found);
            xEntity::eEntity* made = xEntity::eSpawn(raw).Position(at).Manager(xScene::MT_GAME).DoSpawn();
            if (!made || made->Deleting()) {
                ConsoleLine("Can not spawn entity " + name + " in spawn in zone trigger ");
                return;
            }
            if (auto* nation = Extender<EntityNationality>(made); nation && !NoKingdom(nationality))
                nation->SetNationality(DescriptorOf(nationality));
            if (fullHealth)
                FillHealth(made);
            xEntity::Tagged(made, tagged, true);
            if (effect.Valid())
                xEntity::eSpawn(effect).Position(at).Manager(xScene::MT_NEUTRAL).DoSpawn();
        }
    }
}

// Whether the scene has a kingdom of the name, the empty one included;
// without one the console is told.
bool KingdomKnown(const string& nationality)
{
    if (FindKingdom(nationality))
        return true;
    ConsoleLine((format(SC_Spawn::kNoKingdom) % nationality).str());
    return false;
}

}  // namespace

void SC_Spawn::InZone(const int& count, const string& separators, const string& entities, const string& tag,
                      const bool& fullHealth, const string& zoneName, const string& fx, const string& nationality)
{
    if (!KingdomKnown(nationality))
        return;
    const xHelper::eZone* zone = FindZone(zoneName);
    if (!zone) {
        xDebug::Warning(0, kZoneWhere, kNoZone);
        return;
    }
    SpawnNearZone(*zone, count, separators, entities, tag, fullHealth, fx, nationality);
}

void SC_Spawn::InRandomZone(const int& count, const string& separators, const string& entities, const string& tag,
                            const bool& fullHealth, const string& zones, const string& fx,
                            const string& nationality)
{
    if (!KingdomKnown(nationality))
        return;
    // No name, nothing to draw from.
    const std::vector<string> names = SplitSet(zones);
    if (names.empty())
        return;
    const xHelper::eZone* zone = FindZone(names[RandomIndex(names.size())]);
    if (!zone) {
        xDebug::Warning(0, kRandomZoneWhere, kNoZone);
        return;
    }
    SpawnNearZone(*zone, count, separators, entities, tag, fullHealth, fx, nationality);
}

void SC_Spawn::InLair(const int& count, const string& separators, const string& entities, const string& tag,
                      const bool&, const int& lair, const float& delay)
{
    xEntity::eEntity* entity = xEntity::Find(xEntity::eEntityId(uint16_t(lair)));
    // An entity without a spawner has nowhere to queue.
    EntitySpawner* spawner = Extender<EntitySpawner>(entity);
    if (!spawner)
        return;
    const eTag tagged = TagOf(tag);
    const int most = CountOf(count);
    float index = 0.0f;
    for (const string& name : SplitSet(entities, separators.c_str()))
        for (int i = 0; i < most; ++i, index += 1.0f)
            spawner->ScheduleSpawn(RawOf(name), delay * index, tagged);
}

void SC_Spawn::InBuilding(const int& count, const string& separators, const string& entities, const string& tag,
                          const bool&, const string& buildingName)
{
    xEntity::eEntity* building = NamedEntity(buildingName);
    if (!building)
        return;
    const eTag tagged = TagOf(tag);
    // Copied: a spawn may reach the building's nationality.
    const KingdomDescriptor kingdom = EntityKingdomDescriptor(building);
    const int most = CountOf(count);
    // One that finds no door or does not spawn is passed over.
    for (const string& name : SplitSet(entities, separators.c_str()))
        for (int i = 0; i < most; ++i)
            SpawnAtDoor(RawOf(name), building, kingdom, xScene::MT_GAME, tagged);
}

void SC_Spawn::SpawnFX(const string& zoneName, const string& fx, const string& tag)
{
    // A zone the mission lacks has no place for the effect.
    const xHelper::eZone* zone = FindZone(zoneName);
    if (!zone)
        return;
    xEntity::eEntity* made = xEntity::eSpawn(RawOf(fx)).Position(zone->Position()).DoSpawn();
    if (!made || made->Deleting()) {
        ConsoleLine("Can not spawn fx {name = " + fx + "} in Spawn_FX trigger command");
        return;
    }
    made->Flag(FogFlags::NotFogable(), true);
    made->Flag(xEntity::xFlags::storeable, true);
    if (const int water = xEntity::eEntityFlags::Definition().Find("wather_entity"); water >= 0)
        made->Flag(water, true);
    xEntity::Tagged(made, TagOf(tag), true);
    auto* nation = dynamic_cast<EntityNationality*>(made->ExtenderCreate("entitynationality"));
    if (nation && !Multiplayer::Initialized())
        nation->SetNationality(GetCurrentPlayerKingdom());
    const float before = FogVisor::GetDefaultRadius();
    FogVisor::SetDefaultRadius(fxFogVisorRadius);
    made->ExtenderCreate("fogvisor");
    FogVisor::SetDefaultRadius(before);
}

}  // namespace Game::TriggerSystem
