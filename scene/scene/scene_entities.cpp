// The scene's entities: registration under their ids, the purge of deleted
// entities, visibility and the sync checksum.
#include <algorithm>
#include <utility>

#include "base/console.h"
#include "base/convert.h"
#include "base/fpu.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_state.h"
#include "scene/scene/scene_syncer.h"

namespace xScene {
namespace {

// The floating-point status bits the checksum takes: the exception masks
// and the rounding mode, which every IEEE machine has. The x87 precision
// and infinity controls and the SSE denormal controls are left out.
constexpr unsigned long kSyncedFpuBits =
    xFpu::EM_INEXACT | xFpu::EM_UNDERFLOW | xFpu::EM_OVERFLOW | xFpu::EM_ZERODIVIDE | xFpu::EM_INVALID | xFpu::MCW_RC;

void RemoveDeleted(eScene::eEntities& list, eScene::eEntities* taken)
{
    auto keep = std::stable_partition(list.begin(), list.end(),
                                      [](const xEntity::eEntity* entity) { return !entity->Deleting(); });
    if (taken)
        taken->assign(keep, list.end());
    list.erase(keep, list.end());
}

}  // namespace

void eScene::RegisterEntity(xEntity::eEntity* entity, bool add)
{
    if (!entity)
        return;
    if (entity->IsActor())
        RegisterActor(entity, add);
    if (entity->Skeleton() && entity->Skeleton()->PolyExtractionTarget())
        RegisterPolygonExtractor(entity, add);
    if (add) {
        bool remapped = false;
        const uint16_t id = entityIds_.Claim(entity->Id().Get(), xEntity::eEntityId::None, remapped);
        if (remapped)
            xConsole::eWriter(0) << "Remap entity_id " << xEntity::Dump(entity) << "to " << ToString(unsigned(id), true)
                                 << xConsole::endl;
        entity->Id(xEntity::eEntityId(id));
        entityById_.Set(id, entity);
        entities_.push_back(entity);
        return;
    }
    if (entity->UsingQuant())
        RemoveQuantable(entity);
    const uint16_t id = entity->Id().Get();
    // Only the entity registered under the id gives it up. While the scene
    // unloads no id is given back: none could be taken again before the
    // allocator goes (an id rests 60 quants).
    if (entityById_.Erase(id, entity)) {
        if (!state.Unloading())
            entityIds_.Free(id);
    }
}

void eScene::RegisterActor(xEntity::eEntity* entity, bool add)
{
    if (!entity)
        return;
    if (add) {
        bool remapped = false;
        const uint16_t id = actorIds_.Claim(entity->ActorId().Get(), xEntity::eActorId::None, remapped);
        if (remapped)
            xConsole::eWriter(0) << "Remap actor_id " << xEntity::Dump(entity) << "to " << int(id) << xConsole::endl;
        entity->ActorId(xEntity::eActorId(id));
        actorById_.Set(id, entity);
        actors_.push_back(entity);
        return;
    }
    const uint16_t id = entity->ActorId().Get();
    if (!actorById_.Erase(id, entity))
        return;
    // An ordinary entity's actor id is never given to another: what refers
    // to the actor by it finds no one rather than a stranger.
    if (entity->Flag(xEntity::xFlags::temporary_uid))
        actorIds_.Free(id);
}

void eScene::RegisterPolygonExtractor(xEntity::eEntity* entity, bool add)
{
    if (add)
        polygonExtractors_.push_back(entity);
    else
        polygonExtractors_.erase(std::remove(polygonExtractors_.begin(), polygonExtractors_.end(), entity),
                                 polygonExtractors_.end());
}

void eScene::PurgeDeletes()
{
    if (!purgePending_)
        return;
    purgePending_ = false;
    localEntities_.Purge(*this);
    RemoveDeleted(actors_, nullptr);
    eEntities deleted;
    RemoveDeleted(entities_, &deleted);
    for (xEntity::eEntity* entity : deleted) {
        RegisterEntity(entity, false);
        entity->Destroy();
    }
}

void eScene::RemoveNow(xEntity::eEntity* entity)
{
    if (!entity)
        return;
    RegisterEntity(entity, false);
    RemoveQuantable(entity);
    entities_.erase(std::remove(entities_.begin(), entities_.end(), entity), entities_.end());
    actors_.erase(std::remove(actors_.begin(), actors_.end(), entity), actors_.end());
}

void eScene::UpdateEntitiesVisibility()
{
    for (xEntity::eEntity* entity : entities_)
        entity->UpdateInView();
}

void eScene::Sync(eSyncer& syncer) const
{
    syncer << eQuantImpl::current << static_cast<unsigned>(xFpu::GetStatus() & kSyncedFpuBits)
           << xRnd::synced.count << xRnd::synced.state << static_cast<int>(entities_.size());
    xEntity::eEntity::Sync(entities_.data(), entities_.size(), syncer);
    syncer.Owner(eSyncer::kSceneOwner);
    extenders_->Sync(syncer);
}

}  // namespace xScene
