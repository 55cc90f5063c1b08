// The steps of a building visit.
#include "game/ai/tasks/tasks_use_building_visit.h"

namespace Game::AI {

UseBuildingVisit::Result UseBuildingVisit::Update(xEntity::eEntity* unit, xEntity::eEntity* building, bool atDoor)
{
    movement_.UpdateVisibility(unit);
    switch (movement_.GetPhase()) {
    case UseBuildingMovement::kGoTo:
        if (atDoor && movement_.Enter(unit))
            movement_.OnEnter(unit, building);
        return kGoing;
    case UseBuildingMovement::kInside:
        if (!building || movement_.CanLeave(unit, building))
            movement_.GoOut(unit);
        return kGoing;
    case UseBuildingMovement::kGoOut:
        if (!movement_.FinishGoOut(unit))
            return kGoing;
        movement_.OnLeave(unit, building);
        return kSucceeded;
    case UseBuildingMovement::kEvacuation:
        if (!movement_.FinishEvacuation(unit))
            return kGoing;
        movement_.OnEvacuated(unit, building);
        return kFailed;
    case UseBuildingMovement::kNone:
        break;
    }
    return kFailed;
}

}  // namespace Game::AI
