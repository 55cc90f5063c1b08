// The construction checks' records, in the order the checks are listed.
#include "game/buildings/buildings_condition_stubs.h"

namespace Game {
namespace {

// Publishes eight named construction checks that share one Check, which accepts whatever it is
// given. Each record pairs a name with the Make instance that allocates the matching type.
template <class T>
BuildingCondition* Make()
{
    return new T;
}

}  // namespace

bool BuildingConditionStub::Check(const xEntity::eEntity*) const { return true; }

void RegisterBuildingConditions()
{
    // Being static, the records are built on the first call only, so a repeated call appends
    // nothing. The list links to them by address, so they must also outlive the call.
    static const BuildingConditionRecord records[] = {
        {"AllowedZone", &Make<BuildingCondition_AllowedZone>},
        {"FreeFromUnits", &Make<BuildingCondition_FreeFromUnits>},
        {"FreeFromOtherBuilding", &Make<BuildingCondition_FreeFromOtherBuilding>},
        {"FreeFromSewers", &Make<BuildingCondition_FreeFromSewers>},
        {"FreeFromBigObjects", &Make<BuildingCondition_FreeFromBigObjects>},
        {"EnoughtMoney", &Make<BuildingCondition_EnoughtMoney>},
        {"FogOfWar", &Make<BuildingCondition_FogOfWar>},
        {"CheckSpecialZone", &Make<BuildingCondition_CheckSpecialZone>},
    };
    (void)records;
}

}  // namespace Game
