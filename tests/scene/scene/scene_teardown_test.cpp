// A scene torn down with its entities: their skeletons leave the view
// pyramid together, none is filed again on its way out and no view is told
// it died; quantable entities leave the quant.
#include <gtest/gtest.h>

#include "../entity/entity_view_log.h"
#include "../entity/probe.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_api.h"
#include "scene/scene/scene.h"
#include "scene/spatial/spatial_view_pyramid.h"

namespace {

using xEntity::NC_Destroy;
using xEntity::NC_Quant;
using xTest::eLog;
using xTest::eProbe;
using xTest::eTestEntity;
using xTest::Plain;

class SceneTeardown : public testing::Test {
protected:
    SceneTeardown() { scene->Create(); }
    ~SceneTeardown() override
    {
        if (scene)
            Destroy();
    }
    void Destroy()
    {
        scene->Destroy();
        delete scene;
        scene = nullptr;
    }

    // A live, spawned entity with a skeleton that holds one logged view:
    // filed in the pyramid and queued as changed.
    eTestEntity* Entity(const char* view)
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* entity = new eTestEntity;
        entity->MakeInstance(prototype, 0);
        entity->CreateSkeleton();
        entity->Skeleton()->AddView(new xTest::eLoggedView(view, &views));
        scene->RegisterEntity(entity, true);
        entity->Spawn();
        return entity;
    }
    static size_t Items() { return xSpatial::xView::ePyramid::Find()->Items().size(); }
    static size_t Changed() { return xSpatial::xView::ePyramid::Find()->Changed().size(); }

    xScene::eScene* scene = new xScene::eScene;
    eLog views;
};

TEST_F(SceneTeardown, SkeletonsLeaveThePyramidTogetherAndAreNotFiledAgain)
{
    eTestEntity* first = Entity("first");
    eTestEntity* last = Entity("last");
    ASSERT_EQ(Items(), 2u);
    ASSERT_EQ(Changed(), 2u);
    // While the first goes, the last one's bones move.
    size_t items = 99, changed = 99;
    first->Probe("mover", {Plain<NC_Destroy>()}, nullptr)->On(NC_Destroy::Id(), [&](eProbe&, xEntity::eNotify&) {
        last->Skeleton()->ViewVolumeChanged(false);
        last->Skeleton()->ViewVolumeChanged(true);
        last->Skeleton()->ViewVolumeUpdate(true);
        items = Items();
        changed = Changed();
    });
    views.clear();
    Destroy();
    EXPECT_EQ(items, 0u);
    EXPECT_EQ(changed, 0u);
    // No view heard of its death: the whole scene went.
    EXPECT_EQ(views, eLog{});
}

TEST_F(SceneTeardown, AnEntityDeletedInPlayLeavesThePyramidAlone)
{
    Entity("stays");
    eTestEntity* going = Entity("going");
    views.clear();
    xEntity::Delete(going, xEntity::DM_PLAIN);
    scene->Quant();
    EXPECT_EQ(views, eLog{"going:6"});
    EXPECT_EQ(Items(), 1u);
    EXPECT_EQ(Changed(), 1u);
}

TEST_F(SceneTeardown, QuantableEntitiesLeaveTheQuant)
{
    eLog log;
    for (const char* name : {"a", "b", "c"}) {
        eTestEntity* entity = Entity(name);
        entity->Probe(name, {Plain<NC_Quant>()}, &log);
        entity->UpdateQuantUsage();
    }
    ASSERT_EQ(scene->QuantEntitiesCount(), 3u);
    scene->Destroy();
    EXPECT_EQ(scene->QuantEntitiesCount(), 0u);
    delete scene;
    scene = nullptr;
}

}  // namespace
