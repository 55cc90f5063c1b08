// A unit's use of its actions: the checks before a use in their order, the
// score, the targets of an area, the hit records of one use, pets, mana and
// the cool-down, and the stored form.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "../support/action_fighters.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "../support/notice_probe.h"
#include "../support/perk_table.h"
#include "../support/rpg_rows.h"
#include "game/buildings/buildings_observer.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/extenders/extenders_mana.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/inventoryitems/inventoryitems_unit_action.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_units_observer.h"
#include "loombase/quant.h"
#include "support/sdl_text.h"

namespace {

using namespace Game::UnitActions;

// Runs a unit action against small groups of fighters and buildings and checks who may be hit, at
// what cost and with what result. The fixture supplies a plain attack on enemy units which a test
// changes or copies before building a UnitAction from its address. CanUse and Score answer through
// a bool and a score, CollectAreaTargets and BuildHits fill lists, and Execute carries out the
// whole use. The tests also lean on state outside the fixture: the quant clock, which they move by
// hand, the building observer, the kingdoms' relations and the action database.
ActionLogicEffect Logic(LogicEffectKind kind, const char* name = "", int32_t count = 0, bool flag = false)
{
    return {eTag(name[0] ? name : nullptr), 0.0f, count, flag, kind};
}

class UnitActionUseTest : public testing::Test {
protected:
    UnitActionUseTest()
    {
        ActionLogicEffectsApplier::Init();
        Game::BuildingObserver::Get();
        // Gives the sides the tests count on: south is the enemy of north, the actor's kingdom,
        // and east is treated as its ally.
        NorthAgainstSouth(true);
        actor = Unit("north", 0.0f, 0.0f);
        data.name = eTag("cleave");
        data.targetGroups[int(ActionTargetGroup::EnemyUnit)] = true;
        // With one Damage effect and no mana cost, cool-down or filter set here, the basic action
        // passes its checks, so a later refusal comes from what the test changed.
        data.logicEffects.TryPushBack(Logic(LogicEffectKind::Damage));
    }
    // A null kingdom gives a unit that belongs to no side, which the tests use as neither ally nor
    // enemy.
    xEntity::eEntity* Unit(const char* kingdom, float x, float y) { return ActionFighter(scene, kingdom, x, y); }
    xEntity::eEntity* BuildingOf(const char* kingdom, float x, float y)
    {
        // Made unspawned, so that the kingdom and the place are already set when Spawn runs.
        xEntity::eEntity* building = scene.Entity({"test_building", "test_nationality", "health"}, false);
        Homeland(building, kingdom);
        const Vec3 at(x, y, 0.0f);
        building->SetPlacement(&at, nullptr);
        building->Spawn();
        // Entered into the observer by hand; the area tests expect these buildings to be found.
        Game::BuildingObserver::Get()->Add(building);
        return building;
    }
    static float HealthOf(const xEntity::eEntity* unit) { return Game::Health::Get(unit)->Current(); }

