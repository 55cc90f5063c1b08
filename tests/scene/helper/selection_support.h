#pragma once
// What the selection tests share: a scene with entities placed in it,
// tagged, owned and made actors as a test needs, and an advanced engine's
// items made by kind.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "geometry/matrix34.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_selection_advanced.h"
#include "scene/helper/helper_selection_terms.h"
#include "scene/helper/helper_selector.h"
#include "scene/scene/scene.h"

namespace xTest {

class eSelectionTest : public testing::Test {
protected:
    using eEntities = xHelper::xSelection::eEntities;

    eSelectionTest() { scene.Create(); }
    ~eSelectionTest() override { scene.Destroy(); }

    // A live entity of the scene at (x, y), with the tags.
    xEntity::eEntity* Place(float x, float y, std::initializer_list<const char*> tags = {})
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* entity = new eActorEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, y, 0)), nullptr);
        std::vector<eTag> list;
        for (const char* tag : tags)
            list.emplace_back(tag);
        if (!list.empty())
            xEntity::Tags(entity, list);
        return entity;
    }
    // The entity made an actor of the id.
    xEntity::eEntity* Actor(xEntity::eEntity* entity, unsigned short id)
    {
        entity->ActorId(xEntity::eActorId(id));
        scene.RegisterActor(entity, true);
        static_cast<eActorEntity*>(entity)->SetupActor();
        return entity;
    }

    // A group of the engine with the gatherers.
    static xHelper::xSelection::eGroup* Group(xHelper::xSelection::eASE_Generic& engine,
                                              std::initializer_list<const char*> gatherers)
    {
        auto* group = static_cast<xHelper::xSelection::eGroup*>(engine.items.Item_Create("group"));
        for (const char* kind : gatherers)
            group->gatherers.Item_Create(kind);
        return group;
    }
    template <class T>
    static T* Term(xHelper::xSelection::eFilterTerms& terms, const char* kind)
    {
        return static_cast<T*>(terms.Item_Create(kind));
    }
    static xHelper::xSelection::eASE_Generic& Advanced(xHelper::eSelector& selector)
    {
        return *static_cast<xHelper::xSelection::eASE_Generic*>(selector.Engine());
    }
    static string Dump(const xHelper::eSelector& selector)
    {
        xHelper::xSelection::eDumper dumper;
        selector.GetDump(dumper);
        return dumper.text;
    }

    xScene::eScene scene;

private:
    class eActorEntity : public xEntity::eEntity {
    public:
        using eEntity::SetupActor;
    };
};

}  // namespace xTest
