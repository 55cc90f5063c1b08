#pragma once
// Collider profiles: how one class of entities takes part in contacts (its
// collider id, the ids it collides with or ignores, whom it may push), read
// once from "/set/colliders.set" into a global table.
//
//     const xEntity::eColliderProfile* p = xEntity::eColliderProfiles::Get()->Find(eTag("infantry"));
//     const xEntity::eColliderProfile& fallback = xEntity::eColliderProfiles::Get()->Default();
//     if (p && p->collide.Flag(other.colliderId)) ...
#include <cstdint>
#include <vector>

#include "base/flexible_flags.h"
#include "base/global_module.h"
#include "loombase/tag.h"
#include "io/sdl_fwd.h"
#include "scene/scene_api.h"

namespace xEntity {

class SCENE_API eColliderProfile {
public:
    // The collider ids: names by first use, each a bit of a 64-bit set.
    using eIds = xFlexibleFlags::eFlexibleFlags<eColliderProfile, xFlexibleFlags::eSolidStorage<uint64_t, int8_t>>;

    eTag name;
    uint8_t approachTest = 1;
    uint8_t pointCollider = 0;
    uint8_t noCollideForStable = 0;
    uint8_t noContactsAtAll = 0;
    eIds canPush;
    eIds ramVolume;
    eIds noContact;
    eIds collide;
    int8_t colliderId = -1;
    uint8_t blocking = 0;
    // Metres per second (the file gives km/h).
    float blockingSpeed = 0;
    float blockingPenetration = 0;
};

// The profiles in file order.
class SCENE_API eColliderTable : public std::vector<eColliderProfile> {
public:
    // Appends the profile blocks of the reader (the file's contents); a file
    // without any gives one default profile.
    void Load(xIo::xSdl::eReader& reader);
    // The first profile of that name, or null.
    const eColliderProfile* Find(const eTag& name) const;
    // The first profile; an empty table is an error.
    const eColliderProfile& Default() const;
};

// The global table, a module of the group "scene".
class SCENE_API eColliderProfiles : public eColliderTable, public eGlobalModule {
public:
    eColliderProfiles();
    ~eColliderProfiles() override;
    // Reads "/set/colliders.set"; a file that fails leaves the table empty.
    void GM_Create() override;

    // The module, made on first use.
    static eColliderProfiles* Get() { return static_cast<eColliderProfiles*>(GM_Get(id)); }
    int GM_Id() const override { return id; }
    static int id;
};

}  // namespace xEntity

FLEXIBLE_FLAGS_DECLARE(SCENE_API, xEntity::eColliderProfile::eIds);
