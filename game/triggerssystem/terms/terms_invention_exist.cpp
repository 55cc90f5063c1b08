/*
 * Looks for one building among a set of candidates for which an invention is researched. ByTag
 * passes on the entities bearing a tag, while ByRaw first gathers buildings by prototype and
 * kingdom; both end in Researched, which stops at the first hit.
 */
#include "game/triggerssystem/terms/terms_invention_exist.h"

#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventions/inventions_inventions.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"

namespace Game::TriggerSystem {
namespace {

// Whether the invention is researched for one of the candidates that are
// buildings.
template <class Candidates>
bool Researched(const string& invention, const Candidates& candidates)
{
    // Without the inventions object the answer is false, the same as for an invention that is not
    // researched.
    const Inventions* inventions = Inventions::Get();
    if (!inventions)
        return false;
    const eTag name(Utility::ToLower(invention));
    for (const xEntity::eEntity* candidate : candidates)
        if (const Building* building = Extender<Building>(candidate))
            if (inventions->IsInvented(name, building))
                return true;
    return false;
}

}  // namespace

void SC_InventionExistTag::Export(string& text, const xRix::eValueInfo&) const
{
    text = "I: " + Value<InventionName>() + "; T: " + Value<InventionTag>();
}

void SC_InventionExistRaw::Export(string& text, const xRix::eValueInfo&) const
{
    // The kingdom is not shown, so terms for the same building in different kingdoms read alike.
    text = "P: " + Value<InventionName>() + "; B: " + Value<InventionRaw>();
}

// The numbers follow the order of the list given to Variants below.
const xEnumWithNames::eItem SC_InventionExist::kTypes[] = {{"tag", 0}, {"raw", 1}, {nullptr, 0}};

SC_InventionExist::SC_InventionExist() : VariantCondition(&info, kTypes) { Variants({&tag, &raw}, 0); }

bool SC_InventionExist::ByTag(const string& invention, const string& tag)
{
    return Researched(invention, xEntity::GetEntitiesByTag(eTag(Utility::ToLower(tag))));
}

bool SC_InventionExist::ByRaw(const string& invention, const string& building, const string& kingdom)
{
    BuildingObserver* observer = BuildingObserver::Get();
    if (!observer)
        return false;
    const xEntity::xRaw::eId kind = RawOf(building);
    // When no kingdom is named, the owner test is short-circuited and the owner tag plays no part.
    const bool anyKingdom = NoKingdom(kingdom);
    const eTag owner = DescriptorOf(kingdom).tag;
    // The vector only borrows the entities for the length of this call. If nothing matches it
    // stays empty and Researched returns false.
    std::vector<xEntity::eEntity*> candidates;
    for (xEntity::eEntity* entity : observer->Buildings())
        if (entity && entity->RawId() == kind && (anyKingdom || EntityKingdomDescriptor(entity).tag == owner))
            candidates.push_back(entity);
    return Researched(invention, candidates);
}

}  // namespace Game::TriggerSystem
