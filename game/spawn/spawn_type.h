#pragma once
// A spawner type: the part of a spawn program that makes one product (a unit
// leaving a lair, a building placed around a city building), says which
// executor runs the program and which prerequisites must hold.
//
//     Game::SpawnTypeImp* type = program.CurrentType();
//     if (type && type->CanSpawn(lair))
//         xEntity::eEntity* unit = type->SpawnAtDoor(lair);
#include <memory>

#include "game/game_api.h"
#include "geometry/vec3.h"
#include "loombase/tag.h"
#include "rix/value_info.h"
#include "scene/entity/entity_raw_id.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class SpawnProgramCollectionBase;
class SpawnProgramExecutor;

class GAME_API SpawnTypeImp {
public:
    SpawnTypeImp() = default;
    SpawnTypeImp(const SpawnTypeImp&) = delete;
    SpawnTypeImp& operator=(const SpawnTypeImp&) = delete;
    virtual ~SpawnTypeImp();

    // The type's own properties, at the level of its program.
    virtual void HandleProperties() = 0;
    // One product at the position for the owner; null when none was made.
    virtual xEntity::eEntity* Spawn(xEntity::eEntity* owner, const Vec3& position) = 0;
    // One product at the owner's door; null when the type makes none there.
    virtual xEntity::eEntity* SpawnAtDoor(xEntity::eEntity* owner) = 0;
    // A new executor of the class this type works with, initialised with
    // the program id, the owner and the collection the program comes from.
    virtual std::unique_ptr<SpawnProgramExecutor> CreateExecutor(const eTag& programId, xEntity::eEntity* owner,
                                                                 SpawnProgramCollectionBase* collection) = 0;
    // n products at once for the owner; nothing in the base.
    virtual void PostSpawnAll(xEntity::eEntity* owner, int n);
    // Whether PostSpawnAll makes anything; false in the base.
    virtual bool HasPostSpawn() const;
    // Whether the owner may spawn now; true in the base.
    virtual bool CanSpawn(const xEntity::eEntity* owner) const;

    // The prototype to spawn; empty by default.
    xEntity::xRaw::eId raw;

protected:
    // "raw", a text that names a prototype, offered from the list.
    void HandleRaw(xRix::eChoiceCallback browse);
};

}  // namespace Game
