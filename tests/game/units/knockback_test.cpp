// The knockback: what a start refuses and saves, the lift of a launch, the
// landing with its damage and what it gives back, its block and a flight
// resumed after loading.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../ai/behaviour_world.h"
#include "../support/action_probe.h"
#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/ai/ai_placement.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/units/units_knockback.h"
#include "game/units/units_unit.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "support/sdl_text.h"

namespace {

using Game::HitInfo;
using Game::Knockback;
using Game::UnitActions::ActionLogicEffect;
using Game::UnitActions::LogicEffectKind;

// Builds an effect in which only kind and value vary, so those two are what tells entries apart in
// the tests.
ActionLogicEffect Entry(LogicEffectKind kind, float value)
{
    return ActionLogicEffect{eTag("blow"), value, 0, false, kind};
}

// Holds one spawned unit with everything a knockback touches, at full health with a floor of 0,
// and a probe that records the work states requested. A test starts the knockback with blow, calls
// Launch for the flight, then ends it by a request or by Land.
class KnockbackTest : public testing::Test {
protected:
    KnockbackTest()
    {
        ExtenderScene::Bones(unit, {"root"});
        // The middle number is the floor, the bound that a start raises and a landing restores.
        Game::Health::Get(unit)->SetValue({100.0f, 0.0f, 100.0f}, true);
        blow.target = unit;
    }

    xEntity::eEntity* Unit(bool spawn = true)
    {
        return scene.Entity({"unit", "health", "level", "ideath.unitdeath", "simulator", "knockback", "action_probe"},
                            spawn);
    }
    Knockback* Of(xEntity::eEntity* entity) { return Game::Extender<Knockback>(entity); }
    const Utility::ValueBounds<float>& Health() const { return Game::Health::Get(unit)->Value(); }
    // Announces the flying work state, on which a started knockback counts as in flight.
    void Launch() { Game::NC_WorkState(eTag("MASS_FLY"), 0).Send(unit); }

