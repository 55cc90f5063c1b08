// The modifier holder and its four modifiers: what satisfies them, how a
// definition names and changes them, and the dead flag.
#include <gtest/gtest.h>

#include <string>

#include "game/ai/ai_motivation_modifier_extender.h"
#include "game/ai/ai_reflexes.h"
#include "game/ai/ai_safety_motivation_modifiers.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_health.h"
#include "game/units/units_unit.h"
#include "game/ai/ai_behaviour.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_flags.h"
#include "tests/game/support/work_clip.h"
#include "tests/game/ai/safety_test_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::AI::HealthReflex;
using Game::AI::MotivationModifierExtender;

// Gives the unit a modifier holder and loads the block into it. The unit keeps the holder; the
// pointer is for looking only.
MotivationModifierExtender* Holder(xEntity::eEntity* unit, const char* block)
{
    auto* holder = static_cast<MotivationModifierExtender*>(unit->ExtenderCreate("motivationmodifier"));
    SafetyScene::Load(*holder, block);
    return holder;
}

// Goes through the health extender's own setter. On a unit with a holder and a behaviour this
// change is what makes a HealthReflex act, so the tests below use it as their trigger.
void SetHealth(xEntity::eEntity* unit, float current, float max)
{
    Game::Extender<Game::Health>(unit)->SetValue(Utility::ValueBounds<float>(current, 0, max), true);
}

TEST(MotivationModifierTest, AnySafetyMotivationModifierKeepsTheHolderUnsatisfied)
{
    struct Case {
        const char* block;
        bool satisfied;
    };
    // The third row is the telling one: the reflex alone is satisfied at full health, and the
    // safety field modifier beside it turns the whole answer to false. A holder with nothing in it
    // is satisfied.
    const Case cases[] = {
        {"", true},
        {"{motivationmodifiers {HealthReflex {health_percent 30}}}", true},
        {"{motivationmodifiers {HealthReflex {health_percent 30}}{SafetyMotivationModifier_SafetyField}}", false},
        {"{motivationmodifiers {SafetyMotivationModifier_Health {falldowncoefficient 2}}}", false},
    };
    SafetyScene scene;
    for (const Case& c : cases) {
        xEntity::eEntity* unit = scene.Entity({"health"});
        // Full health, so a HealthReflex can never be the reason for a false answer.
        SetHealth(unit, 100, 100);
        const MotivationModifierExtender* holder = Holder(unit, c.block);
        EXPECT_EQ(holder->AllSatisfied(), c.satisfied) << c.block;
        for (const auto& modifier : holder->Modifiers())
            EXPECT_EQ(modifier->Owner(), unit);
    }
}

TEST(MotivationModifierTest, HealthReflexIsSatisfiedFrom95PercentAndAMaximumOfZeroIsNoHealth)
{
    SafetyScene scene;
    xEntity::eEntity* unit = scene.Entity({"health"});
    HealthReflex reflex;
    // The percent stays 0 for the whole test, which shows that the 95 percent bound of
    // IsSatisfied() does not depend on it.
    EXPECT_EQ(reflex.Percent(), 0.0f);
    reflex.SetOwner(unit);
    struct Case {
        float current, max;
        bool satisfied;
    };
    // The bound is a share, not an amount, and includes 95 itself. With a maximum of 0 the share
    // counts as 0 instead of being divided out.
    const Case cases[] = {{95, 100, true}, {94.9f, 100, false}, {200, 200, true}, {0, 0, false}};
    for (const Case& c : cases) {
        SetHealth(unit, c.current, c.max);
        EXPECT_EQ(reflex.IsSatisfied(), c.satisfied) << c.current << "/" << c.max;
    }
    // Reads the state left by the last case, 0 of 0, so that row must stay last.
    EXPECT_EQ(reflex.HealthPercent(), 0.0f);
}

