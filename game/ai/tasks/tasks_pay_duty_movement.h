#pragma once
// A visit to pay gold in: a tax collector or a caravan empties its tax card
// into the building's cash machine, a hero pays its duty. A unit that is
// to die there (a caravan at the end of its road) is deleted inside; any
// other tries to buy rest and stays until the rest is over.
//
//     Game::AI::PayDutyMovement movement;
//     movement.SetDie(true);                // the caravan ends in the market
//     movement.Start(caravan);              // rewards settled, sound 18, "pay_duty"
#include "game/ai/tasks/tasks_use_building_movement.h"

namespace Game::AI {

class GAME_API PayDutyMovement : public UseBuildingMovement {
public:
    // The caravan's sound notification as it starts paying in.
    static constexpr int kCaravanPaysSound = 18;

    PayDutyMovement();

    // After "base": "is_die" and "is_complit"; the old "complit" is skipped.
    bool LoadKey(xIo::xSdl::eReaderIterator& item, xIo::xSdl::eReader& reader) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

    // A caravan's order flag settles its protect rewards and the caravan
    // sounds 18; then the remark "pay_duty", the emotion cleared, "goto".
    void Start(xEntity::eEntity* unit) override;
    // The tax card into the building's machine; then rest bought, or, with
    // is_die, the unit leaves the building's visitors and is deleted.
    void OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    // Never with is_die; otherwise once the rest is over (at once without a
    // building).
    bool CanLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;

    // All the gold of the unit's tax card into the building's cash machine,
    // forced for a unit that stands for a lord; nothing without a card or a
    // machine.
    static void PayInTaxCard(xEntity::eEntity* unit, xEntity::eEntity* building);

    bool IsDie() const { return isDie_; }
    void SetDie(bool isDie) { isDie_ = isDie; }
    bool IsComplete() const { return isComplit_; }
    void SetComplete(bool complete) { isComplit_ = complete; }

private:
    bool isDie_ = false;
    bool isComplit_ = true;
};

}  // namespace Game::AI
