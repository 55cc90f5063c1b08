// The predefined filters of ray traces.
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_volume.h"
#include "scene/scene/scene_fog.h"
#include "scene/scene/scene_trace.h"

namespace xScene {

bool TRF_IGNORE_LINKED(const xEntity::eEntity* entity)
{
    // An entity that is linked to nothing is kept even when the trace has
    // no source.
    const xEntity::eEntity* uplink = xEntity::Uplink(entity);
    const eTraceRay* running = eTraceRay::Running();
    return !uplink || !running || uplink != running->Source();
}

bool TRF_IGNORE_HOLDED(const xEntity::eEntity* entity) { return xEntity::UplinkType(entity) != xEntity::UT_HELD; }

bool TRF_USER_VISIBLE(const xEntity::eEntity* entity) { return VisibleByUser(entity); }

bool TRF_ENTITY_VISIBLE(const xEntity::eEntity* entity) { return entity->Visible(); }

bool TRF_VISIBLE_VOLUMES(const xEntity::eVolume* volume)
{
    const xBone::eBone* bone = volume->Bone();
    return bone && bone->Visible();
}

}  // namespace xScene
