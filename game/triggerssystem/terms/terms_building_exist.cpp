/*
 * Compiles a building count into a script call and answers that call when the trigger is checked.
 * The properties edited on the term are written out by Store in the order in which Holds takes its
 * arguments, so the two must change together. Holds shares no state with the term: it resolves the
 * names again at each check, walks the building observer's list and compares the number found with
 * the one wanted.
 */
#include "game/triggerssystem/terms/terms_building_exist.h"

#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_program_prerequisites.h"
#include "game/triggerssystem/internal/triggerssystem_zone_reach.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_browse.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_compiler.h"
#include "scene/helper/helper_zone.h"

namespace Game::TriggerSystem {

// The select infos are static, so they are made once, on the first call, and shared by all terms
// of this kind; the lists come from the functions they point to.
void ST_Building_Exist::HandleProperties()
{
    static const xRix::eValueInfo kingdoms = xRix::MakeSelectInfo(&GetKingdoms, nullptr);
    static const xRix::eValueInfo raws = xRix::MakeSelectInfo(&Utility::GetRawBuildings, nullptr);
    static const xRix::eValueInfo zones = xRix::MakeSelectInfo(&Utility::GetZones, nullptr);
    static const xRix::eValueInfo operations = xRix::MakeSelectInfo(&Utility::GetBoolOperations, nullptr);
    xRix::Param("Kingdom", kingdom, &kingdoms);
    xRix::Param("Building", building, &raws);
    xRix::Param("Zone", zone, &zones);
    xRix::Param("Count", count);
    xRix::Param("Operation", operation, &operations);
}

void ST_Building_Exist::Store(xHelper::eCompiler& compiler) const
{
    compiler << " {ST_Building_Exist";
    compiler.Quoted(kingdom);
    compiler.Quoted(building);
    compiler.Quoted(zone);
    compiler << " " << std::to_string(count);
    compiler.Quoted(operation);
    compiler << "}";
}

void ST_Building_Exist::Summary(string& text, const xRix::eValueInfo&) const
{
    // The operation is left out: a term for "==" and one for another comparison read the same
    // here.
    text = "K:" + kingdom + "; B:" + building + "; Z:" + zone + "; C:" + std::to_string(count);
}

bool ST_Building_Exist::Holds(const string& kingdomName, const string& buildingName, const string& zoneName,
                              const int& wanted, const string& operation)
{
    const Kingdom* kingdom = FindKingdom(kingdomName);
    if (!kingdom) {
        ConsoleLine("Error in building exist trigger condition. Kingdom <" + kingdomName + "> not found");
        return false;
    }
    const xEntity::xRaw::eId raw = RawOf(buildingName);
    const xHelper::eZone* zone = FindZone(zoneName);
    // An empty zone name means no limit by place, so only a name that finds nothing is an error.
    // Past this point a null zone means anywhere.
    if (!zone && !zoneName.empty()) {
        ConsoleLine("Error in building exist trigger condition. Zone <" + zoneName + "> not found");
        return false;
    }
    BuildingObserver* observer = BuildingObserver::Get();
    // No observer counts as no buildings, and the comparison still decides: a wanted count of 0
    // with "==" holds.
    if (!observer)
        return CompareValues(operation, 0, wanted);
    const eTag tag = kingdom->Descriptor().tag;
    // The extenders first: finding them settles the list they follow.
    const std::vector<Building*>& extenders = observer->BuildingExtenders();
    const std::vector<xEntity::eEntity*>& buildings = observer->Buildings();
    int32_t found = 0;
    for (size_t i = 0; i < buildings.size(); ++i) {
        const xEntity::eEntity* entity = buildings[i];
        if (!entity || entity->RawId() != raw)
            continue;
        // A building without a nationality belongs to no kingdom and is not counted.
        const EntityNationality* nationality = Extender<EntityNationality>(entity);
        if (!nationality || nationality->FatherLand().tag != tag)
            continue;
        if (zone && !ReachesInto(*zone, *entity))
            continue;
        // The same index is used in both lists, so they must match entry by entry. Buildings are
        // skipped with continue and never removed, which keeps i valid for the extenders.
        const Building* extender = extenders[i];
        // An upgrade may also set in_build, so IsUpgrading tells it from a first construction. One
        // finished, one upgrading and one newly begun farm give 2.
        if (extender && (!extender->in_build || extender->IsUpgrading()))
            ++found;
    }
    return CompareValues(operation, found, wanted);
}

}  // namespace Game::TriggerSystem
