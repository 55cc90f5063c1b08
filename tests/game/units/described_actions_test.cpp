// Actions read from the two files and used through a unit's action manager:
// an area blow on every enemy around the hero with its mana and cool-down,
// and a summoner's pets, capped, coming with each use and going with the
// action.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../support/action_fighters.h"
#include "../support/action_files.h"
#include "../support/action_table.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "../support/notice_probe.h"
#include "../support/rpg_rows.h"
#include "base/global_module.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_mana.h"
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_units_observer.h"
#include "io/repository.h"
#include "tests/support/repository_fixture.h"

namespace {

using Game::UnitActions::ActionManager;

// Each test runs on its own copy of the two files, written and loaded by the constructor, so a
// rule can be changed here without touching game data. The units come from Unit and are driven
// only through their ActionManager.
class DescribedActionsTest : public RepositoryTest {
protected:
    // The order matters: both files and the pet's definition must be written before the mount, the
    // mount must come before ActionTable reads the rules through the repository, and the scene
    // comes last, once the actions are there for its units.
    DescribedActionsTest()
    {
        GlobalDestroy("mod");
        Write("d/entity/units/test_imp.def", "{entity {constrain zero}}");
        RulesEntry cleave("Cleave");
        // The numbers behind the first test: a reach of 4, a price of 10 mana and 2 seconds of
        // rest. The taunt beside the blow makes the second effect that the score counts.
        cleave.extra = "<f_aoe_radius>4</f_aoe_radius><f_mana_cost>10</f_mana_cost><f_cool_down>2</f_cool_down>";
        cleave.effects = "<s_taunt>x</s_taunt>";
        RulesEntry call("Call");
        call.values["type"] = "none";
        call.values["location"] = "target";
        // The cap of 2 and the removal flag are what the second test checks.
        call.effects = "<Summon><s_name>test_imp</s_name><i_cap>2</i_cap><b_removePets>true</b_removePets></Summon>";
        Write("d/GameData/Units/Unit_Actions.xml", ActionFile({cleave.Xml(), call.Xml()}));
        Write("d/GameData/Units/Action_Effects.xml", "<root/>");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        EXPECT_TRUE(ActionTable::Db().Load());
        Game::UnitActions::ActionLogicEffectsApplier::Init();
        scene = std::make_unique<ExtenderScene>();
        NorthAgainstSouth();
    }
    // The scene goes first, while the action table, the recorder and the repository its units were
    // made with still stand.
    ~DescribedActionsTest() override { scene.reset(); }

    xEntity::eEntity* Unit(const char* kingdom, float x, float y)
    {
        // The last argument is the mana a fighter starts with: the hero's 25 less one use at 10
        // leaves the 15 checked below.
        return ActionFighter(*scene, kingdom, x, y, true, 25.0f);
    }
    static float HealthOf(const xEntity::eEntity* unit) { return Game::Health::Get(unit)->Current(); }
    static float ManaOf(const xEntity::eEntity* unit) { return Game::Extender<Game::Mana>(unit)->Current(); }

