#pragma once
// A registered, spawned entity with the extenders made by name, for the
// game benchmarks' scenes.
#include <initializer_list>

#include "scene/entity/entity.h"
#include "scene/scene/scene.h"

inline xEntity::eEntity* SpawnedEntity(xScene::eScene& scene, std::initializer_list<const char*> extenders)
{
    auto* entity = new xEntity::eEntity;
    scene.RegisterEntity(entity, true);
    for (const char* name : extenders)
        entity->ExtenderCreate(name);
    entity->Spawn();
    return entity;
}