    ExtenderScene scene;
    ReportRecorder reports;
    ActionStaticData data;
    xEntity::eEntity* actor = nullptr;
};

TEST_F(UnitActionUseTest, TheScoreIsTheSkillTimesItsFactorAndEffectsAndHalfAgainForAnArea)
{
    xEntity::eEntity* enemy = Unit("south", 1.0f, 0.0f);
    data.skillMod = 2.0f;
    data.logicEffects.TryPushBack(Logic(LogicEffectKind::Taunt));
    data.logicEffects.TryPushBack(Logic(LogicEffectKind::Knockback));
    float score = 0.0f;
    EXPECT_TRUE(UnitAction(&data).Score(actor, enemy, score));
    // A skill of 10 times skillMod 2 times the three effects Damage, Taunt and Knockback: 10 * 2 *
    // 3 = 60.
    EXPECT_FLOAT_EQ(score, 60.0f);
    data.aoeRadius = 5.0f;
    EXPECT_TRUE(UnitAction(&data).Score(actor, enemy, score));
    // The radius adds half of the score again: 60 * 1.5 = 90.
    EXPECT_FLOAT_EQ(score, 90.0f);
    // Not of the groups: an ally, the actor itself; no description at all.
    EXPECT_FALSE(UnitAction(&data).Score(actor, Unit("east", 1.0f, 0.0f), score));
    // A refusal overwrites the 90 left by the call before, so a caller never sees an old score
    // next to a false answer.
    EXPECT_EQ(score, -1.0f);
    EXPECT_FALSE(UnitAction(&data).Score(actor, actor, score));
    EXPECT_FALSE(UnitAction().Score(actor, enemy, score));
    EXPECT_EQ(score, -1.0f);
}

TEST_F(UnitActionUseTest, EachGroupAcceptsItsOwnAndTheFilterNeedsOneClass)
{
    struct Row {
        ActionTargetGroup group;
        xEntity::eEntity* target;
        bool fits;
    };
    xEntity::eEntity* friendUnit = Unit("north", 1.0f, 0.0f);
    xEntity::eEntity* ally = Unit("east", 1.0f, 0.0f);
    xEntity::eEntity* enemy = Unit("south", 1.0f, 0.0f);
    xEntity::eEntity* homeless = Unit(nullptr, 1.0f, 0.0f);
    xEntity::eEntity* fort = BuildingOf("north", 5.0f, 0.0f);
    xEntity::eEntity* castle = BuildingOf("south", 5.0f, 0.0f);
    // The rows pair a group with targets just inside and just outside it. Never refuses even the
    // actor, Self does not stretch to a unit of the same kingdom, units and buildings do not stand
    // in for each other, and a unit without a kingdom is no enemy.
    const Row rows[] = {
        {ActionTargetGroup::Never, actor, false},          {ActionTargetGroup::Self, actor, true},
        {ActionTargetGroup::Self, friendUnit, false},      {ActionTargetGroup::AllyUnit, friendUnit, true},
        {ActionTargetGroup::AllyUnit, ally, true},         {ActionTargetGroup::AllyUnit, enemy, false},
        {ActionTargetGroup::AllyUnit, fort, false},        {ActionTargetGroup::AllyBuilding, fort, true},
        {ActionTargetGroup::AllyBuilding, castle, false},  {ActionTargetGroup::EnemyUnit, enemy, true},
        {ActionTargetGroup::EnemyUnit, homeless, false},   {ActionTargetGroup::EnemyUnit, castle, false},
        {ActionTargetGroup::EnemyBuilding, castle, true},  {ActionTargetGroup::EnemyBuilding, enemy, false},
    };
    for (const Row& row : rows) {
        ActionStaticData only = data;
        // The fixture has already switched on EnemyUnit. Unless it is cleared, an enemy would fit
        // in rows that test another group.
        std::fill(std::begin(only.targetGroups), std::end(only.targetGroups), false);
        only.targetGroups[int(row.group)] = true;
        float score = 0.0f;
        EXPECT_EQ(UnitAction(&only).Score(actor, row.target, score), row.fits) << int(row.group);
    }
    // Two classes are listed, but the enemy gets just one of them: holding "troll" without "orc"
    // is enough to pass.
    data.filter = {eTag("orc"), eTag("troll")};
    float score = 0.0f;
    EXPECT_FALSE(UnitAction(&data).Score(actor, enemy, score));
    Game::Extender<Game::EntityClasses>(enemy)->Add(eTag("troll"));
    EXPECT_TRUE(UnitAction(&data).Score(actor, enemy, score));
}

TEST_F(UnitActionUseTest, EveryCheckBeforeAUseFailsWithTheScoreAtMinusOne)
{
    xEntity::eEntity* enemy = Unit("south", 1.0f, 0.0f);
    float score = 0.0f;
    UnitAction action(&data);
    ASSERT_TRUE(action.CanUse(actor, enemy, score));
    // The plain action scores the bare skill of 10: a factor of 1 and a single effect.
    EXPECT_FLOAT_EQ(score, 10.0f);

    // Builds a fresh action for each case, so no cool-down is carried over, and sets the score to
    // 0 first, so that -1 can only have been written by the refused call.
    const auto refused = [&](const char* what, const ActionStaticData& d, const xEntity::eEntity* target) {
        UnitAction use(&d);
        score = 0.0f;
        EXPECT_FALSE(use.CanUse(actor, target, score)) << what;
        EXPECT_EQ(score, -1.0f) << what;
    };
    ActionStaticData costly = data;
    // One more than the 50 mana the actor holds.
    costly.manaCost = 51.0f;
    refused("mana", costly, enemy);
    ActionStaticData senior = data;
    // Taken from the actor's own level, so the demand stays one too high whatever level the
    // fighter helper gives.
    senior.minUnitLevel = Game::Level::LevelOf(actor) + 1;
    refused("level", senior, enemy);

    // A heal on a target at full health; hurt, it may.
    ActionStaticData heal = data;
    heal.type = ActionType::Heal;
    heal.alignment = ActionAlignment::Help;
    heal.targetGroups[int(ActionTargetGroup::AllyUnit)] = true;
    xEntity::eEntity* friendUnit = Unit("north", 1.0f, 0.0f);
    refused("full health", heal, friendUnit);
    // One point below the maximum of 100 is already enough for a heal to be allowed.
    Game::Health::Get(friendUnit)->SetValue({99.0f, 0.0f, 100.0f}, true);
    EXPECT_TRUE(UnitAction(&heal).CanUse(actor, friendUnit, score));

    // A magic blocker stops what costs mana.
    ActionStaticData spell = data;
    spell.manaCost = 5.0f;
    EXPECT_TRUE(UnitAction(&spell).CanUse(actor, enemy, score));
    Game::RPGModule::Get(actor)->magicBlockers = 1;
    refused("magic blocker", spell, enemy);
    // The blocker is still set, yet the action without a mana cost passes, so the refusal above
    // depends on the cost and not on the blocker alone.
    EXPECT_TRUE(UnitAction(&data).CanUse(actor, enemy, score));
}

TEST_F(UnitActionUseTest, ABuffNeedsATargetLackingOneOfItsPerks)
{
    const PerkTable perks(Perk("haste", "<f_liveTime>100</f_liveTime>", {Effect("speed", "<f_value>2</f_value>")}) +
                          Perk("ward", "<f_liveTime>100</f_liveTime>", {Effect("meleeresistance", "<f_value>2</f_value>")}));
    ActionStaticData buff = data;
    buff.alignment = ActionAlignment::Buff;
    buff.type = ActionType::None;
    buff.targetGroups[int(ActionTargetGroup::AllyUnit)] = true;
    // Drops the fixture's Damage effect, which leaves two perks as the sole reason to use the
    // buff.
    buff.logicEffects.clear();
    buff.logicEffects.TryPushBack(Logic(LogicEffectKind::AddPerk, "haste"));
    buff.logicEffects.TryPushBack(Logic(LogicEffectKind::AddPerk, "ward"));
    xEntity::eEntity* friendUnit = Unit("north", 1.0f, 0.0f);
    float score = 0.0f;
    EXPECT_TRUE(UnitAction(&buff).CanUse(actor, friendUnit, score));
    Game::RPGModule::Get(friendUnit)->ApplyPerk(eTag("ward"));
    // The target holds "ward" but still lacks "haste", so the buff has something to give.
    EXPECT_TRUE(UnitAction(&buff).CanUse(actor, friendUnit, score));
    Game::RPGModule::Get(friendUnit)->ApplyPerk(eTag("haste"));
    // Makes sure both perks really are held; otherwise the refusal that follows would prove
    // nothing about them.
    ASSERT_EQ(HeldPerks(friendUnit).size(), 2u);
    EXPECT_FALSE(UnitAction(&buff).CanUse(actor, friendUnit, score));
    // Not a buff: the perks held do not matter.
    ActionStaticData help = buff;
    help.alignment = ActionAlignment::Help;
    EXPECT_TRUE(UnitAction(&help).CanUse(actor, friendUnit, score));
    ActionStaticData none = buff;
    none.logicEffects.clear();
    // Without an AddPerk effect there is no perk the target could lack, so a buff with an empty
    // list is refused rather than let through.
    EXPECT_FALSE(UnitAction(&none).CanUse(actor, friendUnit, score));
}

TEST_F(UnitActionUseTest, ATrimmedMeleeActionNeedsReachExceptOnABuilding)
{
    // Written to the actor's row before any check, as the reach of a melee action is worked out
    // from this value and the target's.
    Game::Test::OwnRow(actor).Distance.h2hDa = 1.5f;
    data.trimDistance = true;
    data.targetGroups[int(ActionTargetGroup::EnemyBuilding)] = true;
    // The reach is the mean of both when the target has an RPG module.
    xEntity::eEntity* near = Unit("south", 0.75f, 0.0f);
    xEntity::eEntity* far = Unit("south", 3.0f, 0.0f);
    // Thirty units away, ten times as far as the unit that is refused, so passing shows that the
    // distance is not held against a building.
    xEntity::eEntity* castle = BuildingOf("south", 30.0f, 0.0f);
    float score = 0.0f;
    EXPECT_TRUE(UnitAction(&data).CanUse(actor, near, score));
    EXPECT_FALSE(UnitAction(&data).CanUse(actor, far, score));
    EXPECT_TRUE(UnitAction(&data).CanUse(actor, castle, score));
    ActionStaticData ranged = data;
    ranged.ranged = true;
    EXPECT_TRUE(UnitAction(&ranged).CanUse(actor, far, score));
    // The same distant unit is accepted once trimming is off, so the reach matters only to an
    // action that asks for it.
    data.trimDistance = false;
    EXPECT_TRUE(UnitAction(&data).CanUse(actor, far, score));
}

TEST_F(UnitActionUseTest, ACoolDownHoldsUntilItsEndAndAUseAlwaysStartsOne)
{
    xEntity::eEntity* enemy = Unit("south", 1.0f, 0.0f);
    data.coolDown = 2.5f;
    UnitAction action(&data);
    // The clock is set by hand before the use, because the end is counted from it: 10000 + 2.5 *
    // 1000 = 12500.
    eQuantImpl::current = 10000;
    std::vector<xEntity::eEntity*> missiles;
    ASSERT_TRUE(action.Execute(actor, enemy, missiles));
    float score = 0.0f;
    // One tick before the end, where 0.001 of a second is left and the action is still refused.
    eQuantImpl::current = 12499;
    EXPECT_FALSE(action.CanUse(actor, enemy, score));
    EXPECT_NEAR(action.CooldownLeft(), 0.001f, 1e-6f);
    eQuantImpl::current = 12500;
    EXPECT_TRUE(action.CanUse(actor, enemy, score));
    // The check that found the time over also reset the stored end to 0, so asking whether the
    // action is ready changes its state.
    EXPECT_EQ(action.CoolDownEnd(), 0u);
}

TEST_F(UnitActionUseTest, SummonCapsCountLivePetsAndAUseDropsTheDeadOnes)
{
    // The count of 2 is the cap, and the two pets added below reach it exactly.
    data.logicEffects.TryPushBack(Logic(LogicEffectKind::Summon, "test_imp", 2));
    xEntity::eEntity* enemy = Unit("south", 1.0f, 0.0f);
    UnitAction action(&data);
    xEntity::eEntity* first = Unit("north", 2.0f, 0.0f);
    xEntity::eEntity* second = Unit("north", 3.0f, 0.0f);
    action.AddPet(first);
    action.AddPet(second);
    float score = 0.0f;
    EXPECT_FALSE(action.CanSummonMore());
    EXPECT_FALSE(action.CanUse(actor, enemy, score));
    xEntity::Delete(first, xEntity::DM_PLAIN);
    // The deletion needs a step of the scene to take effect before the pet counts as gone.
    scene.Step(40);
    EXPECT_TRUE(action.CanUse(actor, enemy, score));
    // The dead pet is still listed: CanUse leaves it out of the count against the cap but does not
    // remove it. PetCount may therefore exceed the number of living pets until the next use.
    EXPECT_EQ(action.PetCount(), 2u);
    std::vector<xEntity::eEntity*> missiles;
    ASSERT_TRUE(action.Execute(actor, enemy, missiles));
    // Execute is what clears out the dead entry, so the second pet moves from index 1 to index 0.
    ASSERT_EQ(action.PetCount(), 1u);
    EXPECT_EQ(action.Pet(0), second);
    // A cap of 0 limits nothing.
    ActionStaticData open = data;
    // Index 1 is the Summon effect, since the fixture's Damage effect stands at index 0.
    open.logicEffects[1].count = 0;
    UnitAction unlimited(&open);
    unlimited.AddPet(second);
    EXPECT_TRUE(unlimited.CanSummonMore());
}

TEST_F(UnitActionUseTest, PetsAreReleasedOnlyByASummonThatTakesThemAlong)
{
    // The flag on the Summon effect decides: false must leave the pet alone, true must send it one
    // removal notice.
    for (const bool takes : {false, true}) {
        ActionStaticData summoner = data;
        summoner.logicEffects.TryPushBack(Logic(LogicEffectKind::Summon, "test_imp", 3, takes));
        UnitAction action(&summoner);
        xEntity::eEntity* pet = Unit("north", 2.0f, 0.0f);
        // The probe sits on the pet itself and counts the removal notices that reach it.
        const auto* probe = static_cast<NoticeProbe*>(pet->ExtenderCreate("notice_probe"));
        action.AddPet(pet);
        action.ReleasePets();
        EXPECT_EQ(probe->removes, takes ? 1 : 0) << takes;
    }
}

TEST_F(UnitActionUseTest, AnAreaAroundTheActorTakesItselfThenTheGroupsInOrder)
{
    data.aoeRadius = 5.0f;
    data.location = ActionLocation::Self;
    // Together with EnemyUnit from the fixture, five groups are open. The order of this loop does
    // not matter for the order of the result.
    for (ActionTargetGroup group : {ActionTargetGroup::Self, ActionTargetGroup::AllyUnit,
                                    ActionTargetGroup::AllyBuilding, ActionTargetGroup::EnemyBuilding})
        data.targetGroups[int(group)] = true;
    xEntity::eEntity* enemy = Unit("south", 3.0f, 0.0f);
    xEntity::eEntity* ally = Unit("east", 0.0f, 4.0f);
    xEntity::eEntity* friendUnit = Unit("north", -2.0f, 0.0f);
    Unit("south", 6.0f, 0.0f);  // out of reach
    Unit(nullptr, 1.0f, 0.0f);  // of no kingdom
    xEntity::eEntity* castle = BuildingOf("south", 0.0f, -4.9f);
    xEntity::eEntity* fort = BuildingOf("north", 0.0f, 2.0f);
    xEntity::eEntity* edge = BuildingOf("north", 0.0f, 5.0f);  // exactly on the radius: out
    std::vector<xEntity::eEntity*> found;
    xEntity::eEntity* centre = nullptr;
    UnitAction(&data).CollectAreaTargets(actor, enemy, found, centre);
    EXPECT_EQ(centre, actor);
    // The actor comes first, then allied units, allied buildings, enemy units and enemy buildings.
    // The unit of the actor's own kingdom stands before the one from east although it was created
    // later.
    EXPECT_EQ(found, (std::vector<xEntity::eEntity*>{actor, friendUnit, ally, fort, enemy, castle}));

    // Around the target instead.
    data.location = ActionLocation::Target;
    // Emptied so that the second comparison sees the results of the second search alone.
    found.clear();
    UnitAction(&data).CollectAreaTargets(actor, ally, found, centre);
    EXPECT_EQ(centre, ally);
    // The centre is now (0, 4). The friendly unit at (-2, 0) is about 4.47 away and counts, and so
    // does the building at (0, 5), now 1 away. The enemy at (3, 0) lies sqrt(9 + 16) = 5 away,
    // exactly on the radius, and is left out.
    EXPECT_EQ(found, (std::vector<xEntity::eEntity*>{actor, friendUnit, ally, fort, edge}));
}

TEST_F(UnitActionUseTest, AnAreaOfAnActorWithoutKingdomHitsNothingYetCostsManaAndCoolsDown)
{
    xEntity::eEntity* homeless = Unit(nullptr, 10.0f, 0.0f);
    xEntity::eEntity* enemy = Unit("south", 11.0f, 0.0f);
    data.aoeRadius = 5.0f;
    data.manaCost = 20.0f;
    data.coolDown = 1.0f;
    UnitAction action(&data);
    std::vector<xEntity::eEntity*> missiles;
    // A use that finds nobody still counts as done: it returns true, takes 20 of the 50 mana and
    // starts the cool-down, so true does not mean that something was hit.
    EXPECT_TRUE(action.Execute(homeless, enemy, missiles));
    EXPECT_EQ(HealthOf(enemy), 100.0f);
    EXPECT_EQ(Game::Extender<Game::Mana>(homeless)->Current(), 30.0f);
    EXPECT_TRUE(action.IsCoolingDown());
}

TEST_F(UnitActionUseTest, ACrowdOfFortyGivesThirtyRecordsInItsOrder)
{
    std::vector<xEntity::eEntity*> crowd;
    for (int i = 0; i < 40; ++i)
        crowd.push_back(Unit("south", float(i % 7), float(i / 7)));
    // A dead one and one failing the filter are passed over.
    Game::Extender<Game::EntityClasses>(crowd[1])->Add(eTag("x"));
    // The filter is set before the classes are given out below; what matters is that they are in
    // place when BuildHits runs.
    data.filter = {eTag("orc")};
    for (xEntity::eEntity* unit : crowd)
        if (unit != crowd[1])
            Game::Extender<Game::EntityClasses>(unit)->Add(eTag("orc"));
    Game::NC_Die().Send(crowd[0]);
    // The first unit also gets the wanted class, so its death is the one reason left to pass it
    // over.
    ASSERT_TRUE(Game::IsDead(crowd[0]));
    Game::HitRecords hits;
    UnitAction(&data).BuildHits(actor, crowd, 1.0f, hits);
    // Of the 40 units 38 qualify, and the records stop at the limit of 30. The last 8, from index
    // 32 on, get none.
    ASSERT_EQ(hits.size(), Game::kMaxHitRecords);
    // The shift by 2 stands for the dead unit at 0 and the filtered one at 1. Passed-over units
    // leave no gap in the records.
    for (size_t i = 0; i < hits.size(); ++i)
        EXPECT_EQ(hits[i].target.Get(), crowd[i + 2]) << i;
    EXPECT_EQ(hits[0].archer.Get(), actor);
    EXPECT_EQ(hits[0].effects.size(), 1u);
    // No logic effects: no records.
    Game::HitRecords none;
    ActionStaticData empty = data;
    empty.logicEffects.clear();
    UnitAction(&empty).BuildHits(actor, crowd, 1.0f, none);
    EXPECT_TRUE(none.empty());
}

// The actor is read once for all the records of a use, and anew at each use.
TEST_F(UnitActionUseTest, EachUseReadsItsActorAsItIsThenForEveryTarget)
{
    std::vector<xEntity::eEntity*> enemies;
    for (int i = 0; i < 3; ++i)
        enemies.push_back(Unit("south", float(i), 1.0f));
    // Only the middle enemy has defence, so a value carried over from one target to the next would
    // show in its neighbours.
    Game::Test::OwnRow(enemies[1]).defence[0] = 50.0f;
    // Changes the actor's damage and builds the records anew, returning the damage dealt to each
    // target in the order of the enemies.
    const auto blows = [&](float dps) {
        Game::Test::OwnRow(actor).dps[0] = dps;
        Game::HitRecords hits;
        UnitAction(&data).BuildHits(actor, enemies, 1.0f, hits);
        std::vector<float> damages;
        for (const Game::HitInfo& hit : hits) {
            EXPECT_EQ(hit.archer.Get(), actor);
            // The figure before defence is the same for the defended target as for the others, and
            // equals the actor's current value.
            EXPECT_EQ(hit.targetDamageWithoutDefence, dps);
            damages.push_back(hit.targetDamage);
        }
        return damages;
    };
    const std::vector<float> first = blows(10.0f);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], 10.0f);
    // Defence 50 gives the factor 55 / 100 - 0.1 = 0.45, so 10 becomes 4.5. Without defence it is
    // 55 / 50 - 0.1 = 1, which leaves 10 as it is.
    EXPECT_NEAR(first[1], 4.5f, 1e-5f);
    EXPECT_EQ(first[2], 10.0f);
    const std::vector<float> second = blows(20.0f);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0], 20.0f);
    // 20 * 0.45 = 9. Records made from values kept since the first use would repeat 4.5 here.
    EXPECT_NEAR(second[1], 9.0f, 1e-5f);
    EXPECT_EQ(second[2], 20.0f);
}

