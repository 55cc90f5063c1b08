// When a sheltering peasant comes out, and when one on its way to shelter
// turns back: a building needs its repair.
#include <memory>

#include "game/ai/ai_success.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/behaviours/behaviours_peasant_behaviour.h"
#include "game/ai/tasks/tasks_repair_building_task.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"

namespace Game::AI {
namespace {

// The building the unit's repair task finds for the parameters, the unit
// now among its visitors; null when none needs repair.
xEntity::eEntity* VisitRepair(xEntity::eEntity* unit, StaticParams* params)
{
    const Behaviour* behaviour = Extender<Behaviour>(unit);
    Task* repair = behaviour ? behaviour->FindTask(kEveryday, RepairBuildingTask::kId) : nullptr;
    if (!repair)
        return nullptr;
    const std::unique_ptr<Success> found(repair->FindSuccess(params));
    const auto* record = dynamic_cast<const RepairBuildingSuccess*>(found.get());
    xEntity::eEntity* building = record ? record->building.Get() : nullptr;
    if (!building)
        return nullptr;
    if (Home* home = CheckedExtender<Home>(building))
        home->AddVisitor(unit);
    return building;
}

}  // namespace

bool PeasantBehaviour::GoSafetyBuidingExitCondition::Check(xEntity::eEntity* unit)
{
    xEntity::eEntity* building = VisitRepair(unit, nullptr);
    if (!building)
        return false;
    Building::AddRepairMood(building);
    return true;
}

bool PeasantBehaviour::GoSafetyBuidingBreakCondition::Check(xEntity::eEntity* unit)
{
    RepairBuildingStaticParams params;
    params.acceptVisited = false;
    return VisitRepair(unit, &params) != nullptr;
}

}  // namespace Game::AI
