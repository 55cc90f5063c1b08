#pragma once
// An entity that extenders can be attached to as they are: a test's own
// extender class, made by the test rather than by name.
//
//     OpenEntity* unit = OpenEntity::In(scene);
//     unit->ExtenderAdd(new TestBehaviour);
//     unit->Spawn();
#include "extender_scene.h"
#include "scene/entity/entity.h"

class OpenEntity : public xEntity::eEntity {
public:
    using eEntity::ExtenderAdd;

    // A registered instance of an empty prototype, not spawned.
    static OpenEntity* In(ExtenderScene& scene)
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* entity = new OpenEntity;
        entity->MakeInstance(prototype, 0);
        scene.scene.RegisterEntity(entity, true);
        return entity;
    }
};
