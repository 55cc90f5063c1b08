// The scene's entities: registration under their ids, spawning at Init,
// the purge of deleted entities, destruction and the sync checksum.
#include <algorithm>
#include <utility>

#include "base/console.h"
#include "base/fpu.h"
#include "base/convert.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "loombase/tag.h"
#include "render/haze.h"
#include "render/preload.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/internal/entity_settings.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_io_progress.h"
#include "scene/scene/scene_quant_control.h"
#include "scene/scene/scene_state.h"
#include "scene/scene/scene_syncer.h"

namespace xScene {
namespace {

// The spawn passes of Init: the earliest priority alone, then the rest.
constexpr eRange<int> kFirstSpawnPass{-65535, -65535};
constexpr eRange<int> kSecondSpawnPass{-65534, 65535};
// What an entity that tells no spawn priority has.
constexpr int kNoSpawnPriority = 65535;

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

// The entity's part of the checksum: its ids, state, player and placement,
// then its extenders in attach order.
void SyncEntity(eSyncer& syncer, const xEntity::eEntity& entity)
{
    syncer << entity.Id().Get() << int(entity.Inactive()) << static_cast<unsigned char>(entity.Player().Get())
           << entity.ActorId().Get() << int(entity.Operatable());
    const Matrix33& orientation = entity.Orientation();
    syncer << orientation.AxisX() << orientation.AxisY() << orientation.AxisZ() << entity.Position()
           << entity.PlacementFrame();
    if (xEntity::eExtenders* extenders = entity.Extenders())
        extenders->Sync(syncer);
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
        entityById_[id] = entity;
        entities_.push_back(entity);
        return;
    }
    if (entity->UsingQuant())
        RemoveQuantable(entity);
    const uint16_t id = entity->Id().Get();
    const auto found = entityById_.find(id);
    // Only the entity registered under the id gives it up.
    if (found != entityById_.end() && found->second == entity) {
        entityById_.erase(found);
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
        actorById_[id] = entity;
        actors_.push_back(entity);
        return;
    }
    const uint16_t id = entity->ActorId().Get();
    const auto found = actorById_.find(id);
    if (found == actorById_.end() || found->second != entity)
        return;
    actorById_.erase(found);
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
    RemoveDeleted(actors_, nullptr);
    eEntities deleted;
    RemoveDeleted(entities_, &deleted);
    for (xEntity::eEntity* entity : deleted) {
        RegisterEntity(entity, false);
        entity->Destroy();
    }
}

void eScene::InitEntities(eEntities& list, const eRange<int>& range)
{
    std::vector<std::pair<int, xEntity::eEntity*>> spawning;
    for (xEntity::eEntity* entity : list) {
        if (entity->Spawned())
            continue;
        int priority = kNoSpawnPriority;
        xEntity::NC_GetSpawnPriority(&priority).Send(entity);
        if (range.Contains(priority))
            spawning.emplace_back(priority, entity);
    }
    // Ties keep the order of the list, the same on every machine.
    std::stable_sort(spawning.begin(), spawning.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [priority, entity] : spawning) {
        io_progress.Increment("loading/spawning", 1);
        entity->Spawn();
    }
}

void eScene::Init()
{
    eQuantControl* control = eQuantControl::Get();
    control->InsideQuantPush(true);
    eEvent(EVENT_INIT_BEGIN).Send();
    io_progress.Increment("loading/spawning", 0);
    eEntities first = entities_;
    InitEntities(first, kFirstSpawnPass);
    eEntities loaded = entities_;
    InitEntities(loaded, kSecondSpawnPass);
    io_progress.Increment("loading/textures", 1);
    for (xEntity::eEntity* entity : loaded) {
        if (eSkeleton* skeleton = entity->Skeleton())
            skeleton->LoadBitmaps();
        io_progress.Increment("loading/textures", 0.2f);
    }
    io_progress.Increment("loading/meshgroups", 1);
    for (xEntity::eEntity* entity : loaded) {
        const bool grouped = !entity->Flag(xEntity::xFlags::no_group_mesh) || xEntity::xInternal::ignoreNoGroupMesh;
        if (grouped && entity->Skeleton())
            xBone::UpdateGroupMesh(entity->Skeleton(), 0);
        io_progress.Increment("loading/meshgroups", 0.1f);
    }
    io_progress.Increment("loading/resources_to_vidmem", 1);
    xRender::PreloadStart();
    for (xEntity::eEntity* entity : loaded)
        if (eSkeleton* skeleton = entity->Skeleton())
            skeleton->Preload();
    xRender::PreloadEnd();
    io_progress.Increment("loading/tagcache", 1);
    eTagCache::The().Optimize();
    eEvent(EVENT_INIT_PREPARED).Send();
    control->InsideQuantPop();
    state.Spawning(false);
    state.Stage(SS_READY);
    eEvent(EVENT_READY).Send();
}

void eScene::Destroy()
{
    extenders_->Destroy();
    eEvent(EVENT_DESTROYING).Send();
    state.Stage(SS_UNLOADING);
    // The list is taken over before its entities go, and taken again while
    // their destruction registered others, so that none is left behind.
    while (!entities_.empty()) {
        eEntities all;
        all.swap(entities_);
        for (xEntity::eEntity* entity : all) {
            RegisterEntity(entity, false);
            entity->Destroy();
        }
    }
    actors_.clear();
    quantables_.erase(std::remove(quantables_.begin(), quantables_.end(), nullptr), quantables_.end());
    state.Stage(SS_NONE);
    xRender::haze.Enable(false);
    eEvent(EVENT_DESTROYED).Send();
    entityIds_.Destroy();
    actorIds_.Destroy();
    RemoveHandlers();
    extenders_->Delete();
    if (CurrentExtenders() == extenders_.get())
        SetCurrent(nullptr, CurrentRouter());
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
    for (const xEntity::eEntity* entity : entities_)
        SyncEntity(syncer, *entity);
    extenders_->Sync(syncer);
}

}  // namespace xScene
