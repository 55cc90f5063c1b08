// Effects carried out and undone by their tags: the figures they move and
// restore, the counters that never go below 0, stuns that freeze once,
// health changes and their notifications, resurrection only from a grave,
// and immunities stripping a set.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
#include "game/magic/magic_perk_instance.h"
#include "game/magic/magic_perks_storage.h"
#include "game/magic/magic_rpg_module.h"
#include "game/world/world_effect_appliers.h"

namespace {

using Game::PerkDescription;
using Game::PerkEffect;
using Game::PerkInstance;

PerkEffect Valued(const char* kind, float value)
{
    PerkEffect effect;
    effect.kind = eTag(kind);
    effect.value = value;
    return effect;
}

// The texts live as long as the test program: slots keep pointers.
PerkEffect Texted(const char* kind, const char* text)
{
    PerkEffect effect;
    effect.kind = eTag(kind);
    effect.text = text;
    return effect;
}

// Fill comes before Find so that the table of kinds is in place when the blocked kind is looked up
// by name.
PerkEffect Blocking(const char* kind)
{
    Game::PerkEffectKinds::Fill();
    PerkEffect effect;
    effect.kind = eTag("imunity2perks");
    effect.blockedKind = Game::PerkEffectKinds::Find(kind);
    return effect;
}

// A description of the effects in their slots, and an instance of it.
struct Perk {
    explicit Perk(std::initializer_list<PerkEffect> effects) : description(eTag("p"), Slots(effects), false, false) {}
    // The list fills the slots from index 0 and the rest stay default effects. It may hold at most
    // kEffects entries, because std::copy does not check the room in the array.
    static std::array<PerkEffect, PerkDescription::kEffects> Slots(std::initializer_list<PerkEffect> effects)
    {
        std::array<PerkEffect, PerkDescription::kEffects> slots;
        std::copy(effects.begin(), effects.end(), slots.begin());
        return slots;
    }
    // Members are initialised in declaration order, so description has to stay above instance,
    // which is built from it.
    PerkDescription description;
    PerkInstance instance{description, Game::DummyImplementation::Instance()};
};

// The unit must already carry an rpgmodule, since the pointer is dereferenced unchecked. The cash
// and the counters come from the module itself, where the tests look for the changes afterwards.
Game::PerkEffectContext ContextOf(xEntity::eEntity* unit, xEntity::eEntity* taunter = nullptr)
{
    Game::RPGModule* rpg = Game::RPGModule::Get(unit);
    return Game::MakePerkEffectContext(unit, rpg->cash, rpg->magicBlockers, rpg->aiLocks, rpg->fearlessCount,
                                       taunter);
}

TEST(EffectAppliersTest, FiguresComeBackOnRemovalAndFactorsNearZeroAreSkipped)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({"rpgmodule", "test_fog_visor", "ideath.unitdeath"});
    Game::RPGModule& rpg = *Game::RPGModule::Get(unit);
    Game::FogVisor& visor = *Game::Extender<Game::FogVisor>(unit);
    // Each kind of defence starts at its own figure, 5 plus its index, so a resistance that lands
    // on the wrong kind shows.
    for (int32_t kind = 0; kind < Game::kDamageKinds; ++kind)
        rpg.cash.SetDefence(kind, 5.0f + float(kind), nullptr, false);
    // Resistance adds: 5 + 10 gives 15. Speed and visor multiply a figure of 1, so 2 gives 2,
    // while the factors 0.0000005 and 0 are left out and the figure stays 1.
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
        const Perk perk{Valued(c.tag, c.value)};
        const Game::PerkEffectContext target = ContextOf(unit);
        // Picks the figure that the case's tag moves, with movement as the fallback for "speed".
        // The branches must agree on one type, because the lambda's return type is deduced.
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
        Game::ApplyPerkEffects(perk.instance, target);
        EXPECT_FLOAT_EQ(read(), c.applied);
        Game::RemovePerkEffects(perk.instance, target);
        // Removal has to lead back to the figure from before the perk, also for the skipped
        // factors. Dividing by a factor of 0 would give infinity or NaN, which the finiteness
        // check catches.
        EXPECT_FLOAT_EQ(read(), before);
        EXPECT_TRUE(std::isfinite(read()));
    }
    // The missile defence still has its 5 + 1 = 6, so the melee resistance did not spill into it.
    EXPECT_EQ(rpg.cash.GetDefence(Game::kMissileDamage), 6.0f);
}

TEST(EffectAppliersTest, CountersNeverGoBelowZero)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({"rpgmodule", "ideath.unitdeath"});
    Game::RPGModule& rpg = *Game::RPGModule::Get(unit);
    const Perk set{Valued("kicked", 0.0f), Valued("fearless", 0.0f), Valued("stun", 0.0f)};
    // Removing a set that was never applied starts from counters of 0, where an unguarded
    // decrement would give -1.
    Game::RemovePerkEffects(set.instance, ContextOf(unit));
    EXPECT_EQ(rpg.magicBlockers, 0);
    EXPECT_EQ(rpg.fearlessCount, 0);
    EXPECT_EQ(rpg.aiLocks, 0);
    // Applications pile up: the same instance applied twice counts 2, so two overlapping perks
    // need two removals.
    Game::ApplyPerkEffects(set.instance, ContextOf(unit));
    Game::ApplyPerkEffects(set.instance, ContextOf(unit));
    EXPECT_EQ(rpg.magicBlockers, 2);
    EXPECT_EQ(rpg.fearlessCount, 2);
    // No behaviour: a stun takes no hold.
    EXPECT_EQ(rpg.aiLocks, 0);
}

