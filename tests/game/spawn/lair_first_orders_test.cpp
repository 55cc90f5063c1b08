// A lair's wave takes the first order of its program's unit type as the
// units come out, with no display and no quant of theirs in between.
#include <gtest/gtest.h>

#include <cstring>

#include "game/spawn/spawn_go_safety_building_default_ai_task.h"
#include "game/spawn/spawn_lair_executor.h"
#include "game/spawn/spawn_program_collection.h"
#include "game/spawn/spawn_type_unit.h"
#include "loombase/quant.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/entity_tags.h"
#include "tests/game/ai/behaviour_world.h"
#include "tests/game/support/homeland.h"

namespace {

// Builds a unit prototype and a spawn program whose unit type carries a default task, gives a lair
// one quant and checks the order each new unit holds. The prototype, the tagged target and the
// program are all in place before the executor is initialised and ticked. The behaviours are read
// straight after that quant, so the task they hold was given during the wave itself.
TEST(LairFirstOrdersTest, AWaveRunsForItsSafeBuildingAtOnce)
{
    BehaviourWorld world;
    auto* prototype = new BehaviourWorld::Entity;
    prototype->RawId(xEntity::xRaw::eId("orc"));
    for (const char* name : {"ideath.unitdeath", "test_recording_mover", "test_unit", "test_nationality"})
        prototype->ExtenderCreate(name);
    prototype->ExtenderAdd(new TestBehaviour);
    // The program names its unit by raw id alone, so the prototype has to be filed under the same
    // id.
    xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId("orc")].prototype = prototype;
    xEntity::eEntity* keep = world.scene.Entity({"test_building", "home"});
    xEntity::Tagged(keep, eTag("keep"), true);

    Game::SpawnProgram* raid = Game::SpawnProgramCollection::Get()->CreateItem("raid");
    raid->SetSpawnType(Game::SpawnProgramData::kUnits);
    raid->UnitType()->raw = xEntity::xRaw::eId("orc");
    raid->UnitType()->SetTask(Game::GoSafetyBuildingDefaultAItask::kType);
    // The cast holds because SetTask was just given this class's kType; the tag is the one put on
    // the keep above.
    static_cast<Game::GoSafetyBuildingDefaultAItask*>(raid->UnitType()->Task())->targetTag = "keep";
    raid->SetCountText("2 2");
    // Brings the wave on the first quant, only 0.04 s long, instead of after a full spawn time.
    raid->firstWave = true;
    xEntity::eEntity* den = world.scene.Entity({"test_nationality", "ideath.buildingdeath"}, false);
    Homeland(den, "north");
    ExtenderScene::Bones(den, {"door_p"});
    den->Spawn();

    Game::LairSpawnProgramExecutor lair;
    lair.Init(eTag("raid"), den, Game::SpawnProgramCollection::Get());
    eQuantImpl::delta = 0.04f;
    lair.Quant(den);
    ASSERT_EQ(lair.Spawned().size(), 2u);
    for (xEntity::eEntity* orc : lair.Spawned()) {
        const auto* behaviour = Game::Extender<TestBehaviour>(orc);
        EXPECT_EQ(behaviour->GetCurrentStrategy(), Game::AI::kGolem);
        ASSERT_NE(behaviour->Current(), nullptr);
        EXPECT_STREQ(behaviour->Current()->GetTypeName(), "GoSafetyBuildingTask");
        // Compares pointers, not names: the running task must be the very object the golem
        // strategy keeps.
        EXPECT_EQ(behaviour->Current(), behaviour->Golem("GoSafetyBuildingTask"));
    }
}

}  // namespace
