// The zone-and-kingdom criteria of spawners and spawn commands.
#include "game/utility/utility_zone_kingdom.h"

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/utility/utility_entity_checks.h"
#include "game/utility/utility_mission_zone.h"
#include "scene/helper/helper_zone.h"

namespace Game {

ZoneKingdomCriteria::ZoneKingdomCriteria(const string& kingdomName, const string& zoneName)
    : zone(Utility::FindMissionZone(zoneName)), kingdom(eTag(kingdomName))
{
}

bool ZoneKingdomCriteria::Matches(const xEntity::eEntity* entity) const
{
    // Every test must hold; the cheap kingdom comparison goes first.
    if (!entity || (!kingdom.tag.empty() && EntityKingdomDescriptor(entity).tag != kingdom.tag))
        return false;
    return (!zone || zone->Inside(entity)) && !IsUnitInBuilding(entity) && IsAliveOrUndying(entity);
}

}  // namespace Game
