// The guild-and-account part of a building: its copy and its machine.
#include "game/buildings/buildings_building_logic.h"

#include "game/buildings/buildings_observer.h"

namespace Game {

// Carries the guild and account state from one building to another, owns the cash machine, and
// marks the use record stale when a part of it changes. A BuildingFlag that takes a new value and
// SetCashMachine both go through PartChanged, which also tells the observer if it lists this
// building.
BuildingLogic::BuildingLogic() { members.entities.reserve(kMemberRoom); }

BuildingLogic::~BuildingLogic() = default;

void BuildingLogic::PartChanged() const
{
    use_.stale = true;
    if (listedAt_ != kUnlisted)
        if (BuildingObserver* observer = BuildingObserver::Get())
            observer->Stale(listedAt_, this);
}

BuildingFlag& BuildingFlag::operator=(bool value)
{
    if (value != value_) {
        value_ = value;
        if (owner_)
            owner_->PartChanged();
    }
    return *this;
}

void BuildingLogic::CopyLogic(const BuildingLogic& other)
{
    building_value = other.building_value;
    destroyedEventSent = other.destroyedEventSent;
    lastState = other.lastState;
    ownerguild = other.ownerguild.Get();
    in_build = other.in_build;
    can_attack = other.can_attack;
    brownie = other.brownie;
    members.entities.clear();
    for (xEntity::eEntity* member : other.members.entities)
        members.entities.push_back(member);
    members.MarkChanged();
    // A source without a machine leaves this building's own machine in place.
    if (other.cashMachine)
        InstallCashMachine(*other.cashMachine);
}

void BuildingLogic::InstallCashMachine(const Utils::CashMachine& machine)
{
    std::unique_ptr<Utils::CashMachine> copy(machine.Clone());
    // This has to come before SetCashMachine, which lets go of the old machine.
    if (cashMachine)
        copy->TakeAcceptedFrom(*cashMachine);
    SetCashMachine(std::move(copy));
}

void BuildingLogic::SetCashMachine(std::unique_ptr<Utils::CashMachine> machine)
{
    // The old machine stops watching before the assignment below destroys it.
    if (cashMachine)
        cashMachine->Watch(nullptr);
    cashMachine = std::move(machine);
    if (cashMachine)
        cashMachine->Watch(this);
    PartChanged();
    ++cashMachineChanges_;
}

}  // namespace Game