    // The unit's death asks for its nationality.
    ReportRecorder reports;
    ExtenderScene scene;
    // Members are initialised in the order they are declared: Unit uses scene, and the two members
    // below read unit. Reordering them would use objects not yet built.
    xEntity::eEntity* unit = Unit();
    Knockback* knockback = Of(unit);
    ActionProbe* probe = static_cast<ActionProbe*>(unit->ExtenderFind("action_probe"));
    HitInfo blow;
};

TEST(KnockbackLiftTest, TheLiftFollowsTheForcesHorizontalDirectionOrGoesStraightUp)
{
    const struct {
        Vec3 force;
        // The horizontal part is normalised, 0.5 is added upwards and the sum is normalised again.
        // For (30, 40, 10) the horizontal length is 50, giving (0.6, 0.8, 0.5) with length
        // sqrt(1.25); the force's own 10 upwards plays no part. With no horizontal part there is
        // nothing to normalise, so the lift is straight up.
        Vec3 lift;
    } cases[] = {
        {Vec3(0.0f, 0.0f, 50.0f), Vec3(0.0f, 0.0f, 1.0f)},
        {Vec3(0.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f)},
        {Vec3(30.0f, 40.0f, 10.0f), Vec3(0.6f, 0.8f, 0.5f) / std::sqrt(1.25f)},
    };
    for (const auto& c : cases) {
        const Vec3 lift = Knockback::LiftOf(c.force);
        EXPECT_NEAR(lift.x, c.lift.x, 1e-6f);
        EXPECT_NEAR(lift.y, c.lift.y, 1e-6f);
        EXPECT_NEAR(lift.z, c.lift.z, 1e-6f);
    }
}

TEST_F(KnockbackTest, AStartLocksTheUnitRaisesItsFloorAndIsRefusedWhileUnderWay)
{
    blow.effects.TryPushBack(Entry(LogicEffectKind::Knockback, 1.0f));
    blow.targetDamage = 5.0f;
    blow.effects.TryPushBack(Entry(LogicEffectKind::Damage, 5.0f));
    blow.effects.TryPushBack(Entry(LogicEffectKind::Knockback, 2.0f));
    ASSERT_TRUE(knockback->Start(Vec3(0.0f, 0.0f, 50.0f), blow));
    EXPECT_TRUE(Knockback::IsActive(unit));
    EXPECT_EQ(probe->requests, (std::vector<eTag>{eTag("mass_damage")}));
    EXPECT_FALSE(Game::Extender<Game::Unit>(unit)->canInteract);
    EXPECT_TRUE(Game::Extender<Game::Level>(unit)->Locked());
    // The floor now equals the current health, so the unit can't lose any before it lands. The old
    // floor, 0, is kept in the knockback's health field.
    EXPECT_EQ(Health().min, 100.0f);
    EXPECT_EQ(knockback->health, 0.0f);
    // Only the first knockback entry goes: the last one takes its place.
    ASSERT_EQ(knockback->damage.effects.size(), 2u);
    EXPECT_EQ(knockback->damage.effects[0].value, 2.0f);
    EXPECT_EQ(knockback->damage.effects[1].kind, LogicEffectKind::Damage);

    // A second start would save the raised floor as the one to restore.
    EXPECT_FALSE(knockback->Start(Vec3(0.0f, 0.0f, 50.0f), blow));
    EXPECT_EQ(knockback->health, 0.0f);

    // Without a simulator nothing starts.
    xEntity::eEntity* statue = scene.Entity({"health", "knockback"});
    EXPECT_FALSE(Of(statue)->Start(Vec3(0.0f, 0.0f, 50.0f), blow));
    // A refused start must leave no half-started state behind.
    EXPECT_FALSE(Of(statue)->active);
}

TEST_F(KnockbackTest, LandingGivesEverythingBackAppliesTheDamageAndWaitsToStandUp)
{
    // The damage stands both in targetDamage and in an effect entry, yet is taken once: 100 - 30 =
    // 70.
    blow.targetDamage = 30.0f;
    blow.effects.TryPushBack(Entry(LogicEffectKind::Damage, 30.0f));
    ASSERT_TRUE(knockback->Start(Vec3(0.0f, 0.0f, 50.0f), blow));
    Launch();
    EXPECT_TRUE(knockback->flying);
    // Any other work-state request ends the flight.
    Game::TagNotify(eTag("walk")).Send(unit);
    EXPECT_FALSE(knockback->flying);
    // The floor has to come down before the damage is applied; at 100 it would hold the health up
    // and the blow would take nothing.
    EXPECT_EQ(Health().min, 0.0f);
    EXPECT_EQ(Health().current, 70.0f);
    EXPECT_FALSE(Game::Extender<Game::Level>(unit)->Locked());
    // Asked for inside the request that ended the flight.
    EXPECT_EQ(probe->requests, (std::vector<eTag>{eTag("mass_damage"), eTag("idle"), eTag("walk")}));
    // Landing ends only the flight. The knockback stays active, and the unit can't interact, until
    // it reports stand_ready.
    EXPECT_TRUE(knockback->active);
    Game::NC_WorkState(eTag("stand_ready"), 0).Send(unit);
    EXPECT_FALSE(knockback->active);
    EXPECT_TRUE(Game::Extender<Game::Unit>(unit)->canInteract);
}

TEST_F(KnockbackTest, AUnitKilledByTheLandingTakesTheDamageAndStopsWithoutIdle)
{
    blow.targetDamage = 150.0f;
    blow.effects.TryPushBack(Entry(LogicEffectKind::Damage, 150.0f));
    ASSERT_TRUE(knockback->Start(Vec3(0.0f, 0.0f, 50.0f), blow));
    Launch();
    knockback->Land();
    // 150 exceeds the 100 the unit has, so the health stops at the restored floor of 0.
    EXPECT_EQ(Health().current, 0.0f);
    EXPECT_TRUE(Game::IsDead(unit));
    EXPECT_FALSE(knockback->active);
    // A dead unit will not stand up, so no idle is asked for. The knockback therefore stops at
    // once and unlocks interaction without waiting for stand_ready.
    EXPECT_EQ(std::count(probe->requests.begin(), probe->requests.end(), eTag("idle")), 0);
    EXPECT_TRUE(Game::Extender<Game::Unit>(unit)->canInteract);
}

TEST_F(KnockbackTest, OnlyAnActiveKnockbackIsStoredAndAFlightSavedLandsAtTheFirstQuant)
{
    EXPECT_EQ(xTest::Written([&](auto& w) { knockback->Store(w, knockback); }), "");
    blow.targetDamage = 10.0f;
    blow.effects.TryPushBack(Entry(LogicEffectKind::Damage, 10.0f));
    ASSERT_TRUE(knockback->Start(Vec3(0.0f, 0.0f, 50.0f), blow));
    Launch();
    const Knockback prototype;
    const std::string stored = xTest::Written([&](auto& w) { knockback->Store(w, &prototype); });
    EXPECT_EQ(stored.find("{active 1}"), 0u) << stored;
    EXPECT_NE(stored.find("{flying}"), std::string::npos) << stored;
    EXPECT_NE(stored.find("{damage "), std::string::npos) << stored;
    // Without a prototype nothing is written, even though the knockback is active and in flight.
    EXPECT_EQ(xTest::Written([&](auto& w) { knockback->Store(w, nullptr); }), "");

    // Left unspawned so that Load comes before Spawn, which picks the flight up again.
    xEntity::eEntity* loaded = Unit(false);
    // The raised floor and the interaction lock belong to other extenders and are not part of the
    // knockback's text, so they are set by hand to match a unit saved in flight.
    Game::Health::Get(loaded)->SetValue({100.0f, 100.0f, 100.0f}, true);
    Game::Extender<Game::Unit>(loaded)->LockInteract();
    xTest::eTextReader in(stored);
    Of(loaded)->Load(in.reader);
    ASSERT_TRUE(Of(loaded)->flying);
    loaded->Spawn();
    EXPECT_TRUE(Of(loaded)->resumed);
    scene.Step(40);
    EXPECT_FALSE(Of(loaded)->active);
    EXPECT_FALSE(Of(loaded)->flying);
    EXPECT_FALSE(Of(loaded)->resumed);
    // The loaded unit only ever had a floor of 100, so this 0 comes from the knockback.
    EXPECT_EQ(Game::Health::Get(loaded)->Value().min, 0.0f);
    EXPECT_TRUE(Game::Extender<Game::Unit>(loaded)->canInteract);
}

TEST_F(KnockbackTest, TheEditorsFlyIsRefusedInAMultiplayerGame)
{
    // The refused case must come first. The allowed one leaves the knockback active, and a start
    // is refused while one is under way, whatever the game mode.
    for (const bool multiplayer : {true, false}) {
        SCOPED_TRACE(multiplayer);
        Game::Multiplayer::SetInitialized(multiplayer);
        xRix::eArgs arguments(1);
        xRix::Pack(Vec3(0.0f, 0.0f, 300.0f), &arguments[0].value);
        xRix::eValue result;
        // The call itself succeeds in both modes; the refusal shows only in the bool it returns.
        ASSERT_TRUE(xRix::xService::Call(knockback, "Fly", &result, &arguments, &typeid(bool)));
        bool started = false;
        xRix::Unpack(&started, result);
        EXPECT_EQ(started, !multiplayer);
        EXPECT_EQ(knockback->active, !multiplayer);
    }
    Game::Multiplayer::SetInitialized(false);
}

}  // namespace

namespace {

TEST(KnockbackBehaviourTest, TheBehaviourIsLockedFromTheStartToTheStop)
{
    BehaviourWorld world;
    // The simulator is required, as a start is refused without one.
    for (const char* name : {"health", "simulator", "knockback"})
        world.unit->ExtenderCreate(name);
    Game::Health::Get(world.unit)->SetValue({100.0f, 0.0f, 100.0f}, true);
    Knockback* knockback = Game::Extender<Knockback>(world.unit);
    ASSERT_TRUE(knockback->Start(Vec3(0.0f, 0.0f, 50.0f), HitInfo()));
    EXPECT_EQ(world.behaviour->Lock(), Game::AI::Behaviour::kLockKnockback);
    // No flight took place here: stand_ready stops a knockback that was started but never
    // launched, and the behaviour's lock must go with it.
    Game::NC_WorkState(eTag("stand_ready"), 0).Send(world.unit);
    EXPECT_FALSE(knockback->active);
    EXPECT_EQ(world.behaviour->Lock(), 0u);
}

}  // namespace
