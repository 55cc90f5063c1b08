// An entity taken out of the scene at once by a caller that destroys it
// itself: the scene forgets it wholly, so the purge of the quant does not
// reach it a second time and its id is found no more.
#include <gtest/gtest.h>

#include "../entity/probe.h"
#include "scene/entity/entity_api.h"
#include "scene/scene/scene.h"

namespace {

using xEntity::NC_Destroy;
using xEntity::NC_Quant;
using xTest::eLog;
using xTest::eTestEntity;
using xTest::Plain;

class SceneRemoveNow : public testing::Test {
protected:
    SceneRemoveNow() { scene.Create(); }
    ~SceneRemoveNow() override { scene.Destroy(); }

    eTestEntity* Entity(const char* name)
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* entity = new eTestEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        entity->Probe(name, {Plain<NC_Quant>(), Plain<NC_Destroy>()}, &log);
        entity->Spawn();
        return entity;
    }

    xScene::eScene scene;
    eLog log;
};

TEST_F(SceneRemoveNow, AnEntityRemovedAndDestroyedIsNeitherQuantedNorPurgedAgain)
{
    eTestEntity* gone = Entity("gone");
    eTestEntity* kept = Entity("kept");
    const xEntity::eEntityId goneId = gone->Id();
    const size_t slots = scene.QuantEntitiesCount();
    xEntity::Delete(gone, xEntity::DM_PLAIN);
    scene.RemoveNow(gone);
    gone->Destroy();
    EXPECT_EQ(scene.FindEntity(goneId), nullptr);
    EXPECT_EQ(scene.Entities().size(), 1u);
    EXPECT_EQ(scene.QuantEntitiesCount(), slots);  // a hole until the quant ends
    log.clear();

    scene.Quant();
    EXPECT_EQ(log, (eLog{"kept:9"}));
    EXPECT_EQ(scene.FindEntity(kept->Id()), kept);
    scene.RemoveNow(nullptr);
}

}  // namespace
