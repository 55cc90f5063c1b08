// The peasants' allure: the repair a building needs.
#include "game/ai/ai_peasant_target_manager.h"

#include <iterator>

#include "game/ai/internal/ai_allure_terms.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "io/sdl_iterator.h"

namespace Game::AI {
namespace {

// Rates a peasant's targets: a building to repair by what its brownie lacks, a safety building by
// its nearness. GetAllure picks the rule from the task's kind, while Load and RIX_Handle tie the
// name "building" to the one factor that scales the repair rating.
constexpr xDebug::eWhere kUnknownTask{"AI/TargetManager/Managers/PeasantTargetManager", 104};

}  // namespace

float PeasantTargetManager::GetAllure(const char* taskType, xEntity::eEntity* target)
{
    using Allure::TaskKind;
    switch (Allure::KindOf(taskType)) {
    case TaskKind::RepairBuilding: {
        // Asked before the building's need, so a peasant already inside rates it 1000 even when
        // nothing is missing.
        const Home* home = CheckedExtender<Home>(static_cast<const xEntity::eEntity*>(target));
        if (home && home->IsVisitor(owner))
            return kInsideRepair;
        const Building* building = CheckedExtender<Building>(static_cast<const xEntity::eEntity*>(target));
        if (!building)
            return 0.0f;
        const Utility::ValueBounds<float>& brownie = building->brownie.mood;
        // With max 200 and current 150, 50 is missing and a factor of 2 makes the allure 100; a
        // current above max counts as 0, not as a negative need.
        const float missing = brownie.current < brownie.max ? brownie.max - brownie.current : 0.0f;
        return missing * buildingFactor;
    }
    case TaskKind::GoSafetyBuilding:
    case TaskKind::GoSafetyBuildingFear:
        // Negated so that nearer rates higher: -10 at distance 10 beats -30 at distance 30.
        return -Allure::GroundDistance(owner, target);
    default:
        return Allure::UnknownTask(kUnknownTask, taskType);
    }
}

void PeasantTargetManager::Load(xIo::xSdl::eReader& reader)
{
    const Allure::Factor factors[] = {{"building", &buildingFactor}};
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("allurefactors"))
            Allure::LoadFactors(item, factors, std::size(factors));
        else
            SkipItem(item);
    }
}

void PeasantTargetManager::RIX_Handle()
{
    const Allure::Factor factors[] = {{"building", &buildingFactor}};
    Allure::ServeFactors(factors, std::size(factors));
}

}  // namespace Game::AI
