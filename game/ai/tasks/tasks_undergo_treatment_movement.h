#pragma once
// A hero's visit for treatment: it pays its tax card in, buys the
// building's rest and stays until the rest is over. A party follows its
// leader in and out.
//
//     Game::AI::UndergoTreatmentMovement movement;
//     movement.OnEnter(hero, temple);       // rest bought: not complete
//     movement.SetComplete(true);           // the rest is over
//     movement.CanLeave(hero, temple);      // true, and complete again false
#include "game/ai/tasks/tasks_use_building_movement.h"

namespace Game::AI {

class GAME_API UndergoTreatmentMovement : public UseBuildingMovement {
public:
    UndergoTreatmentMovement();

    // After "base": "complit" (bare, when complete); the old "id_rest" is
    // skipped.
    bool LoadKey(xIo::xSdl::eReaderIterator& item, xIo::xSdl::eReader& reader) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

    // The emotion cleared, then "goto".
    void Start(xEntity::eEntity* unit) override;
    // The parts observer learns of it; the tax card paid in; complete when
    // no rest was bought.
    void OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    // The parts observer learns of it.
    void OnLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    // True without a building; otherwise once complete, which it clears.
    bool CanLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;

    bool IsComplete() const { return complete_; }
    void SetComplete(bool complete) { complete_ = complete; }

private:
    bool complete_ = false;
};

}  // namespace Game::AI