TEST_F(UnitActionUseTest, AHealHealsTheFullAmountBeforeDefence)
{
    xEntity::eEntity* friendUnit = Unit("north", 1.0f, 0.0f);
    // The defence is there to show that it does not matter: if it weakened the heal, the result
    // would be 4.5 and not 10.
    Game::Test::OwnRow(friendUnit).defence[0] = 50.0f;
    Game::Health::Get(friendUnit)->SetValue({40.0f, 0.0f, 100.0f}, true);
    data.type = ActionType::Heal;
    data.alignment = ActionAlignment::Help;
    data.targetGroups[int(ActionTargetGroup::AllyUnit)] = true;
    Game::HitRecords hits;
    UnitAction(&data).BuildHits(actor, {friendUnit}, 1.0f, hits);
    ASSERT_EQ(hits.size(), 1u);
    // A heal travels as negative damage through the same record as an attack, so code that reads
    // the records must expect both signs.
    EXPECT_FLOAT_EQ(hits[0].targetDamage, -10.0f);
    std::vector<xEntity::eEntity*> missiles;
    EXPECT_TRUE(UnitAction(&data).Execute(actor, friendUnit, missiles));
    // 40 + 10 = 50, with the maximum of 100 too far off to cut the heal short.
    EXPECT_FLOAT_EQ(HealthOf(friendUnit), 50.0f);
    // An attack goes through the defence: 55 / 100 - 0.1 of it.
    xEntity::eEntity* enemy = Unit("south", 1.0f, 0.0f);
    Game::Test::OwnRow(enemy).defence[0] = 50.0f;
    ActionStaticData blow = data;
    blow.type = ActionType::Attack;
    EXPECT_TRUE(UnitAction(&blow).Execute(actor, enemy, missiles));
    EXPECT_NEAR(HealthOf(enemy), 100.0f - 4.5f, 1e-4f);
    EXPECT_TRUE(missiles.empty());
}