TEST(EffectAppliersTest, TwoStunsFreezeOnceAndReleaseAfterBoth)
{
    BehaviourWorld world;
    world.Start();
    world.unit->ExtenderCreate("rpgmodule");
    NoticeProbe* probe = NoticeProbe::On(world.unit);
    const Perk stun{Valued("stun", 0.0f)};
    const Perk petrify{Valued("petrify", 0.0f)};
    Game::ApplyPerkEffects(stun.instance, ContextOf(world.unit));
    EXPECT_TRUE(world.behaviour->IsSuspended());
    Game::ApplyPerkEffects(petrify.instance, ContextOf(world.unit));
    // The probe holds the single tag "stun": the petrify that came while the unit was already
    // frozen told it nothing more.
    EXPECT_EQ(probe->tags, std::vector<eTag>{eTag("stun")});
    // One of the two holds goes here. The behaviour stays suspended until the second removal
    // brings the lock count to 0.
    Game::RemovePerkEffects(stun.instance, ContextOf(world.unit));
    EXPECT_TRUE(world.behaviour->IsSuspended());
    Game::RemovePerkEffects(petrify.instance, ContextOf(world.unit));
    EXPECT_FALSE(world.behaviour->IsSuspended());
    EXPECT_EQ(Game::RPGModule::Get(world.unit)->aiLocks, 0);
}

TEST(EffectAppliersTest, ATauntWithoutSourceChangesNothing)
{
    BehaviourWorld world;
    world.Start();
    world.unit->ExtenderCreate("rpgmodule");
    const int32_t strategy = world.behaviour->GetCurrentStrategy();
    const Perk taunt{Valued("taunted", 0.0f)};
    // ContextOf gets no taunter here, so the context carries null and the taunt has nobody to turn
    // the unit against.
    Game::ApplyPerkEffects(taunt.instance, ContextOf(world.unit));
    EXPECT_EQ(world.behaviour->GetCurrentStrategy(), strategy);
    EXPECT_EQ(world.behaviour->StoredOrder(), nullptr);
}

TEST(EffectAppliersTest, AHealthChangeTellsTheUnitWhatItLost)
{
    // Health starts at 100 of 100. A change of -30 leaves 70 and tells a damage of 30, as a
    // positive amount; -300 stops at 0 and tells exhaustion with 0 instead of a damage. The gain
    // is capped at 100 and tells nothing.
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
        xEntity::eEntity* unit = scene.Entity({"health", "ideath.unitdeath", "rpgmodule"});
        NoticeProbe* probe = NoticeProbe::On(unit);
        Game::Health::Get(unit)->SetValue({100.0f, 0.0f, 100.0f}, true);
        const Perk perk{Valued("healthchange", c.change)};
        Game::ApplyPerkEffects(perk.instance, ContextOf(unit));
        EXPECT_FLOAT_EQ(Game::Health::Get(unit)->Current(), c.health);
        EXPECT_EQ(probe->damages, c.damages);
        EXPECT_EQ(probe->exhausted, c.exhausted);
    }
}

TEST(EffectAppliersTest, ResurrectionStartsOnlyFromAStandingOrDecayingGrave)
{
    // Both conditions count: the same grave phase moves on to resurrection with a grave name and
    // stays put without one. A decaying body or a resurrection under way keeps its phase even with
    // a name.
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
        xEntity::eEntity* hero = scene.Entity({"ideath.unitdeath", "rpgmodule"});
        Game::UnitDeath* death = Game::Extender<Game::UnitDeath>(hero);
        if (c.grave)
            death->GraveName("grave_human");
        death->SetPhase(c.phase);
        const Perk perk{Valued("resurrect", 0.0f)};
        Game::ApplyPerkEffects(perk.instance, ContextOf(hero));
        EXPECT_EQ(death->Phase(), c.after);
    }
}

TEST(EffectAppliersTest, ImmunitiesStripTheNewInstance)
{
    // Slot 0 is the top bit of the mask, so four filled slots give 0xF0000000. Blocking "speed"
    // clears slot 0 and leaves 0x70000000; the specials immunity clears the taunt in slot 1, the
    // knockback one slot 2. Blocking "fx" or matching the tag name empties the whole set, and that
    // match depends on case.
    const struct {
        const char* name;
        PerkEffect immunity;
        uint32_t left;
    } cases[] = {
        {"perks of a kind", Blocking("speed"), 0x70000000u},
        {"every perk", Blocking("fx"), 0u},
        {"specials", Valued("imunity2specials", 0.0f), 0xB0000000u},
        {"knockbacks", Valued("imunity2knockback", 0.0f), 0xD0000000u},
        {"a tag name carried", Texted("imunity2tags", "Curse"), 0u},
        {"a tag name not carried", Texted("imunity2tags", "curse"), 0xF0000000u},
        {"another kind", Valued("stun", 0.0f), 0xF0000000u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Perk fresh{Valued("speed", 2.0f), Valued("taunted", 0.0f), Valued("knockback", 1.0f),
                   Texted("tagname", "Curse")};
        // The immunity sits in slot 1 behind an ordinary effect, so a look at the first slot alone
        // would miss it.
        const Perk existing{Valued("meleeskill", 1.0f), c.immunity};
        Game::ApplyImmunities(fresh.instance, existing.instance);
        EXPECT_EQ(fresh.instance.Mask(), c.left);
    }
    // An immunity of a slot that is no longer active strips nothing.
    Perk fresh{Valued("stun", 0.0f)};
    Perk existing{Blocking("stun")};
    // The description still names the immunity, but its slot is no longer in the active mask, so
    // the stun in the top bit survives.
    existing.instance.ClearEffect(0);
    Game::ApplyImmunities(fresh.instance, existing.instance);
    EXPECT_EQ(fresh.instance.Mask(), 0x80000000u);
}

}  // namespace
