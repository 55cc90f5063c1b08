#pragma once
// The building extender: its presence marks an entity as a building. This
// first slice holds that mark and the building's announcement to the
// kingdom's units (event 7000329 with the building entity), and its
// approach points, where units going to the building stop.
#include <vector>

#include "game/game_api.h"
#include "geometry/vec3.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API Building : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "building"; }
    eResource* NewObject(unsigned long) const override { return new Building; }

    // Sends 7000329 with an xEntity::eEntityEventData of the building.
    static void Announce(xEntity::eEntity* building);

    // The world position of approach bone index mod count (a negative
    // index wraps the same way); the building's own position without
    // approach bones, or when its skeleton lacks the bone.
    Vec3 ApproachPoint(int index) const;

    // The names of the building's approach bones, in order.
    std::vector<eTag> approachBones;
};

}  // namespace Game
