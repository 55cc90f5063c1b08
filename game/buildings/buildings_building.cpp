// The building extender's fast id, announcement, approach points and guild
// members.
#include "game/buildings/buildings_building.h"

#include <algorithm>

#include "game/buildings/buildings_observer.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_entity.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {

float Building::repairDeltaMood = 50.0f;

int Building::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void Building::Announce(xEntity::eEntity* building)
{
    const xEntity::eEntityEventData data(building);
    eEvent(EVENT_JAILER_FIRST, &data).Send();
}

Vec3 Building::ApproachPoint(int index) const
{
    const xEntity::eEntity* owner = Owner();
    const Vec3 own = owner ? owner->Position() : Vec3(0.0f, 0.0f, 0.0f);
    if (approachBones.empty() || !owner || !owner->Skeleton())
        return own;
    const auto count = int64_t(approachBones.size());
    const int64_t slot = ((int64_t(index) % count) + count) % count;
    const xBone::eBone* bone = owner->Skeleton()->Find(approachBones[size_t(slot)]);
    return bone ? bone->Position() : own;
}

void Building::AddMember(xEntity::eEntity* member)
{
    auto& members = members_.entities;
    if (!member || std::find(members.begin(), members.end(), member) != members.end())
        return;
    members.push_back(member);
    if (xEntity::eEntity* owner = Owner())
        NC_GuildMemberAdded(member).Send(owner);
}

bool Building::RemoveMember(xEntity::eEntity* member) { return Utility::RemoveValue(members_.entities, member); }

void Building::OnNotify(xEntity::eNotify& notify)
{
    if (Notify<xEntity::NC_Spawn>()) {
        if (BuildingObserver* observer = BuildingObserver::Get())
            observer->Add(Owner());
    }
}

Utils::CashMachine* Building::CheckedCashMachine() const
{
    if (!cashMachine)
        ReportFailedCheck(kNoCashMachineWhere, Owner(), kNoCashMachine, "machine != NULL");
    return cashMachine.get();
}

bool HasSomethingToSteal(const xEntity::eEntity* entity)
{
    if (const Unit* unit = Extender<Unit>(entity))
        return unit->personalCard.keeper.Get(0) > 0.0f;
    const Building* building = Extender<Building>(entity);
    Utils::CashMachine* machine = building ? building->cashMachine.get() : nullptr;
    const TreasureKeeper* keeper = machine ? machine->Keeper() : nullptr;
    return keeper && keeper->Get(0) > 0.0f;
}

}  // namespace Game
