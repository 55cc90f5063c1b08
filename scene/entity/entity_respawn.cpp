// Spawning once more for re-created extenders.
#include "scene/entity/entity_respawn.h"

#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/internal/entity_frames.h"

namespace xEntity {

void Respawn(eEntity* entity, const std::vector<eExtender*>& extenders)
{
    if (!entity || !entity->Spawned())
        return;
    for (eExtender* extender : extenders) {
        if (!extender || extender->Owner() != entity)
            continue;
        NC_Spawn spawn;
        // As the dispatch does, so that the extender's Notify answers.
        const xInternal::eFramePush frame(NC_Spawn::Id(), nullptr, &spawn);
        extender->OnNotify(spawn);
    }
}

}  // namespace xEntity
