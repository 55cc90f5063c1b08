#pragma once
// A path handle: the mover and the movement profile a route is asked for.
// A small value, copied into every path planned for it.
//
//     xPather::eHandle handle(profile);   // null: the default profile
//     if (handle.UsingNetwork()) ...
#include <cstdint>

#include "scene/pp/pp_obstacles.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xPather {

class eProfile;

class SCENE_API eHandle {
public:
    // Bound to the profile, or to the default profile when it is null.
    explicit eHandle(const eProfile* profile = nullptr);

    // Clears both flags, takes the default profile when the handle has none
    // and copies the profile's network slot (-1 without a profile).
    void Init();

    xEntity::eEntity* Entity() const { return entity_; }
    // Null only while the profile table is empty.
    const eProfile* Profile() const { return profile_; }
    int8_t NetworkSlot() const { return networkSlot_; }
    // Whether the handle travels over a path network.
    bool UsingNetwork() const { return networkSlot_ >= 0; }
    bool BlockersImpassable() const { return blockersImpassable_; }
    bool NetworkObstacles() const { return networkObstacles_; }
    const eObstacleFlags& IgnoredObstacles() const { return ignoredObstacles_; }

private:
    xEntity::eEntity* entity_ = nullptr;
    const eProfile* profile_ = nullptr;
    int8_t networkSlot_ = -1;
    bool blockersImpassable_ : 1 = false;
    bool networkObstacles_ : 1 = false;
    eObstacleFlags ignoredObstacles_;
};

}  // namespace xPather
