#pragma once
// A building visit driven the way the visiting task drives its movement,
// from the moment the unit sets off for the building: each update fades
// the unit, then takes the step that is due. At the door, Enter until it
// succeeds, then OnEnter; inside, CanLeave until it allows leaving (at once
// when the building is lost), then GoOut; outside again, FinishGoOut until
// it succeeds, then OnLeave: the visit succeeded. An evacuation on the way
// runs FinishEvacuation until it succeeds, then OnEvacuated: it failed.
//
//     Game::AI::PurchaseMovement movement;
//     Game::AI::UseBuildingVisit visit(movement);
//     visit.Start(hero);
//     while (visit.Update(hero, shop, atDoor) == Game::AI::UseBuildingVisit::kGoing) ...
#include "game/ai/tasks/tasks_use_building_movement.h"
#include "game/game_api.h"

namespace Game::AI {

class GAME_API UseBuildingVisit {
public:
    enum Result { kGoing, kSucceeded, kFailed };

    explicit UseBuildingVisit(UseBuildingMovement& movement) : movement_(movement) {}

    // The movement's Start.
    void Start(xEntity::eEntity* unit) { movement_.Start(unit); }
    // The movement's Evacuate: the unit turns back before it is inside.
    void Evacuate(xEntity::eEntity* unit) { movement_.Evacuate(unit); }
    // One update: the visibility, then the step due; the door counts only
    // on the way in. Null for a lost building. A movement with no visit
    // under way answers failed.
    Result Update(xEntity::eEntity* unit, xEntity::eEntity* building, bool atDoor);

    UseBuildingMovement& Movement() const { return movement_; }

private:
    UseBuildingMovement& movement_;
};

}  // namespace Game::AI
