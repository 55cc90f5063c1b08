// The door point of a building.
#include "game/buildings/buildings_door_point.h"

#include "game/buildings/buildings_upgrades.h"
#include "game/buildings/internal/buildings_bone_walk.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"

namespace Game {

xBone::eBone* GetDoorPoint(const xEntity::eEntity* building)
{
    if (!building)
        return nullptr;
    const int level = UpgradeLevelOf(building);
    const xBone::eBone* door = BuildingsInternal::WalkBones(
        building->Skeleton(), [level](const xBone::eBone& bone) { return BuildingsInternal::IsLevelMark(bone, "door_p", level); });
    // The skeleton is the entity's own, which it hands out for changing.
    return const_cast<xBone::eBone*>(door);
}

bool HasDoorPoint(const xEntity::eEntity* building) { return GetDoorPoint(building) != nullptr; }

}  // namespace Game
