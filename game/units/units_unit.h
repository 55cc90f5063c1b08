#pragma once
// The unit extender that every unit carries: whether the unit is inside a
// building, the lord it stands for between campaign levels, its purse and
// cash cards, and the building it belongs to. This first slice holds that
// data and the owner building's rules.
//
//     if (Game::Unit* unit = Game::CheckedExtender<Game::Unit>(entity))   // reported when missing
//         if (unit->inBuilding) ...
//     Game::Unit::SetOwnerBuilding(entity, guild);
#include "base/debug.h"
#include "base/string.h"
#include "game/entitytrading/entitytrading_cash_card.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "game/units/units_action_manager.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API Unit : public xEntity::eExtender {
public:
    static constexpr const char* kMissing = "Cannot find 'Unit' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"Game/Units/Unit", 0};

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "unit"; }
    eResource* NewObject(unsigned long) const override { return new Unit; }

    // Gives the unit the first building of the current scene, in list
    // order, that belongs to the unit's kingdom; true when one was given.
    // False for a null unit, a unit without a kingdom or no such building.
    static bool AssignOwnerBuilding(Unit* unit);
    // The unit's owner building (null allowed); without a unit extender the
    // std log says that it cannot be set and nothing changes.
    static void SetOwnerBuilding(xEntity::eEntity* unit, xEntity::eEntity* building);

    bool HasLordId() const { return !lordId.empty(); }
    xEntity::eEntity* OwnerBuilding() const { return ownerBuilding_.Get(); }

    bool inBuilding = false;
    // The lord the unit stands for between campaign levels; empty for none.
    string lordId;
    TreasureKeeper purse;
    Utils::CashCard taxCard;
    Utils::CashCard personalCard;
    // The unit's actions.
    UnitActions::ActionManager actions;

private:
    // Null once the building is gone.
    eSoftLink<xEntity::eEntity> ownerBuilding_;
};

}  // namespace Game
