/*
 * Counts, among candidate entities, those examined and those carrying a perk, and derives three
 * answers from the two numbers. The tagged variants share one count and differ only in how they
 * read it; the zone variant counts a kingdom's units instead.
 */
#include "game/triggerssystem/terms/terms_perk_exist.h"

#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/units/units_units_observer.h"
#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zone.h"

namespace Game::TriggerSystem {
namespace {

// Of the candidates inside the zone (all without one): how many were
// looked at, and how many of them carry the perk.
struct Carriers {
    // having never exceeds examined, so equality means that every examined entity has the perk.
    int examined = 0;
    int having = 0;
};

template <class Candidates>
Carriers Count(const string& perk, const Candidates& candidates, const xHelper::eZone* zone)
{
    const eTag wanted(Utility::ToLower(perk));
    Carriers carriers;
    for (const xEntity::eEntity* candidate : candidates) {
        // Skipped candidates touch neither counter, so a tagged entity outside the zone cannot
        // spoil AllTagged.
        if (!candidate || (zone && !zone->Inside(candidate)))
            continue;
        ++carriers.examined;
        const RPGModule* rpg = Extender<RPGModule>(candidate);
        // The bool adds 0 or 1. An entity without the module still counts as examined, which makes
        // AllTagged false.
        carriers.having += rpg && rpg->HasPerk(wanted);
    }
    return carriers;
}

Carriers Tagged(const string& perk, const string& tag, const string& zone)
{
    return Count(perk, xEntity::GetEntitiesByTag(eTag(Utility::ToLower(tag))), FindZone(zone));
}

}  // namespace

const xEnumWithNames::eItem SC_PerkExist::kTypes[] = {
    {"any_tagged", 0}, {"all_tagged", 1}, {"zone", 2}, {nullptr, 0}};

SC_PerkExist::SC_PerkExist() : VariantCondition(&info, kTypes) { Variants({&anyTagged, &allTagged, &zone}, 0); }

bool SC_PerkExist::AnyTagged(const string& perk, const string& tag, const string& zone)
{
    return Tagged(perk, tag, zone).having > 0;
}

bool SC_PerkExist::AllTagged(const string& perk, const string& tag, const string& zone)
{
    const Carriers carriers = Tagged(perk, tag, zone);
    // With three guards, one of them outside the zone, two carriers give 2 of 2 and hold.
    return carriers.examined != 0 && carriers.having == carriers.examined;
}

bool SC_PerkExist::InZone(const string& perk, const string& kingdom, const string& zoneName)
{
    const xHelper::eZone* zone = FindZone(zoneName);
    const UnitsObserver* observer = UnitsObserver::Get();
    const Utility::EntitySmartVector* units = observer ? observer->GetKingdomEntry(DescriptorOf(kingdom)) : nullptr;
    // Count would take a null zone as no limit, so a missing zone has to be turned away here.
    if (!zone || !units)
        return false;
    return Count(perk, units->entities, zone).having > 0;
}

}  // namespace Game::TriggerSystem