    ActionTable actions;
    ReportRecorder reports;
    std::unique_ptr<ExtenderScene> scene;
};

TEST_F(DescribedActionsTest, AnAreaBlowHitsEveryEnemyAroundAndSpendsManaAndCoolsDown)
{
    xEntity::eEntity* hero = Unit("north", 0.0f, 0.0f);
    xEntity::eEntity* first = Unit("south", 1.0f, 0.0f);
    xEntity::eEntity* second = Unit("south", 0.0f, -3.0f);
    // The distances from the hero are 1, 3 and 6, so a reach of 4 takes in the first two and
    // leaves this one at full health.
    xEntity::eEntity* far = Unit("south", 6.0f, 0.0f);
    ActionManager* manager = ActionManager::Of(hero);
    ASSERT_TRUE(manager->AddAction(eTag("cleave")));
    ASSERT_NE(manager->Action(0).Description(), nullptr);
    float score = 0.0f;
    ASSERT_TRUE(manager->CanStartAction(0, first, score));
    // 10 a second, two effects, half again for the area.
    EXPECT_FLOAT_EQ(score, 30.0f);
    ASSERT_TRUE(manager->StartAction(0, first));
    // The blow's 10 is scaled by 55/50 - 0.1 = 1, so each enemy struck falls from 100 to 90.
    const float hurt = 100.0f - 10.0f * (55.0f / 50.0f - 0.1f);
    EXPECT_FLOAT_EQ(HealthOf(first), hurt);
    EXPECT_FLOAT_EQ(HealthOf(second), hurt);
    EXPECT_EQ(HealthOf(far), 100.0f);
    EXPECT_EQ(HealthOf(hero), 100.0f);
    EXPECT_EQ(ManaOf(hero), 15.0f);

    // Cooling down for 2 s; then mana for one more use.
    EXPECT_FALSE(manager->StartAction(0, first));
    // The rest of 2 s ends exactly at 2000 ms: one millisecond earlier the action is still
    // refused.
    scene->Step(1999);
    EXPECT_FALSE(manager->CanStartAction(0, first, score));
    scene->Step(1);
    // Read afresh, because the mana need not still be 15 after two seconds; only the drop of 10 is
    // checked.
    const float before = ManaOf(hero);
    ASSERT_TRUE(manager->StartAction(0, second));
    EXPECT_FLOAT_EQ(ManaOf(hero), before - 10.0f);
    // The rest has to be over before the mana is tried, or the refusal at 9 would prove nothing
    // about the price. Exactly 10 is enough.
    scene->Step(2000);
    Game::Extender<Game::Mana>(hero)->SetMana(9.0f);
    EXPECT_FALSE(manager->CanStartAction(0, second, score));
    Game::Extender<Game::Mana>(hero)->SetMana(10.0f);
    EXPECT_TRUE(manager->CanStartAction(0, second, score));
}

TEST_F(DescribedActionsTest, ASummonersPetsComeCappedAndGoWithTheAction)
{
    xEntity::eEntity* summoner = Unit("north", 0.0f, 0.0f);
    xEntity::eEntity* enemy = Unit("south", 5.0f, 0.0f);
    ActionManager* manager = ActionManager::Of(summoner);
    ASSERT_TRUE(manager->AddAction(eTag("call")));
    // Two starts with no step between them: this action has no rest to wait for, and each use
    // brings one pet, up to the cap.
    ASSERT_TRUE(manager->StartAction(0, enemy));
    ASSERT_TRUE(manager->StartAction(0, enemy));
    const Game::UnitActions::UnitAction& call = manager->Action(0);
    ASSERT_EQ(call.PetCount(), 2u);
    float score = 0.0f;
    EXPECT_FALSE(manager->CanStartAction(0, enemy, score));
    std::vector<xEntity::eEntity*> pets = {call.Pet(0), call.Pet(1)};
    for (xEntity::eEntity* pet : pets)
        ASSERT_NE(pet, nullptr);
    // One pet goes: room for another, and the dead link is dropped at the use.
    xEntity::Delete(pets[0], xEntity::DM_PLAIN);
    // Time passes between the deletion and the next use, so that the pet is gone when the action
    // looks at its links.
    scene->Step(40);
    ASSERT_TRUE(manager->StartAction(0, enemy));
    EXPECT_EQ(call.PetCount(), 2u);
    // The survivor moves from place 1 to place 0 and the new pet takes place 1.
    EXPECT_EQ(call.Pet(0), pets[1]);
    // Taken again, since the first pointer of the old list names a deleted entity.
    pets = {call.Pet(0), call.Pet(1)};
    // Removing the action takes its pets along.
    std::vector<NoticeProbe*> probes;
    for (xEntity::eEntity* pet : pets)
        probes.push_back(static_cast<NoticeProbe*>(pet->ExtenderCreate("notice_probe")));
    // The counts are read without a step in between, because a probe belongs to its pet and goes
    // with it. One request for each pet is expected, not two.
    ASSERT_TRUE(manager->RemoveAction(eTag("call")));
    for (const NoticeProbe* probe : probes)
        EXPECT_EQ(probe->removes, 1);
}

}  // namespace