TEST(MotivationModifierTest, ADefinitionChangesItsPrototypesModifierAndAnUnknownNameIsReportedAndSkipped)
{
    SafetyScene scene;
    ReportRecorder reports;
    xEntity::eEntity* prototype = scene.Entity({}, false);
    MotivationModifierExtender* holder =
        Holder(prototype, "{motivationmodifiers {HealthReflex {health_percent 30}}{Nope {x 1}}"
                          "{SafetyMotivationModifier_Health {risecoefficient 3}}}");
    // The second definition names a modifier the holder already has: it is changed in place from
    // 30 to 45, and the safety modifier it does not mention stays. Hence two modifiers, in the
    // order of the first definition.
    SafetyScene::Load(*holder, "{motivationmodifiers {HealthReflex {health_percent 45}}}");
    ASSERT_EQ(holder->Modifiers().size(), 2u);
    EXPECT_EQ(static_cast<const HealthReflex&>(*holder->Modifiers()[0]).Percent(), 45.0f);
    // Only the unknown class is reported, with its name in lower case, and the block after it is
    // still read.
    EXPECT_EQ(reports.lines,
              (std::vector<std::string>{"AI/Motivation/MotivationModifierExtender(0) : Class nope not found"}));

    xEntity::eEntity* unit = scene.Entity({}, false);
    auto* copy = static_cast<MotivationModifierExtender*>(unit->ExtenderCreate("motivationmodifier"));
    // The copy gets modifiers of its own, owned by the new unit, with the prototype's present
    // values: 45 and not the 30 of the first definition.
    copy->MakeInstance(holder, 0);
    ASSERT_EQ(copy->Modifiers().size(), 2u);
    EXPECT_NE(copy->Modifiers()[0].get(), holder->Modifiers()[0].get());
    EXPECT_EQ(copy->Modifiers()[0]->Owner(), unit);
    EXPECT_EQ(static_cast<const HealthReflex&>(*copy->Modifiers()[0]).Percent(), 45.0f);
    const auto& coefficients =
        static_cast<const Game::AI::SafetyMotivationModifier&>(*copy->Modifiers()[1]);
    EXPECT_EQ(coefficients.riseCoefficient, 3.0f);
    // The definition gave only the rise, so the fall keeps its default of 1. Store() writes both
    // all the same.
    EXPECT_EQ(coefficients.fallDownCoefficient, 1.0f);
    EXPECT_EQ(xTest::Written([&](auto& w) { coefficients.Store(w); }),
              "{falldowncoefficient 1}\r\n{risecoefficient 3}\r\n");
}

TEST(MotivationModifierTest, DeathAndTheCaravansEndSetTheDeadFlagAndResurrectionClearsIt)
{
    SafetyScene scene;
    xEntity::eEntity* unit = scene.Entity({});
    // No modifiers are defined, so the stored form at the end consists of the flag alone.
    MotivationModifierExtender* holder = Holder(unit, "{isentitydie 0}");
    Game::NC_HealthZero(nullptr, 0).Send(unit);
    EXPECT_TRUE(holder->IsEntityDie());
    // Clearing the flag in between lets the next notice prove that it sets the flag by itself.
    Game::NC_AliveAgain().Send(unit);
    EXPECT_FALSE(holder->IsEntityDie());
    Game::NC_Die().Send(unit);
    EXPECT_TRUE(holder->IsEntityDie());
    EXPECT_EQ(xTest::Written([&](auto& w) { holder->Store(w, nullptr); }), "{isentitydie 1}\r\n");
}

TEST(MotivationModifierTest, SafetyReflexAddsTheUnitsOwnEmissionAndReportsAMissingEmitter)
{
    SafetyScene scene;
    ReportRecorder reports;
    const auto north = SafetyScene::Kingdom("north");
    scene.Step(40);
    // The field is -3 where both emitters stand. A unit's own power is added to it: -3 + 2 = -1 is
    // unsafe, -3 + 3 = 0 is already safe.
    SafetyScene::Field().Emit(north, Vec3(80, 80, 0), 1.0f, -3.0f, true);
    xEntity::eEntity* weak = scene.Emitter(north, 80, 80, "{power 2}");
    xEntity::eEntity* strong = scene.Emitter(north, 80, 80, "{power 3}");
    // Has a kingdom but no emitter, the one combination here that is reported.
    xEntity::eEntity* bare = scene.Entity({"test_nationality"}, false);
    Game::Extender<Game::EntityNationality>(bare)->SetKingdom(north);
    // A unit without a nationality counts as safe, and so does a reflex with no owner; neither is
    // reported.
    xEntity::eEntity* stateless = scene.Entity({});
    struct Case {
        xEntity::eEntity* owner;
        bool safe;
    };
    for (const Case& c : {Case{weak, false}, Case{strong, true}, Case{stateless, true}, Case{nullptr, true}}) {
        Game::AI::SafetyReflex reflex;
        reflex.SetOwner(c.owner);
        EXPECT_EQ(reflex.IsSatisfied(), c.safe);
    }
    EXPECT_TRUE(reports.lines.empty());
    Game::AI::SafetyReflex reflex;
    reflex.SetOwner(bare);
    EXPECT_TRUE(reflex.IsSatisfied());  // field 0 at the origin, no emission
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Cannot find 'SafetyEmitter' extender. Check '.def' file for errors"),
              std::string::npos)
        << reports.lines[0];
}

}  // namespace

