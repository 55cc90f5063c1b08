// The building kinds whose prototype spawns, and the lists a spawned lair
// takes from its prototype.
#include <gtest/gtest.h>

#include "base/global_module.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_spawner_browse.h"
#include "game/spawn/spawn_spawner_extender.h"
#include "io/repository.h"
#include "scene/entity/entity_spawn.h"
#include "tests/game/support/extender_scene.h"
#include "tests/support/repository_fixture.h"

namespace {

// Writes three entity definitions into a temporary folder, mounts it, and checks which kinds come
// back as spawners and what a spawned one carries. Den is a building with a spawner extender, Farm
// a building without one and Wolf a unit with one, so Den alone meets both conditions. The "mod"
// global is dropped before the files are written and again in the destructor, so the test starts
// and ends without it.
class SpawnerKindsTest : public RepositoryTest {
protected:
    SpawnerKindsTest()
    {
        GlobalDestroy("mod");
        Write("d/Entity/Buildings/Den/Den.def",
              "{entity {constrain zero}} {spawner_extender {spawn_progs \"wolves bears\"} "
              "{global_spawn_progs \"ghosts\"}}");
        Write("d/Entity/Buildings/Farm/Farm.def", "{entity {constrain zero}}");
        Write("d/Entity/Units/Wolf/Wolf.def", "{entity {constrain zero}} {spawner_extender}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    }
    ~SpawnerKindsTest() override { GlobalDestroy("mod"); }

    ExtenderScene scene;
};

TEST_F(SpawnerKindsTest, OnlyBuildingKindsWhosePrototypeSpawnsAreListedAndTheirListsReachTheInstances)
{
    xRix::eBrowseItems kinds;
    // The entry already in the list has to survive, since names are appended and the list isn't
    // cleared.
    kinds.items.push_back("kept");
    Game::TriggerSystem::GetSpawnerNames(kinds, nullptr, xRix::eItemsDefault);
    EXPECT_EQ(kinds.items, (strings{"kept", "den"}));

    // The id is lower case, like the listed name, although the file is Den.def.
    xEntity::eEntity* den = xEntity::eSpawn(xEntity::xRaw::eId("den")).DoSpawn();
    ASSERT_NE(den, nullptr);
    const auto* spawner = Game::Extender<Game::SpawnerExtender>(den);
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->SpawnPrograms(), "wolves bears");
    EXPECT_EQ(spawner->GlobalSpawnPrograms(), "ghosts");
    // Made on the first game quant, not before.
    EXPECT_TRUE(spawner->GetExecutors().empty());
}

}  // namespace