TEST_F(UnitActionUseTest, AUseNeedsActorTargetAndInventory)
{
    xEntity::eEntity* enemy = Unit("south", 1.0f, 0.0f);
    // Has health but no inventory, which a use demands of its actor.
    xEntity::eEntity* bare = scene.Entity({"health"});
    data.manaCost = 10.0f;
    std::vector<xEntity::eEntity*> missiles;
    UnitAction action(&data);
    EXPECT_FALSE(action.Execute(nullptr, enemy, missiles));
    EXPECT_FALSE(action.Execute(actor, nullptr, missiles));
    EXPECT_FALSE(action.Execute(bare, enemy, missiles));
    // The three refused calls took no mana, so these conditions are checked before anything is
    // paid.
    EXPECT_EQ(Game::Extender<Game::Mana>(actor)->Current(), 50.0f);
    EXPECT_TRUE(action.Execute(actor, enemy, missiles));
    EXPECT_EQ(Game::Extender<Game::Mana>(actor)->Current(), 40.0f);
    EXPECT_FLOAT_EQ(HealthOf(enemy), 100.0f - 10.0f * (55.0f / 50.0f - 0.1f));
}

TEST_F(UnitActionUseTest, TheStoredFormKeepsTheCoolDownAndLivePetsOnly)
{
    data.coolDown = 3.0f;
    xEntity::eEntity* enemy = Unit("south", 1.0f, 0.0f);
    // Empties the shared database so that loading by name below finds no description for "cleave".
    Game::Application::Instance().GetUnitActionsDB().Clear();
    UnitAction action(&data);
    const std::string ready = xTest::Written([&](auto& w) { action.Store(w); });
    EXPECT_NE(ready.find("{name \"cleave\"}"), std::string::npos) << ready;
    EXPECT_EQ(ready.find("cool_down"), std::string::npos) << ready;
    EXPECT_EQ(ready.find("pets"), std::string::npos) << ready;
    xEntity::eEntity* gone = Unit("north", 2.0f, 0.0f);
    action.AddPet(gone);
    action.AddPet(enemy);
    xEntity::Delete(gone, xEntity::DM_PLAIN);
    scene.Step(40);
    // The deleted pet still has its place in the list, which makes the stored count of 1 below the
    // work of Store and not of an earlier clean-up.
    ASSERT_EQ(action.PetCount(), 2u);
    const std::string live = xTest::Written([&](auto& w) { action.Store(w); });
    EXPECT_NE(live.find("{pets 1 "), std::string::npos) << live;
    std::vector<xEntity::eEntity*> missiles;
    ASSERT_TRUE(action.Execute(actor, enemy, missiles));
    const std::string stored = xTest::Written([&](auto& w) { action.Store(w); });
    // What is stored is the time left, not the end on the clock. The clock has not moved since the
    // use, so the full 3 seconds remain.
    EXPECT_NE(stored.find("cool_down 3"), std::string::npos) << stored;

    // The database lacks the name: no description; the accessors report
    // and answer the defaults.
    UnitAction loaded(&data);
    // The action starts with a description and a pet, so the checks below show that Load replaces
    // both instead of adding to them.
    loaded.AddPet(actor);
    xTest::eTextReader in("{name \"cleave\"} {cool_down 2}");
    // The name is returned even though the lookup fails, so the caller can still tell which action
    // was meant.
    EXPECT_EQ(loaded.Load(in.reader, Game::Application::Instance().GetUnitActionsDB()), eTag("cleave"));
    EXPECT_EQ(loaded.Description(), nullptr);
    EXPECT_EQ(loaded.PetCount(), 0u);
    EXPECT_NEAR(loaded.CooldownLeft(), 2.0f, 1e-6f);
    float score = 0.0f;
    // Moves the clock past the loaded 2 seconds. Otherwise the refusal below could come from the
    // cool-down and not from the absent description.
    eQuantImpl::current += 5000;
    const size_t before = reports.lines.size();
    EXPECT_FALSE(loaded.CanUse(actor, enemy, score));
    EXPECT_FALSE(loaded.Score(actor, enemy, score));
    // CanUse and Score treat an absent description as an ordinary refusal and report nothing,
    // while the accessor Type reports once and falls back to Attack.
    EXPECT_EQ(reports.lines.size(), before);
    EXPECT_EQ(loaded.Type(), ActionType::Attack);
    ASSERT_EQ(reports.lines.size(), before + 1);
    EXPECT_NE(reports.lines.back().find("Static data not set"), std::string::npos);
}

}  // namespace
