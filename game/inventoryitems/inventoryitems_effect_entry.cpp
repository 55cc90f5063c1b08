// Effect entries: the effects spawned on a hit's entities.
#include "game/inventoryitems/inventoryitems_effect_entry.h"

#include "game/death/death_death.h"
#include "game/utility/utility_entity.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"

namespace Game {

// Spawns the effects listed for a hit, leaving out entries whose entity is gone or dead, and
// counts the successes.
bool EffectTargetAlive(const EffectEntry& entry)
{
    const xEntity::eEntity* entity = entry.entity.Get();
    return entity && !IsDead(entity);
}

int RunEffects(const EffectList& effects)
{
    int spawned = 0;
    for (const EffectEntry& entry : effects) {
        if (!EffectTargetAlive(entry) || entry.effect.empty())
            continue;
        // The comparison adds 1 for a spawned entity and 0 for null: of three live entries with
        // one failed spawn, the count is 2.
        spawned += Utility::SpawnAttachedEntity(entry.entity.Get(), entry.point, xEntity::xRaw::eId(entry.effect.c_str()),
                                                false, false) != nullptr;
    }
    return spawned;
}

}  // namespace Game
