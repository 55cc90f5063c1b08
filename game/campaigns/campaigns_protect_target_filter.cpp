// The entities a mission may have guarded.
#include "game/campaigns/campaigns_protect_target_filter.h"

#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_text.h"
#include "scene/helper/helper_zone.h"
#include "scene/helper/helper_zones.h"

namespace Game {

// Resolves the zone and the kingdom once, when the filter is built, so that each call only tests
// one entity against the stored values. The zone is a pointer the filter does not own, so the
// filter must not be used after that zone is gone.
ProtectTargetFilter::ProtectTargetFilter(const string& zone, const string& kingdom)
    : kingdom_(Utility::ToLower(kingdom))
{
    // A scene without a zone set gives the same null as an unknown name, and the zone test is then
    // skipped.
    const xHelper::eMissionZones* zones = zone.empty() ? nullptr : xHelper::eMissionZones::SE_Find();
    zone_ = zones ? zones->Find(xHelper::eRemapableId(zone)) : nullptr;
}

bool ProtectTargetFilter::operator()(const xEntity::eEntity* entity) const
{
    if (!entity || (zone_ && !zone_->Inside(entity)))
        return false;
    if (!kingdom_.empty() && EntityKingdomDescriptor(entity).tag != kingdom_)
        return false;
    if (const Unit* unit = Extender<Unit>(entity); unit && unit->InBuilding())
        return false;
    return IsAlive(entity) || !Extender<Death>(entity);
}

}  // namespace Game
