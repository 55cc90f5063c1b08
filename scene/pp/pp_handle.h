#pragma once
// A path handle: the mover and the movement profile a route is asked for.
// A small value, copied into every path planned for it.
//
//     xPather::eHandle handle(entity);    // the entity's own profile
//     xPather::eHandle plain(profile);    // no entity; null: the default profile
//     Vec2 p(150, -5);
//     if (handle.Clip(p)) ...             // moved into the bound it may use
//     if (handle.UsingNetwork()) ...
#include <cstdint>

#include "geometry/vec2.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xPather {

class eProfile;

class SCENE_API eHandle {
public:
    // The bits of the flag byte; the others stay 0.
    enum : uint8_t {
        blockersImpassable = 1,  // classes with one of the profile's blockers block
        networkObstacles = 2,    // the position test asks the network's obstacles first
    };

    // Bound to the profile, or to the default profile when it is null.
    explicit eHandle(const eProfile* profile = nullptr);
    // Bound to the profile the entity's extenders answer (NC_GetPather),
    // else the default profile; null is a handle without entity.
    explicit eHandle(xEntity::eEntity* entity);

    // Clears both flags, takes the default profile when the handle has none
    // and copies the profile's network slot (-1 without a profile).
    void Init();

    // Moves p into [min, max - 1] of the clipper's "pather" rectangle (for
    // a strict-clip handle) or "world" rectangle; nothing for a profile that
    // ignores the world bound. Whether p moved.
    bool Clip(Vec2& p) const;
    // Not ignoring the world bound, with an entity that lacks the flag
    // "ignore_pather_bound".
    bool IsStrictClip() const;

    xEntity::eEntity* Entity() const { return entity; }
    // Null only while the profile table is empty.
    const eProfile* Profile() const { return profile; }
    int8_t NetworkSlot() const { return networkSlot; }
    // Whether the handle travels over a path network.
    bool UsingNetwork() const { return networkSlot >= 0; }
    bool BlockersImpassable() const { return (flags & blockersImpassable) != 0; }
    bool NetworkObstacles() const { return (flags & networkObstacles) != 0; }
    const eObstacleFlags& IgnoredObstacles() const { return ignoredObstacles; }

    xEntity::eEntity* entity = nullptr;
    const eProfile* profile = nullptr;
    int8_t networkSlot = -1;
    uint8_t flags = 0;
    // Classes carrying one of these cost nothing for this handle.
    eObstacleFlags ignoredObstacles;
};

}  // namespace xPather
