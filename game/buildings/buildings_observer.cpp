// The building observer's list.
#include "game/buildings/buildings_observer.h"

#include <algorithm>

namespace Game {

void BuildingObserver::Add(xEntity::eEntity* building)
{
    auto& list = buildings_.entities;
    if (building && std::find(list.begin(), list.end(), building) == list.end())
        list.push_back(building);
}

const std::vector<xEntity::eEntity*>& BuildingObserver::Buildings()
{
    buildings_.RemoveNulls();
    return buildings_.entities;
}

}  // namespace Game
