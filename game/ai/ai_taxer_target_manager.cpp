// The tax collectors' allure: the taxes waiting against the way there.
#include "game/ai/ai_taxer_target_manager.h"

#include <iterator>

#include "game/ai/internal/ai_allure_terms.h"
#include "game/buildings/buildings_building.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "io/sdl_iterator.h"

namespace Game::AI {
namespace {

// Rates a building for a task: tax money waiting there raises the allure and the way to it lowers
// it, each scaled by its own factor. GetAllure turns the task's id into a kind and picks the
// formula by it. Loading and the RIX handler both work through pointers to the same two factor
// fields that the formula reads.
constexpr xDebug::eWhere kUnknownTask{"AI/TargetManager/Managers/TaxerTargetManager", 127};

// The money in the building's cash machine; 0 without one.
float Taxes(const xEntity::eEntity* building)
{
    const Building* extender = CheckedExtender<Building>(building);
    const Utils::CashMachine* machine = extender ? extender->cashMachine.get() : nullptr;
    // A missing extender, cash machine or tax account ends as null here, so such a building counts
    // as holding 0 and is rated by distance alone.
    const TreasureKeeper* keeper = machine ? machine->GetAccount(Utils::CashCard::kTax) : nullptr;
    return keeper ? keeper->Get(0) : 0.0f;
}

}  // namespace

float TaxerTargetManager::GetAllure(const char* taskType, xEntity::eEntity* target)
{
    using Allure::TaskKind;
    switch (Allure::KindOf(taskType)) {
    case TaskKind::PayDuty:
    case TaskKind::CollectDuty: {
        const Home* home = CheckedExtender<Home>(static_cast<const xEntity::eEntity*>(target));
        // For a collector already inside, the fixed rate replaces the money, so an emptied
        // building does not lose its pull while he is in it.
        const float tax = home && home->IsVisitor(owner) ? kInsideTax : Taxes(target);
        // With both factors 1, a building 30 away holding 50 rates -30 + 50 = 20; an empty one at
        // the same distance rates -30.
        return -(Allure::GroundDistance(owner, target) * distFactor) + tax * taxesFactor;
    }
    case TaskKind::GoSafetyBuilding:
    case TaskKind::GoSafetyBuildingFear:
        return -(Allure::GroundDistance(owner, target) * distFactor);
    default:
        return Allure::UnknownTask(kUnknownTask, taskType);
    }
}

void TaxerTargetManager::Load(xIo::xSdl::eReader& reader)
{
    const Allure::Factor factors[] = {{"dist", &distFactor}, {"taxes", &taxesFactor}};
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        // Items with other keys must be skipped explicitly, so that the loop goes on behind their
        // content.
        if (item.IsKey("allurefactors"))
            Allure::LoadFactors(item, factors, std::size(factors));
        else
            SkipItem(item);
    }
}

void TaxerTargetManager::RIX_Handle()
{
    const Allure::Factor factors[] = {{"dist", &distFactor}, {"taxer", &taxesFactor}};
    Allure::ServeFactors(factors, std::size(factors));
}

}  // namespace Game::AI
