#pragma once
// A scene for the game's extender tests: entities made from one empty
// prototype, registered and spawned, and quants that move the quant clock.
//
//     ExtenderScene scene;
//     xEntity::eEntity* unit = scene.Entity({"health"});
//     scene.Step(40);                        // 40 ms later, one quant
#include <cstdint>
#include <initializer_list>

#include "base/global_module.h"
#include "loombase/quant.h"
#include "loombase/tag.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"

class ExtenderScene {
public:
    ExtenderScene() : savedTime_(eQuantImpl::current), savedDelta_(eQuantImpl::delta)
    {
        scene.Create();
        eQuantImpl::current = 1000;
    }
    ~ExtenderScene()
    {
        scene.Destroy();
        // The prototype registry that raw-id look-ups made, and the scene's
        // modules (the path profiles) that blocked tests made.
        GlobalDestroy("mod");
        GlobalDestroy("scene");
        eQuantImpl::current = savedTime_;
        eQuantImpl::delta = savedDelta_;
    }
    ExtenderScene(const ExtenderScene&) = delete;
    ExtenderScene& operator=(const ExtenderScene&) = delete;

    // A registered entity with the extenders made by name; spawned unless
    // told otherwise.
    xEntity::eEntity* Entity(std::initializer_list<const char*> extenders, bool spawn = true)
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        for (const char* name : extenders)
            entity->ExtenderCreate(name);
        if (spawn)
            entity->Spawn();
        return entity;
    }

    // Gives the entity a skeleton (when it has none) with bones of the
    // names below its root.
    static void Bones(xEntity::eEntity* entity, std::initializer_list<const char*> names)
    {
        if (!entity->Skeleton())
            entity->CreateSkeleton();
        for (const char* name : names) {
            auto* bone = new xBone::eBone;
            bone->Name(eTag(name));
            bone->LinkTo(entity->Skeleton());
        }
    }

    // The quant clock moves by ms, then one quant runs.
    void Step(uint32_t ms)
    {
        eQuantImpl::current += ms;
        eQuantImpl::delta = static_cast<float>(ms) * 0.001f;
        scene.Quant();
    }

    xScene::eScene scene;

private:
    uint32_t savedTime_;
    float savedDelta_;
};
