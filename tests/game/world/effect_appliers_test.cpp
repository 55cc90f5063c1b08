// Effects carried out and undone by their tags: the figures they move and
// restore, the counters that never go below 0, stuns that freeze once,
// health changes and their notifications, resurrection only from a grave,
// and immunities stripping a set.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../ai/behaviour_world.h"
#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "../support/notice_probe.h"
#include "game/death/death_unit_death.h"
#include "game/diplomacy/diplomacy_fog_visor.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/magic/magic_effect_set.h"
#include "game/magic/magic_rpg_module.h"
#include "game/world/world_effect_appliers.h"

namespace {

Game::EffectSet SetOf(std::initializer_list<Game::Effect> effects)
{
    Game::EffectSet set;
    for (const Game::Effect& effect : effects)
        set.Add(effect);
    return set;
}

Game::Effect Valued(const char* tag, float value)
{
    Game::Effect effect;
    effect.tag = eTag(tag);
    effect.value = value;
    return effect;
}

Game::Effect Texted(const char* tag, const char* text)
{
    Game::Effect effect;
    effect.tag = eTag(tag);
    effect.text = text;
    return effect;
}

TEST(EffectAppliersTest, FiguresComeBackOnRemovalAndFactorsNearZeroAreSkipped)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({"rpgmodule", "test_fog_visor", "ideath.unitdeath"});
    Game::RPGModule& rpg = *Game::RPGModule::Get(unit);
    Game::FogVisor& visor = *Game::Extender<Game::FogVisor>(unit);
    for (int32_t kind = 0; kind < Game::kDamageKinds; ++kind)
        rpg.cash.SetDefence(kind, 5.0f + float(kind), nullptr, false);
    const struct {
        const char* tag;
        float value;
        float applied;
    } cases[] = {
        {"meleeresistance", 10.0f, 15.0f},
        {"missileskill", 3.0f, 3.0f},
        {"speed", 2.0f, 2.0f},
        {"speed", 0.0000005f, 1.0f},
        {"visor", 2.0f, 2.0f},
        {"visor", 0.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.value));
        const Game::EffectSet set = SetOf({Valued(c.tag, c.value)});
        const Game::EffectTarget target = Game::EffectTarget::Of(unit);
        auto read = [&] {
            const std::string tag = c.tag;
            if (tag == "meleeresistance")
                return rpg.cash.GetDefence(Game::kMeleeDamage);
            if (tag == "missileskill")
                return rpg.cash.GetDps(Game::kMissileDamage);
            if (tag == "visor")
                return visor.Multi();
            return rpg.cash.GetMovement();
        };
        const float before = read();
        Game::ApplyEffects(set, target);
        EXPECT_FLOAT_EQ(read(), c.applied);
        Game::RemoveEffects(set, target);
        EXPECT_FLOAT_EQ(read(), before);
        EXPECT_TRUE(std::isfinite(read()));
    }
    EXPECT_EQ(rpg.cash.GetDefence(Game::kMissileDamage), 6.0f);
}

TEST(EffectAppliersTest, CountersNeverGoBelowZero)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({"rpgmodule", "ideath.unitdeath"});
    Game::RPGModule& rpg = *Game::RPGModule::Get(unit);
    const Game::EffectSet set = SetOf({Valued("kicked", 0.0f), Valued("fearless", 0.0f), Valued("stun", 0.0f)});
    Game::RemoveEffects(set, Game::EffectTarget::Of(unit));
    EXPECT_EQ(rpg.kickedCount, 0);
    EXPECT_EQ(rpg.fearlessCount, 0);
    EXPECT_EQ(rpg.stunCount, 0);
    Game::ApplyEffects(set, Game::EffectTarget::Of(unit));
    Game::ApplyEffects(set, Game::EffectTarget::Of(unit));
    EXPECT_EQ(rpg.kickedCount, 2);
    EXPECT_EQ(rpg.fearlessCount, 2);
    // No behaviour: a stun takes no hold.
    EXPECT_EQ(rpg.stunCount, 0);
}

