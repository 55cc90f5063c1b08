// The build-area storage.
#include "game/buildings/buildings_build_area_storage.h"

#include "scene/entity/entity.h"

namespace Game {

// Turns the box stored with a copy into one at its owner's present place.
int BuildAreaStorage::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

xGeometry::eObb2 BuildAreaStorage::GetBox() const
{
    xGeometry::eObb2 box = box_;
    if (const xEntity::eEntity* owner = Owner()) {
        box.center = Vec2(owner->Position().x, owner->Position().y);
        const Vec3& direction = owner->Orientation().AxisX();
        // Not normalised: a tilted owner gives an axis shorter than 1. The extents stay as stored.
        box.axis = Vec2(direction.x, direction.y);
    }
    return box;
}

}  // namespace Game
