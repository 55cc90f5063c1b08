// The main game window's building tool.
#include "game/gui/gui_building_control.h"

namespace Game::Ui {

void BuildingControl::Deactivate(bool dropPattern)
{
    active_ = false;
    if (dropPattern)
        building_ = xEntity::xRaw::eId();
}

void BuildingControl::Activate(const xEntity::xRaw::eId& building, const TreasureKeeper& cost)
{
    building_ = building;
    cost_ = cost;
    active_ = true;
}

}  // namespace Game::Ui