TEST(EffectAppliersTest, TwoStunsFreezeOnceAndReleaseAfterBoth)
{
    BehaviourWorld world;
    world.Start();
    world.unit->ExtenderCreate("rpgmodule");
    NoticeProbe* probe = NoticeProbe::On(world.unit);
    const Game::EffectSet stun = SetOf({Valued("stun", 0.0f)});
    const Game::EffectSet petrify = SetOf({Valued("petrify", 0.0f)});
    Game::ApplyEffects(stun, Game::EffectTarget::Of(world.unit));
    EXPECT_TRUE(world.behaviour->IsSuspended());
    Game::ApplyEffects(petrify, Game::EffectTarget::Of(world.unit));
    EXPECT_EQ(probe->tags, std::vector<eTag>{eTag("stun")});
    Game::RemoveEffects(stun, Game::EffectTarget::Of(world.unit));
    EXPECT_TRUE(world.behaviour->IsSuspended());
    Game::RemoveEffects(petrify, Game::EffectTarget::Of(world.unit));
    EXPECT_FALSE(world.behaviour->IsSuspended());
    EXPECT_EQ(Game::RPGModule::Get(world.unit)->stunCount, 0);
}

TEST(EffectAppliersTest, ATauntWithoutSourceChangesNothing)
{
    BehaviourWorld world;
    world.Start();
    const int32_t strategy = world.behaviour->GetCurrentStrategy();
    Game::ApplyEffects(SetOf({Valued("taunted", 0.0f)}), Game::EffectTarget::Of(world.unit));
    EXPECT_EQ(world.behaviour->GetCurrentStrategy(), strategy);
    EXPECT_EQ(world.behaviour->StoredOrder(), nullptr);
}

TEST(EffectAppliersTest, AHealthChangeTellsTheUnitWhatItLost)
{
    const struct {
        const char* name;
        float change;
        float health;
        std::vector<float> damages;
        std::vector<float> exhausted;
    } cases[] = {
        {"a loss", -30.0f, 70.0f, {30.0f}, {}},
        {"a loss past 0", -300.0f, 0.0f, {}, {0.0f}},
        {"a gain", 20.0f, 100.0f, {}, {}},
        {"a change too small", -0.000001f, 100.0f, {}, {}},
    };
    ReportRecorder reports;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExtenderScene scene;
        xEntity::eEntity* unit = scene.Entity({"health", "ideath.unitdeath"});
        NoticeProbe* probe = NoticeProbe::On(unit);
        Game::Health::Get(unit)->SetValue({100.0f, 0.0f, 120.0f}, true);
        Game::Effect effect;
        effect.tag = eTag("healthchange");
        effect.bounds = {c.change, 0.0f, 100.0f};
        Game::ApplyEffects(SetOf({effect}), Game::EffectTarget::Of(unit));
        EXPECT_FLOAT_EQ(Game::Health::Get(unit)->Current(), c.health);
        EXPECT_EQ(probe->damages, c.damages);
        EXPECT_EQ(probe->exhausted, c.exhausted);
    }
}

TEST(EffectAppliersTest, ResurrectionStartsOnlyFromAStandingOrDecayingGrave)
{
    const struct {
        int phase;
        bool grave;
        int after;
    } cases[] = {
        {Game::DP_UnitPutrefaction, true, Game::DP_UnitPutrefaction},
        {Game::DP_UnitResurrection, true, Game::DP_UnitResurrection},
        {Game::DP_GravePutrefaction, false, Game::DP_GravePutrefaction},
        {Game::DP_GravePutrefaction, true, Game::DP_UnitResurrection},
    };
    // The unit has no nationality: its death's reports say so.
    ReportRecorder reports;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.phase) + (c.grave ? " under a grave name" : " without one"));
        ExtenderScene scene;
        xEntity::eEntity* hero = scene.Entity({"ideath.unitdeath"});
        Game::UnitDeath* death = Game::Extender<Game::UnitDeath>(hero);
        if (c.grave)
            death->GraveName("grave_human");
        death->SetPhase(c.phase);
        Game::ApplyEffects(SetOf({Valued("resurrect", 0.0f)}), Game::EffectTarget::Of(hero));
        EXPECT_EQ(death->Phase(), c.after);
    }
}

TEST(EffectAppliersTest, ImmunitiesStripTheOwnersSet)
{
    const struct {
        const char* name;
        Game::Effect immunity;
        size_t left;
    } cases[] = {
        {"perks of a tag", Texted("imunity2perks", "speed"), 3},
        {"every perk", Texted("imunity2perks", ""), 0},
        {"specials", Valued("imunity2specials", 0.0f), 3},
        {"knockbacks", Valued("imunity2knockback", 0.0f), 3},
        {"a tag name carried", Texted("imunity2tags", "Curse"), 0},
        {"a tag name not carried", Texted("imunity2tags", "curse"), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game::EffectSet owner = SetOf({Valued("speed", 2.0f), Valued("taunted", 0.0f), Valued("knockback", 1.0f),
                                       Texted("tagname", "Curse")});
        Game::ApplyImmunities(SetOf({c.immunity}), owner);
        EXPECT_EQ(owner.Count(), c.left);
    }
}

}  // namespace
