#pragma once
// The health lock of single entities, as the health manager and the
// cut-scene runner give it: the entity's own lock and its share of the
// global one. Entities without a health extender are left alone.
//
//     Game::HealthLocker::Lock(hero);              // "local_lock" set
//     Game::HealthLocker::ClearGlobalLock(hero);   // "global_lock" cleared
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GAME_API HealthLocker {
public:
    virtual ~HealthLocker() = default;
    // Sets the entity's own lock.
    static void Lock(xEntity::eEntity* entity);
    // Clears the entity's own lock.
    static void Unlock(xEntity::eEntity* entity);
    // Clears the entity's global lock.
    static void ClearGlobalLock(xEntity::eEntity* entity);
};

}  // namespace Game
