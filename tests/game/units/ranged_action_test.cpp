// A ranged action: its use spawns the missiles of its "onApply" event, each
// carrying a copy of the use's hits, which reach the target when the
// missile arrives.
#include <gtest/gtest.h>

#include <memory>

#include "../support/action_records.h"
#include "../support/extender_scene.h"
#include "base/global_module.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/units/units_action_manager.h"
#include "io/repository.h"
#include "tests/support/repository_fixture.h"

namespace {

using Game::UnitActions::ActionRecord;

class RangedActionTest : public RepositoryTest {
protected:
    RangedActionTest()
    {
        GlobalDestroy("mod");
        Write("d/entity/fx/test_arrow.def", "{entity {constrain zero}} {missile}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene = std::make_unique<ExtenderScene>();
    }

    ActionRecords records;
    std::unique_ptr<ExtenderScene> scene;
};

TEST_F(RangedActionTest, TheHitsFlyWithTheMissileAndLandWhenItArrives)
{
    ActionRecord shot = ActionRecords::Melee("shoot", 30.0f);
    shot.ranged = true;
    shot.missileSpeed = 20.0f;
    shot.events[ActionRecord::OnApply - 1] = {{{eTag("test_arrow"), eTag()}}, false};
    records.Add(shot);
    xEntity::eEntity* archer = scene->Entity({"actionmanager", "action_probe"});
    xEntity::eEntity* target = scene->Entity({"health", "ideath.unitdeath"});
    const Vec3 far(10.0f, 0.0f, 0.0f);
    target->SetPlacement(&far, nullptr);
    Game::Health::Get(target)->SetValue({100.0f, 0.0f, 100.0f}, true);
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
