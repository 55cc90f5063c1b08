#pragma once
// The builder through which code creates a new entity in the current scene
// from a prototype: name the prototype (a raw id or a prototype entity),
// give what is known of the placement, scale, manager type, spawner and fog
// owner, and take the new, spawned entity back. A builder spawns once; used
// as a statement it spawns when it goes out of scope.
//
//     xEntity::eEntity* unit = xEntity::eSpawn(xRaw::eId("peasant"))
//                                  .Position(Vec2(10, 20))   // height from its constraint
//                                  .Spawner(barracks, false)
//                                  .ValidatePosition();
//     xEntity::eSpawn(xRaw::eId("smoke")).Position(where);   // spawns at the ';'
#include <cstdint>

#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/scene/scene_state.h"
#include "scene/scene_api.h"

namespace xBone {
class eBone;
}

namespace xEntity {

class eEntity;

class SCENE_API eSpawn {
public:
    // The option bits: what has been given, and whether the spawn has run.
    enum eOption : uint32_t {
        O_DONE = 1,
        O_POSITION = 2,
        O_HEIGHT = 4,
        O_BONE = 8,
        O_DIRECTION = 16,
        O_DIRECTION_MODE = 32,  // a direction mode other than D_FIXED
        O_SCALE = 64,
        O_MANAGER = 128,
        O_DISABLE_SPAWN = 256,
        O_PROTOTYPE = 512,
        O_SPAWNER = 1024,
        O_FOG_OWNER = 2048,
        O_VALIDATE_POSITION = 4096,
    };
    // Where a bone's direction comes from.
    enum eDirection : int32_t {
        D_FIXED = 0,   // the x axis of the world
        D_AXIS_1 = 1,  // the first axis of the bone's world matrix
        D_AXIS_2 = 2,
        D_AXIS_3 = 3,
    };

    // No options, no prototype.
    eSpawn() = default;
    explicit eSpawn(const xRaw::eId& raw) : raw_(raw) {}
    eSpawn(const eSpawn&) = default;
    eSpawn& operator=(const eSpawn&) = default;
    // Spawns unless the builder has spawned already (nothing while an
    // exception is being unwound); the entity is dropped.
    ~eSpawn() noexcept(false);

    // The raw id only; a prototype entity given earlier still wins.
    eSpawn& Raw(const xRaw::eId& raw);
    // The prototype itself, in place of the raw id's.
    eSpawn& Raw(const eEntity* prototype);
    eSpawn& FogOwner(eEntity* owner);
    // The position with its height, kept at spawn.
    eSpawn& Position(const Vec3& position);
    // x and y; the height is the one the entity's constraint gives.
    eSpawn& Position(const Vec2& position);
    // Position and direction taken from the bone's world matrix at spawn.
    eSpawn& Direction(xBone::eBone* bone, eDirection mode);
    eSpawn& Direction(const Vec3& direction);
    eSpawn& Scale(float scale);
    eSpawn& Manager(xScene::eManagerType type);
    // The instance is made, placed and told NC_CreateInstance, but not
    // registered with the scene, spawned, scaled or moved to a free spot.
    eSpawn& DisableSpawn();
    // After the spawn the entity moves to the free position nearest to its
    // own, when there is one.
    eSpawn& ValidatePosition();
    // A null spawner changes nothing. The spawner's position becomes the
    // position when usePosition is set and none was given yet.
    eSpawn& Spawner(eEntity* spawner, bool usePosition);

    // DoSpawn.
    eEntity* operator()() { return DoSpawn(); }
    operator eEntity*() { return DoSpawn(); }

    // The new entity, or null: when the builder has spawned already, when
    // there is no prototype (a warning; a raw id may be given again), and
    // for a prototype of a special kind, which the scene's special spawner
    // takes.
    eEntity* DoSpawn();

    uint32_t Options() const { return options_; }
    const xRaw::eId& RawId() const { return raw_; }

private:
    bool Has(uint32_t option) const { return (options_ & option) != 0; }

    uint32_t options_ = 0;
    xRaw::eId raw_;
    eEntity* spawner_ = nullptr;
    const eEntity* prototype_ = nullptr;
    Vec3 position_{0, 0, 0};
    xBone::eBone* bone_ = nullptr;
    Vec3 direction_{1, 0, 0};
    eDirection mode_ = D_FIXED;
    float scale_ = 1.0f;
    eEntity* fogOwner_ = nullptr;
    xScene::eManagerType manager_ = xScene::MT_GAME;
};

}  // namespace xEntity
