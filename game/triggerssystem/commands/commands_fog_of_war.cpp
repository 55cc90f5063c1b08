// "Fog of war": its variants by name and what its keywords do.
#include "game/triggerssystem/commands/commands_fog_of_war.h"

#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/entity/entity_script_values.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zone.h"

namespace Game::TriggerSystem {
namespace {

// Whether the kingdom exists; otherwise the console line.
bool KingdomKnown(const string& name)
{
    if (FindKingdom(name))
        return true;
    ConsoleLine("Script command FOG OF WAR can not find kingdom <" + name + ">. Please check trigger params");
    return false;
}

}  // namespace

const xEnumWithNames::eItem SC_FogOfWar::kTypes[] = {
    {"name", 0}, {"tag", 1}, {"zone", 2}, {"script", 3}, {nullptr, 0}};

SC_FogOfWar::SC_FogOfWar() : VariantCommand(kTypes, "Fog of war")
{
    Variants({&name, &tag, &zones, &script}, 0);
    SetHandler(kCheck, true);
}

const char* SC_FogOfWar::IR_Id() const { return info.key; }

void SC_FogOfWar::ByName(const string& entityName, const string& kingdom)
{
    if (!KingdomKnown(kingdom))
        return;
    // Only an entity that can die and lives: a building has no death.
    if (const xEntity::eEntity* entity = NamedEntity(entityName); entity && IsAlive(entity))
        FogOfWar::OpenFogOfWarForKingdom(entity, DescriptorOf(kingdom));
}

void SC_FogOfWar::ByTag(const string& tagName, const string& kingdom)
{
    if (!KingdomKnown(kingdom))
        return;
    const KingdomDescriptor descriptor = DescriptorOf(kingdom);
    // Only the dead are passed over; an entity that cannot die opens.
    for (const xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(Utility::ToLower(tagName))))
        if (!IsDead(entity))
            FogOfWar::OpenFogOfWarForKingdom(entity, descriptor);
}

void SC_FogOfWar::ByZones(const string& ids, const string& kingdom)
{
    if (!KingdomKnown(kingdom))
        return;
    const KingdomDescriptor descriptor = DescriptorOf(kingdom);
    for (const string& id : SplitSet(ids)) {
        if (const xHelper::eZone* zone = FindZone(id))
            FogOfWar::OpenFogOfWarForKingdom(*zone, descriptor);
        else
            ReportMissingFogZone(id);
    }
}

void SC_FogOfWar::ByScript()
{
    const xEntity::eEntity* entity = xEntity::ScriptContextEntity();
    if (entity && !IsDead(entity))
        FogOfWar::OpenFogOfWarForKingdom(entity, EntityKingdomDescriptor(entity));
}

}  // namespace Game::TriggerSystem