namespace {

// The least a Behaviour needs to be created, with a party id that a test can set without building
// a party.
class PlainBehaviour : public Game::AI::Behaviour {
public:
    eResource* NewObject(unsigned long) const override { return new PlainBehaviour; }
    const char* GetTypeName() const override { return "plainbehaviour"; }
    int GetPartyId() const override { return party; }
    // -1 stands for no party.
    int party = -1;
};

// A living unit in a game-mode scene with a behaviour, a "HealthReflex" at
// 30 % and its health at 100 of 100.
struct ReflexWorld {
    // The order matters: the extenders and the behaviour are added before the spawn, and health is
    // filled before the holder exists, so that no reflex can act until the test lowers the health.
    explicit ReflexWorld(const char* reflexes = "{motivationmodifiers {HealthReflex {health_percent 30}}}")
    {
        scene.scene.GameMode(true);
        OpenEntity* open = OpenEntity::In(scene);
        for (const char* name : {"ideath.unitdeath", "test_recording_mover", "test_unit", "test_nationality", "health"})
            open->ExtenderCreate(name);
        behaviour = new PlainBehaviour;
        open->ExtenderAdd(behaviour);
        open->Spawn();
        unit = open;
        Game::Extender<Game::EntityNationality>(unit)->SetFatherLand(Game::KingdomDescriptor(eTag("north")));
        SetHealth(unit, 100, 100);
        Holder(unit, reflexes);
    }

    // The behaviour's own checks on a bare unit are not what is tested.
    ReportRecorder reports;
    // Declared after the recorder and so destroyed before it, which keeps the recorder listening
    // while the scene is taken down.
    SafetyScene scene;
    xEntity::eEntity* unit;
    // Handed to the entity by ExtenderAdd; this is a second pointer for the tests, not an owner.
    PlainBehaviour* behaviour;
};

TEST(MotivationModifierTest, HealthReflexSendsAFreeUnitToSafetyAtItsPercentOrBelow)
{
    struct Case {
        const char* what;
        float health;
        void (*prepare)(ReflexWorld&);
        bool safety;
    };
    // 30 of 100 meets the bound of 30 percent and 31 does not. The last four rows have 20, which
    // would send a free unit to safety, so only the prepared state holds them back.
    const Case cases[] = {
        {"at 30 %", 30, [](ReflexWorld&) {}, true},
        {"below", 12, [](ReflexWorld&) {}, true},
        {"above", 31, [](ReflexWorld&) {}, false},
        {"inside a building", 20, [](ReflexWorld& w) { Game::Extender<Game::Unit>(w.unit)->inBuilding = true; }, false},
        {"in a party", 20, [](ReflexWorld& w) { w.behaviour->party = 4; }, false},
        {"outside game mode", 20, [](ReflexWorld& w) { w.scene.scene.GameMode(false); }, false},
        {"dead", 20,
         [](ReflexWorld& w) {
             // Loads the dead state straight into the death extender, without sending a death
             // notice.
             SafetyScene::Load(*w.unit->Extenders()->FindFast(Game::Death::FastId()), "{is_alive 0}");
         },
         false},
    };
    for (const Case& c : cases) {
        ReflexWorld world;
        // Must come before the health drops, because the reflex acts on that change and looks at
        // the unit's state then.
        c.prepare(world);
        SetHealth(world.unit, c.health, 100);
        EXPECT_EQ(world.behaviour->IsSafetyMode(), c.safety) << c.what;
    }

}

TEST(MotivationModifierTest, SafetyReflexSendsTheUnitToSafetyWhenTheFieldEvaluatesItsPlaceUnsafe)
{
    // The same flag with no fear is the counter-check: the flag's mere presence must not send the
    // unit to safety.
    for (const float fear : {-4.0f, 0.0f}) {
        ReflexWorld world("{motivationmodifiers {SafetyReflex}}");
        const Game::KingdomDescriptor north = SafetyScene::Kingdom("north");
        Game::Extender<Game::EntityNationality>(world.unit)->SetKingdom(north);
        // SafetyReflex needs an emitter on its owner, or it reports the lack of one.
        world.unit->ExtenderCreate("safety_emitter");
        // Kept in a named variable so that the flag still stands while the scene steps and the
        // field is updated.
        const Game::Flags::FearFlag flag(north, world.unit->Position(), 6.0f, fear);
        world.scene.Step(40);  // the field's first update: 7000206, then 7000207
        EXPECT_EQ(world.behaviour->IsSafetyMode(), fear < 0.0f) << fear;
    }
}

TEST(MotivationModifierTest, AUnitWithoutABehaviourIsReportedAndNothingHappens)
{
    SafetyScene scene;
    scene.scene.GameMode(true);
    ReportRecorder reports;
    xEntity::eEntity* unit = scene.Entity({"health", "test_unit"});
    // Full health first, so that the later drop to 10, below the 30 percent bound, is the single
    // change the reflex acts on and the single report.
    SetHealth(unit, 100, 100);
    Holder(unit, "{motivationmodifiers {HealthReflex {health_percent 30}}}");
    SetHealth(unit, 10, 100);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Cannot find 'Behaviour' extender. Check '.def' file for errors"),
              std::string::npos)
        << reports.lines[0];
}

}  // namespace
