// A building re-created for a new look: the state handed over and the
// damage shown again.
#include "game/buildings/buildings_building.h"

namespace Game {

Building::LogicState Building::TakeLogicState()
{
    LogicState state;
    state.members = members.entities;
    state.brownie = brownie;
    state.in_build = in_build;
    if (cashMachine)
        cashMachine->Watch(nullptr);
    state.cashMachine = std::move(cashMachine);
    SetCashMachine(nullptr);
    return state;
}

void Building::GiveLogicState(LogicState state)
{
    members.entities = std::move(state.members);
    members.MarkChanged();
    brownie = state.brownie;
    in_build = state.in_build;
    SetCashMachine(std::move(state.cashMachine));
}

// The new look's pieces are sorted again and shown for the health at hand.
void Building::RebuildDamage()
{
    ++damageRebuilds_;
    InitPieces();
    UpdateHealthState(true);
}

}  // namespace Game
