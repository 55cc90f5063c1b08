#pragma once
// A guild's list of the units it offers. This first slice keeps the list
// and announces each unit added (event 7000341 with the building and the
// unit), which the jailer hears.
//
//     Game::Guild::UnitsList units(guild);
//     units.Add(recruit);
#include <vector>

#include "base/event.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game::Guild {

// 7000341: a guild's list gained the unit.
struct eUnitAdded : eEventData {
    eUnitAdded(xEntity::eEntity* building, xEntity::eEntity* unit) : building(building), unit(unit) {}
    xEntity::eEntity* building;
    xEntity::eEntity* unit;
};

class GAME_API UnitsList {
public:
    explicit UnitsList(xEntity::eEntity* building) : building_(building) {}
    // Appends the unit and sends 7000341.
    void Add(xEntity::eEntity* unit);
    const std::vector<xEntity::eEntity*>& Units() const { return units_; }

private:
    xEntity::eEntity* building_;
    std::vector<xEntity::eEntity*> units_;
};

}  // namespace Game::Guild
