// The health lock of single entities.
#include "game/diplomacy/diplomacy_health_locker.h"

#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"

namespace Game {

// Each call looks up the entity's health extender and sets or clears one of its two separate
// locks; a null entity is passed over.
void HealthLocker::Lock(xEntity::eEntity* entity)
{
    if (Health* health = entity ? Extender<Health>(entity) : nullptr)
        health->LocalLock(true);
}

void HealthLocker::Unlock(xEntity::eEntity* entity)
{
    if (Health* health = entity ? Extender<Health>(entity) : nullptr)
        health->LocalLock(false);
}

// Leaves the local lock as it is, so an entity locked by Lock stays so.
void HealthLocker::ClearGlobalLock(xEntity::eEntity* entity)
{
    if (Health* health = entity ? Extender<Health>(entity) : nullptr)
        health->GlobalLock(false);
}

}  // namespace Game
