#pragma once
// A hero's shopping visit: inside, the hero's purchaser picks what to buy
// in the building and orders it; the hero stays at least
// "vhPurchaseMovement_BuyingTime" seconds and until the order is done, and
// comes out with a remark and the shop's effect over its head. A party
// follows its leader in and out.
//
//     Game::AI::PurchaseMovement movement;
//     movement.OnEnter(hero, smithy);     // the buying time starts
//     movement.BuyAgain(hero, smithy);    // the task heard the order end
#include <cstdint>

#include "game/ai/tasks/tasks_use_building_movement.h"

namespace Game::AI {

class GAME_API PurchaseMovement : public UseBuildingMovement {
public:
    PurchaseMovement();

    // After "base": "is_complit" and "timer" (the quant time to leave at, 0
    // for none); the old "id" and "type" are skipped.
    bool LoadKey(xIo::xSdl::eReaderIterator& item, xIo::xSdl::eReader& reader) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

    // The emotion cleared, then "goto".
    void Start(xEntity::eEntity* unit) override;
    // The parts observer learns of it, the buying time starts, and what
    // the purchaser chooses here is ordered.
    void OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    // The time and the order forgotten; the parts observer learns of it;
    // the remark "buying" and "buy_in_blacksmith" at a smithy, else
    // "buy_in_market", over the hero's head.
    void OnLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    // True without a building; otherwise once the buying time is over and
    // the order done.
    bool CanLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    // Done; then, with a building, what the purchaser chooses there is
    // ordered.
    void BuyAgain(xEntity::eEntity* unit, xEntity::eEntity* building);

    bool IsComplete() const { return isComplit_; }
    uint32_t Timer() const { return timer_; }

private:
    // Orders what the hero's purchaser chooses in the building; not done
    // while an order was placed.
    void Buy(xEntity::eEntity* unit, xEntity::eEntity* building);

    bool isComplit_ = true;
    uint32_t timer_ = 0;
};

}  // namespace Game::AI
