// The scene's local entities.
#include "scene/scene/scene_local_entities.h"

#include <algorithm>

#include "base/debug.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_spawn.h"
#include "scene/scene/scene.h"

namespace xScene {
namespace {

constexpr xDebug::eWhere kNoLocalId{"scene_local_entities", 30};

}  // namespace

xEntity::eEntity* eLocalEntities::Spawn(eScene& scene, xEntity::eSpawn& spawn)
{
    const xRnd::eInstalled draws(random_);
    xEntity::eEntity* entity = spawn.DisableSpawn().DoSpawn();
    if (!entity)
        return nullptr;
    const xEntity::eEntityId id = ids_.Take();
    if (!id.IsValid()) {
        xDebug::Warning(0, kNoLocalId, "no local entity id is left");
        entity->Destroy();
        return nullptr;
    }
    entity->Id(id);
    entity->Flag(xEntity::xFlags::storeable, false);
    // Listed before the spawn, so that the scene knows it as local when the
    // spawn tells of its quant usage.
    entities_.push_back(entity);
    try {
        entity->Spawn();
    } catch (...) {
        Remove(scene, entity);
        throw;
    }
    return entity;
}

bool eLocalEntities::Holds(const xEntity::eEntity* entity) const
{
    return std::find(entities_.begin(), entities_.end(), entity) != entities_.end();
}

void eLocalEntities::Purge(eScene& scene)
{
    std::vector<xEntity::eEntity*> deleted;
    for (xEntity::eEntity* entity : entities_)
        if (entity->Deleting())
            deleted.push_back(entity);
    for (xEntity::eEntity* entity : deleted)
        Remove(scene, entity);
}

void eLocalEntities::Clear(eScene& scene)
{
    // Taken again while a destruction spawned others.
    while (!entities_.empty())
        Remove(scene, entities_.back());
}

void eLocalEntities::Remove(eScene& scene, xEntity::eEntity* entity)
{
    entities_.erase(std::remove(entities_.begin(), entities_.end(), entity), entities_.end());
    ids_.Free(entity->Id());
    scene.RemoveNow(entity);
    entity->Destroy();
}

xEntity::eEntity* SpawnLocal(xEntity::eSpawn& spawn)
{
    if (eScene::the)
        return eScene::the->LocalEntities().Spawn(*eScene::the, spawn);
    // The builder is used up, so that it spawns no shared entity when it
    // goes.
    const xRnd::eInstalled draws(xRnd::std);
    if (xEntity::eEntity* entity = spawn.DisableSpawn().DoSpawn())
        entity->Destroy();
    return nullptr;
}

xEntity::eEntity* SpawnLocal(xEntity::eSpawn&& spawn) { return SpawnLocal(spawn); }

}  // namespace xScene
