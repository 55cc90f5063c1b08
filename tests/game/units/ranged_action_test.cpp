// A ranged action: its use spawns a missile from the actor's missile bone,
// carrying the use's hits, which reach the target when the missile arrives.
#include <gtest/gtest.h>

#include <memory>

#include "../support/action_fighters.h"
#include "../support/action_probe.h"
#include "../support/action_table.h"
#include "../support/extender_scene.h"
#include "../support/rpg_rows.h"
#include "base/global_module.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"
#include "game/units/units_action_manager.h"
#include "io/repository.h"
#include "tests/support/repository_fixture.h"

namespace {

class RangedActionTest : public RepositoryTest {
protected:
    RangedActionTest()
    {
        GlobalDestroy("mod");
        Write("d/entity/fx/test_arrow.def", "{entity {constrain zero}} {missile}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        Game::UnitActions::ActionLogicEffectsApplier::Init();
        scene = std::make_unique<ExtenderScene>();
        NorthAgainstSouth();
    }

    ActionTable actions;
    std::unique_ptr<ExtenderScene> scene;
};

TEST_F(RangedActionTest, TheHitsFlyWithTheMissileAndLandWhenItArrives)
{
    // A shot by the missile skill of 30, flying at 20 m/s.
    ActionTable::Row shot = ActionTable::Melee("shoot");
    shot.rules.ranged = true;
    shot.rules.values["used_skill"] = "missile";
    shot.rules.extra = "<f_missile_velocity>20</f_missile_velocity>";
    shot.missile = "test_arrow";
    actions.Load({shot});
    xEntity::eEntity* archer = ActionFighter(*scene, "north", 0.0f, 0.0f, true, 50.0f, {"action_probe"});
    ExtenderScene::Bones(archer, {"p_missile"});
    Game::Test::OwnRow(archer).dps[Game::kMissileDamage] = 30.0f;
    xEntity::eEntity* target = ActionFighter(*scene, "south", 10.0f, 0.0f);
    auto* manager = Game::UnitActions::ActionManager::Of(archer);
    ASSERT_TRUE(manager->AddAction(eTag("shoot")));

    ASSERT_TRUE(manager->StartActionByName(eTag("shoot"), target));
    // The action is over at once; its hits are in flight.
    EXPECT_EQ(static_cast<ActionProbe*>(archer->ExtenderFind("action_probe"))->finished, 1);
    EXPECT_EQ(Game::Health::Get(target)->Current(), 100.0f);
    for (int i = 0; i < 20 && Game::Health::Get(target)->Current() == 100.0f; ++i)
        scene->Step(40);
    EXPECT_EQ(Game::Health::Get(target)->Current(), 70.0f);
}

}  // namespace
