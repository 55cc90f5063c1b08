/*
 * Decides whether a kingdom owns enough buildings at a wanted upgrade level. The candidates come
 * either from the building observer's list, narrowed by prototype id, or from the scene's entities
 * bearing a tag, which may mix prototypes. Both entry points turn their strings into an id or a
 * tag and pass the list to one counting loop, which keeps nothing between calls. No answer means
 * the prototype or tag was empty, while false means too few matches or no observer to ask.
 */
#include "game/triggerssystem/terms/terms_building_upgrade.h"

#include <vector>

#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zone.h"

namespace Game::TriggerSystem {
namespace {

// Whether count of the candidates (of the prototype, unless it is null)
// belong to the kingdom at the level or above and are not being upgraded.
bool Reached(const std::vector<xEntity::eEntity*>& candidates, const xEntity::xRaw::eId* raw, int upgrade,
             int count, const string& zoneName, const string& kingdom)
{
    // In 64 bits: the level below the lowest upgrade still compares.
    const int64_t level = int64_t(upgrade) - 1;
    // With no zone found the pointer is null and the loop below leaves position out of the test.
    const xHelper::eZone* zone = FindZone(zoneName);
    const eTag tag = DescriptorOf(kingdom).tag;
    int matches = 0;
    for (const xEntity::eEntity* candidate : candidates) {
        if (!candidate || (zone && !zone->Inside(candidate)))
            continue;
        if (raw && candidate->RawId() != *raw)
            continue;
        const Building* building = Extender<Building>(candidate);
        const EntityNationality* nationality = Extender<EntityNationality>(candidate);
        const Upgrades* upgrades = Extender<Upgrades>(candidate);
        if (!building || !nationality || !upgrades)
            continue;
        // The increment stands last so that it runs only for a candidate that passed the other
        // tests. With upgrade 2 and count 3, level is 1 and the third idle building at level 1 or
        // above ends the walk at once.
        if (nationality->FatherLand().tag == tag && upgrades->CurrentLevel() >= level && !building->IsUpgrading() &&
            ++matches == count)
            return true;
    }
    return false;
}

}  // namespace

const xEnumWithNames::eItem SC_CheckUpgrade::kTypes[] = {{"raw", 0}, {"tag", 1}, {nullptr, 0}};

SC_CheckUpgrade::SC_CheckUpgrade() : VariantTerm(&info, kTypes)
{
    // The order of the types must follow the numbers in kTypes, because Raw() reads slot 0 and
    // Tag() slot 1 as these exact types.
    OwnVariants<SC_CheckUpgradeTypeClass, SC_CheckUpgradeTypeTag>(0);
    SetHandler(kCheck, true);
}

std::optional<bool> SC_CheckUpgrade::ByRaw(const string& building, const int& upgrade, const int& count,
                                           const string& zone, const string& kingdom)
{
    if (building.empty())
        return std::nullopt;
    BuildingObserver* observer = BuildingObserver::Get();
    if (!observer)
        return false;
    const xEntity::xRaw::eId raw = RawOf(building);
    return Reached(observer->Buildings(), &raw, upgrade, count, zone, kingdom);
}

std::optional<bool> SC_CheckUpgrade::ByTag(const string& tag, const int& upgrade, const int& count,
                                           const string& zone, const string& kingdom)
{
    const eTag wanted(Utility::ToLower(tag));
    if (wanted.empty())
        return std::nullopt;
    // A copy of the scene's list.
    const std::vector<xEntity::eEntity*> tagged = xEntity::GetEntitiesByTag(wanted);
    // The null id switches the prototype test off; tagged entities that lack any of the three
    // extenders are skipped in the loop.
    return Reached(tagged, nullptr, upgrade, count, zone, kingdom);
}

}  // namespace Game::TriggerSystem
