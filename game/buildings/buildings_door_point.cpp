// The door point of a building.
#include "game/buildings/buildings_door_point.h"

#include "loombase/tag.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"

namespace Game {

xBone::eBone* GetDoorPoint(const xEntity::eEntity* building)
{
    static const eTag door("door_p");
    if (!building || !building->Skeleton())
        return nullptr;
    return building->Skeleton()->Find(door);
}

}  // namespace Game
