// The scene's life: Create makes it current and loading, Init spawns the
// loaded entities and makes it ready, Destroy takes it all down again.
#include <algorithm>
#include <utility>

#include "loombase/tag.h"
#include "render/effect/haze.h"
#include "render/light/light.h"
#include "render/device/render_device.h"
#include "render/draw/preload.h"
#include "render/mesh/group_mesh.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/internal/entity_settings.h"
#include "scene/scene/internal/scene_place_links.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_io_progress.h"
#include "scene/scene/scene_quant_control.h"

namespace xScene {
namespace {

// The spawn passes of Init: the earliest priority alone, then the rest.
constexpr eRange<int> kFirstSpawnPass{-65535, -65535};
constexpr eRange<int> kSecondSpawnPass{-65534, 65535};
// What an entity that tells no spawn priority has.
constexpr int kNoSpawnPriority = 65535;

}  // namespace

void eScene::Create()
{
    the = this;
    QuantListsChanged();
    SetCurrent(extenders_.get(), this);
    extenders_->Init();
    state.Stage(SS_LOADING);
    eEvent(EVENT_CREATED).Send();
    const uint32_t handled[] = {EVENT_QUANT,           EVENT_USER_CHANGED,   xEntity::EVENT_QUANT_USAGE,
                                EVENT_REGISTER_ENTITY, EVENT_REGISTER_ACTOR, xEntity::EVENT_DELETING,
                                EVENT_LOAD_PLACES};
    for (uint32_t id : handled)
        SetHandler(id);
    xRender::xLight::SetDefaults();
    xRender::xGroupMesh::ScenePhaze(xRender::xGroupMesh::SP_LOADING);
    entityIds_.Create(65535, false);
    actorIds_.Create(32768, true);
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
    if (pending_)
        xInternal::ApplyTags(pending_->tags, false);
    eEntities loaded = entities_;
    InitEntities(loaded, kSecondSpawnPass);
    if (pending_) {
        // Taken first: the links and tags of this load end here, whatever
        // a link does.
        const std::shared_ptr<xInternal::ePendingPlaces> pending = std::move(pending_);
        for (const xInternal::ePendingLink& link : pending->links)
            xInternal::ResolveLink(link);
        xInternal::ApplyTags(pending->tags, true);
    }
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
    xRender::xGroupMesh::Preload();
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
    xRender::xGroupMesh::ScenePhaze(xRender::xGroupMesh::SP_RUNNING);
    eEvent(EVENT_READY).Send();
}

void eScene::LeaveQuant(const eEntities& going)
{
    QuantListsChanged();
    // One sweep for them all: each one's own removal then searches a list
    // that no longer holds it, instead of the whole list.
    quantHoles_ = false;
    if (std::none_of(quantables_.begin(), quantables_.end(), [](const xEntity::eEntity* e) { return e != nullptr; })) {
        quantables_.clear();
        return;
    }
    eEntities sorted = going;
    std::sort(sorted.begin(), sorted.end());
    std::erase_if(quantables_, [&](const xEntity::eEntity* entity) {
        return !entity || std::binary_search(sorted.begin(), sorted.end(), entity);
    });
}

void eScene::Destroy()
{
    extenders_->Destroy();
    eEvent(EVENT_DESTROYING).Send();
    state.Stage(SS_UNLOADING);
    localEntities_.Clear(*this);
    // The list is taken over before its entities go, and taken again while
    // their destruction registered others, so that none is left behind.
    while (!entities_.empty()) {
        eEntities all;
        all.swap(entities_);
        LeaveQuant(all);
        for (xEntity::eEntity* entity : all) {
            RegisterEntity(entity, false);
            entity->Destroy();
        }
    }
    actors_.clear();
    quantables_.erase(std::remove(quantables_.begin(), quantables_.end(), nullptr), quantables_.end());
    QuantListsChanged();
    state.Stage(SS_NONE);
    xRender::haze.Enable(false);
    eEvent(EVENT_DESTROYED).Send();
    // The groups go with the map: their parts were the entities' meshes.
    xRender::xGroupMesh::ScenePhaze(xRender::xGroupMesh::SP_LOADING);
    xRender::xGroupMesh::Clear();
    if (xRender::dev != nullptr)
        xRender::dev->ResourceManagerDiscardBytes(0);
    entityIds_.Destroy();
    actorIds_.Destroy();
    RemoveHandlers();
    extenders_->Delete();
    if (CurrentExtenders() == extenders_.get())
        SetCurrent(nullptr, CurrentRouter());
}

}  // namespace xScene
