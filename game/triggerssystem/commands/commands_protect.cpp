// "Protect entity": what its keywords do.
#include "game/triggerssystem/commands/commands_protect.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "game/ai/tasks/tasks_functional.h"
#include "game/buildings/buildings_observer.h"
#include "game/campaigns/campaigns_protect_target_filter.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_random.h"
#include "game/utility/utility_text.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"

namespace Game::TriggerSystem {
namespace {

eTag TagOf(const string& text) { return eTag(Utility::ToLower(text)); }

}  // namespace

const xEnumWithNames::eItem SC_Protect::kTypes[] = {{"tag", 0}, {"raw", 1}, {nullptr, 0}};

SC_Protect::SC_Protect() : VariantCommand(kTypes, "Protect entity")
{
    OwnVariants<SC_Protect_Tag, SC_Protect_Raw>(0);
    SetHandler(kCheck, true);
}

const char* SC_Protect::IR_Id() const { return info.key; }

void SC_Protect::ByTag(const string& protectorTag, const string& protectorRaw, const float& radius,
                       const string& kingdom, const string& protectedTag, const string& zone)
{
    if (EmptyArgument("sc_protect_tag", "Protector_tag", protectorTag) ||
        EmptyArgument("sc_protect_tag", "Protected_tag", protectedTag))
        return;
    const std::vector<xEntity::eEntity*> protectors = xEntity::GetEntitiesByTag(TagOf(protectorTag));
    std::vector<xEntity::eEntity*> candidates = xEntity::GetEntitiesByTag(TagOf(protectedTag));
    if (candidates.empty()) {
        xDebug::Warning(1, kNoCandidateWhere, (format(kNoCandidate) % kingdom % protectedTag).str());
        return;
    }
    Assign(protectors, std::move(candidates), zone, kingdom, protectorRaw, radius);
}

void SC_Protect::ByRaw(const string& protectorTag, const string& protectorRaw, const float& radius,
                       const string& kingdom, const string& protectedRaw, const string& zone)
{
    if (EmptyArgument("sc_protect_raw", "Protector_tag", protectorTag) ||
        EmptyArgument("sc_protect_raw", "Protected_raw", protectedRaw))
        return;
    const std::vector<xEntity::eEntity*> protectors = xEntity::GetEntitiesByTag(TagOf(protectorTag));
    const KingdomDescriptor descriptor = DescriptorOf(kingdom);
    std::vector<xEntity::eEntity*> candidates;
    BuildingObserver* buildings = BuildingObserver::Get();
    for (const string& name : SplitSet(protectedRaw)) {
        const xEntity::xRaw::eId raw = RawOf(name);
        // Buildings first: of the kingdom when one is given.
        if (buildings)
            for (xEntity::eEntity* building : buildings->Buildings()) {
                if (!building || building->RawId() != raw)
                    continue;
                const auto* nation = Extender<EntityNationality>(building);
                if (NoKingdom(kingdom) || (nation && nation->FatherLand().tag == descriptor.tag))
                    candidates.push_back(building);
            }
        for (const KingdomDescriptor& each : KingdomsOf(kingdom))
            for (xEntity::eEntity* unit : UnitsOf(each, name))
                candidates.push_back(unit);
    }
    Assign(protectors, std::move(candidates), zone, kingdom, protectorRaw, radius);
}

void SC_Protect::Assign(const std::vector<xEntity::eEntity*>& protectors, std::vector<xEntity::eEntity*> candidates,
                        const string& zone, const string& kingdom, const string& protectorRaw, float radius)
{
    const ProtectTargetFilter filter(zone, NoKingdom(kingdom) ? string() : kingdom);
    std::erase_if(candidates, [&filter](const xEntity::eEntity* entity) { return !filter(entity); });
    if (candidates.empty())
        return;
    const xEntity::xRaw::eId raw = RawOf(protectorRaw);
    // The standard random shuffle: each place from the second on swaps with
    // one drawn among those up to it.
    for (size_t i = 1; i < candidates.size(); ++i)
        std::swap(candidates[i], candidates[RandomIndex(i + 1)]);
    const AI::Functional::SetProtectEntity protect(radius);
    size_t cursor = 0;
    for (xEntity::eEntity* protector : protectors) {
        if (raw.Valid() && protector->RawId() != raw)
            continue;
        protect(protector, candidates[cursor]);
        cursor = (cursor + 1) % candidates.size();
    }
}

}  // namespace Game::TriggerSystem
