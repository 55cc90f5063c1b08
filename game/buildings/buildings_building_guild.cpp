// The building as a guild: members, the owner guild, the city value, the
// cash machine and the brownie's repairs.
#include "base/console.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/utility/utility_describe.h"
#include "game/utility/utility_entity.h"

namespace Game {
namespace {

constexpr xConsole::eMode kInfo = 0;
constexpr xConsole::eMode kError = 3;

// The mood raised by the repair step and clamped: up to a used lower bound,
// else down to a used upper bound.
void RaiseMood(Utility::ValueBounds<float>& mood)
{
    mood.current += Building::repairDeltaMood;
    if (mood.useMin && mood.current < mood.min)
        mood.current = mood.min;
    else if (mood.useMax && mood.current > mood.max)
        mood.current = mood.max;
}

}  // namespace

void Building::AddGuildEntity(xEntity::eEntity* entity)
{
    // A null may go in.
    if (Utility::AddUnique(members.entities, entity))
        members.MarkChanged();
    if (xEntity::eEntity* owner = Owner())
        NC_GuildMemberAdded(entity).Send(owner);
}

bool Building::RemoveGuildEntity(xEntity::eEntity* entity) { return Utility::RemoveValue(members.entities, entity); }

void Building::OnMemberLeaves(xEntity::eEntity* member)
{
    xConsole::eWriter(kInfo) << "Removing entity " << Utility::DescribeEntity(member) << " from "
                             << Utility::DescribeEntity(Owner()) << xConsole::endl;
    RemoveGuildEntity(member);
}

int Building::CountHeroMembers() const
{
    int heroes = 0;
    for (const xEntity::eEntity* member : members.entities)
        if (member && EntityClasses::IsHero(member))
            ++heroes;
    return heroes;
}

xEntity::eEntity* Building::GetOwnerGuild(const xEntity::eEntity* building)
{
    const Building* extender = Extender<Building>(building);
    return extender ? extender->ownerguild.Get() : nullptr;
}

void Building::SetOwnerGuild(xEntity::eEntity* building, xEntity::eEntity* guild)
{
    if (!building)
        return;
    if (Building* extender = Extender<Building>(building); extender && extender->ownerguild.Get() != guild)
        extender->ownerguild = guild;
    if (Building* owner = Extender<Building>(guild))
        owner->AddGuildEntity(building);
    else
        xConsole::eWriter(kError) << "Can't add building in guild. Building extender not found " << xConsole::endl;
}

float Building::GetBuildingValue() const
{
    float value = building_value;
    const Upgrades* upgrades = Extender<Upgrades>(Owner());
    // Record i is the step from level i to i + 1: a building at level n has
    // made the steps of records 0 to n - 1, and none past its last record.
    for (int level = 0; upgrades && level < upgrades->CurrentLevel(); ++level)
        if (const UpgradeLevel* record = upgrades->Level(level))
            value += record->building_value;
    return value;
}

Utils::CashMachine* Building::GetCashMachine(xEntity::eEntity* building)
{
    Building* extender = CheckedExtender<Building>(building);
    if (extender && !extender->cashMachine)
        ReportFailedCheck(kNoCashMachineWhere, building, kNoCashMachine, "machine != NULL");
    return extender ? extender->cashMachine.get() : nullptr;
}

const Utils::CashMachine* Building::GetCashMachine(const xEntity::eEntity* building)
{
    const Building* extender = CheckedExtender<Building>(building);
    if (extender && !extender->cashMachine)
        ReportFailedCheck(kNoCashMachineReadWhere, building, kNoCashMachine, "machine != NULL");
    return extender ? extender->cashMachine.get() : nullptr;
}

void Building::AddRepairMood(xEntity::eEntity* building)
{
    if (Building* extender = CheckedExtender<Building>(building))
        RaiseMood(extender->brownie.mood);
}

void Building::OnRepaired(xEntity::eEntity* building, float factor)
{
    if (Building* extender = CheckedExtender<Building>(building)) {
        RaiseMood(extender->brownie.mood);
        extender->brownie.MultiplyFactor(factor);
    }
}

}  // namespace Game
