// The mission's zone of a name.
#include "game/utility/utility_mission_zone.h"

#include "scene/helper/helper_zones.h"

namespace Utility {

const xHelper::eZone* FindMissionZone(const string& name)
{
    const xHelper::eMissionZones* zones = name.empty() ? nullptr : xHelper::eMissionZones::SE_Find();
    return zones ? zones->Find(xHelper::eRemapableId(name)) : nullptr;
}

}  // namespace Utility
