// The building extender's fast id, announcement and guild members.
#include "game/buildings/buildings_building.h"

#include <algorithm>

#include "game/extenders/extenders_codes.h"
#include "game/utility/utility_entity.h"
#include "scene/entity/entity.h"

namespace Game {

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

}  // namespace Game
