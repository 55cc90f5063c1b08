#pragma once
// A tax collector's visit to collect a building's taxes: all the gold of
// the building's cash machine goes onto its tax card as it enters, and it
// comes out with a coin over its head and a remark. It does not fade at
// the door.
//
//     Game::AI::CollectDutyMovement movement;
//     movement.Start(taxer);
//     movement.Enter(taxer);              // true at once
//     movement.OnEnter(taxer, house);     // the house's gold on the card
#include "base/debug.h"
#include "game/ai/tasks/tasks_use_building_movement.h"

namespace Game::AI {

class GAME_API CollectDutyMovement : public UseBuildingMovement {
public:
    static constexpr const char* kPutFailed = "Put to taxer card failed.";
    static constexpr xDebug::eWhere kPutFailedWhere{"AI/Tasks/CollectDutyTask/CollectDutyMovement", 71};

    CollectDutyMovement();

    // After "base": "taxcollection".
    bool LoadKey(xIo::xSdl::eReaderIterator& item, xIo::xSdl::eReader& reader) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

    // The building's gold onto the unit's tax card; whether it moved is kept.
    void OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    // A failed collection is warned about; a collection that succeeded
    // shows "loot_coin" at the unit's head and plays "collect_duty".
    void OnLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;

    bool Collected() const { return taxCollection_; }

private:
    bool taxCollection_ = false;
};

}  // namespace Game::AI
