// The building extender's fast id and announcement.
#include "game/buildings/buildings_building.h"

#include "game/extenders/extenders_codes.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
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

}  // namespace Game
