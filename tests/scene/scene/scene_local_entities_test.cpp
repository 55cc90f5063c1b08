// Local entities: ids from the top of the id space, taken and freed apart
// from the scene's synchronised ids; a local spawn shown like any other but
// outside the shared state (no synchronised id or draw, not listed, not
// stored), purged when deleted and destroyed with the scene.
#include "scene/scene/scene_local_entities.h"

#include <gtest/gtest.h>

#include "base/event.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_local_ids.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_spawn.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "support/sdl_text.h"

namespace {

using xEntity::eEntityId;
using xEntity::eLocalIds;

TEST(LocalIds, ComeFromTheTopDownwardAndAreTakenAgainOnceFree)
{
    eLocalIds ids;
    EXPECT_EQ(ids.Take(), eEntityId(65534));
    EXPECT_EQ(ids.Take(), eEntityId(65533));
    ids.Free(eEntityId(65534));
    ids.Free(eEntityId(65534));   // free already: nothing
    ids.Free(eEntityId(7));       // outside the range: nothing
    EXPECT_EQ(ids.UsedCount(), 1);
    EXPECT_EQ(ids.Take(), eEntityId(65534));
    EXPECT_TRUE(ids.InUse(eEntityId(65533)));
    EXPECT_FALSE(ids.InUse(eEntityId(65532)));
}

TEST(LocalIds, TheRangeHoldsItsCapacityAndThenGivesNone)
{
    const uint16_t last = eLocalIds::kFirst - eLocalIds::kCapacity + 1;
    EXPECT_TRUE(eLocalIds::InRange(eEntityId(eLocalIds::kFirst)));
    EXPECT_TRUE(eLocalIds::InRange(eEntityId(last)));
    EXPECT_FALSE(eLocalIds::InRange(eEntityId(last - 1)));
    EXPECT_FALSE(eLocalIds::InRange(eEntityId(65535)));
    eLocalIds ids;
    for (int i = 0; i < eLocalIds::kCapacity; ++i)
        ASSERT_TRUE(ids.Take().IsValid());
    EXPECT_FALSE(ids.Take().IsValid());
    ids.Free(eEntityId(last));
    EXPECT_EQ(ids.Take(), eEntityId(last));
}

// Draws a number from the generator in force whenever an entity spawns, as
// an extender that rolls its looks would.
class eSpawnDraw : public eEventable {
public:
    eSpawnDraw() { SetHandler(xEntity::EVENT_SPAWNED); }
    void HandleEvent(eEvent&) override
    {
        xRnd::randomizer->Next();
        ++draws;
    }
    int draws = 0;
};

class SceneLocalEntities : public testing::Test {
protected:
    SceneLocalEntities() { scene.Create(); }
    ~SceneLocalEntities() override { scene.Destroy(); }

    xEntity::eEntity* Synced() { return xEntity::eSpawn().Raw(&prototype).Position(Vec3(1, 2, 3)).DoSpawn(); }
    xEntity::eEntity* Local() { return xScene::SpawnLocal(xEntity::eSpawn().Raw(&prototype).Position(Vec3(4, 5, 6))); }
    std::string Mission()
    {
        const std::string text =
            xTest::Written([&](xIo::xSdl::eWriter& w) { scene.StorePlace(w, xScene::ESP_Mission); }, 4096);
        scene.StoreEnd();
        return text;
    }

    xEntity::eEntity prototype;
    xScene::eScene scene;
};

TEST_F(SceneLocalEntities, ALocalSpawnTakesNoSynchronisedIdOrDrawAndIsNotListed)
{
    Synced();
    const std::string before = Mission();
    const int usedIds = scene.EntityIds().UsedCount();
    eSpawnDraw draw;
    // As inside a game quant.
    const xRnd::eInstalled quant(xRnd::synced);
    const xRnd::eRandomizer synced = xRnd::synced;

    xEntity::eEntity* marker = Local();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(draw.draws, 1);
    EXPECT_EQ(xRnd::synced.state, synced.state);
    EXPECT_EQ(xRnd::synced.count, synced.count);
    EXPECT_EQ(marker->Id(), eEntityId(eLocalIds::kFirst));
    EXPECT_TRUE(marker->Spawned());
    EXPECT_EQ(marker->Position(), Vec3(4, 5, 6));
    EXPECT_FALSE(marker->Flag(xEntity::xFlags::storeable));
    EXPECT_EQ(scene.EntityIds().UsedCount(), usedIds);
    EXPECT_EQ(scene.FindEntity(marker->Id()), nullptr);
    EXPECT_EQ(scene.Entities().size(), 1u);
    EXPECT_TRUE(scene.LocalEntities().Holds(marker));
    EXPECT_EQ(Mission(), before);

    // The next synchronised entity takes the id it would have taken anyway.
    xEntity::eEntity* next = Synced();
    EXPECT_EQ(next->Id(), eEntityId(1));
}

TEST_F(SceneLocalEntities, ADeletedLocalEntityGoesWithThePurgeAndItsIdIsFree)
{
    xEntity::eEntity* first = Local();
    xEntity::eEntity* second = Local();
    EXPECT_EQ(second->Id(), eEntityId(eLocalIds::kFirst - 1));
    xEntity::Delete(first, xEntity::DM_PLAIN);
    scene.PurgeDeletes();
    EXPECT_FALSE(scene.LocalEntities().Holds(first));
    EXPECT_TRUE(scene.LocalEntities().Holds(second));
    EXPECT_EQ(scene.LocalEntities().Ids().UsedCount(), 1);
    EXPECT_EQ(Local()->Id(), eEntityId(eLocalIds::kFirst));
    // The rest go with the scene (the sanitizers see none left behind).
}

TEST(SceneLocalEntitiesOutside, ALocalSpawnOutsideASceneMakesNothing)
{
    xEntity::eEntity prototype;
    ASSERT_EQ(xScene::eScene::the, nullptr);
    EXPECT_EQ(xScene::SpawnLocal(xEntity::eSpawn().Raw(&prototype)), nullptr);
}

}  // namespace
