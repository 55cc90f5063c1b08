// The unit actions' effect appliers: the self heal by a share of the blow
// before the target's defence, which earns no experience; the appliers
// that do nothing without their participants; and the knockback's throw.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"
#include "game/inventoryitems/inventoryitems_action_static_data.h"
#include "game/inventoryitems/inventoryitems_hit_info.h"
#include "game/units/units_knockback.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"

namespace {

using Game::HitInfo;
using Game::UnitActions::ActionLogicEffect;
using Game::UnitActions::LogicEffectKind;

// The tag is "haste" whatever the kind, so a perk kind has a perk to name, and the integer stays 0
// and the flag false. A kind that works by a number gets it through the value; the knockback is
// built with the default 0.
ActionLogicEffect Effect(LogicEffectKind kind, float value = 0.0f)
{
    return ActionLogicEffect{eTag("haste"), value, 0, false, kind};
}

// The summon list starts empty for this one hit and is dropped afterwards, so no count carries
// over between calls and a test judges the hit by the result and by the state of the units.
bool Apply(const HitInfo& hit)
{
    Game::SummonList summons;
    return Game::UnitActions::ActionLogicEffectsApplier::ApplyHit(hit, summons);
}

// Two units on a scene of their own. The knight starts at 50 so that a heal has room to show, and
// the orc at 100 so that a loss would show. Members are built in the order declared, so the
// recorder exists before the scene and outlives it, and both are ready when the constructor body
// makes the units.
struct Fighters {
    Fighters()
    {
        Game::UnitActions::ActionLogicEffectsApplier::Init();
        knight = Fighter(50.0f);
        orc = Fighter(100.0f);
    }
    xEntity::eEntity* Fighter(float health)
    {
        xEntity::eEntity* unit = scene.Entity({"unit", "health", "level", "ideath.unitdeath"});
        Game::Health::Get(unit)->SetValue({health, 0.0f, 100.0f}, true);
        Game::Extender<Game::Level>(unit)->SetMaxLevel(30);
        return unit;
    }
    static float Health(xEntity::eEntity* unit) { return Game::Health::Get(unit)->Current(); }

    ReportRecorder reports;
    ExtenderScene scene;
    xEntity::eEntity* knight;
    xEntity::eEntity* orc;
};

// The heal is the size of the share times the damage without defence: 0.5 * 40 = 20, which takes
// the knight from 50 to 70. Were it reckoned from the damage after defence, the stopped blow would
// leave him at 50 and the halved one at 60. The sign of the share is dropped, so -0.5 gives the
// same 70.
TEST(ActionEffectsApplierTest, TheSelfHealTakesItsShareOfTheBlowBeforeDefenceAndEarnsNoExperience)
{
    const struct {
        const char* name;
        float value;
        float damage;
    } cases[] = {
        {"a blow through no defence", 0.5f, 40.0f},
        {"a blow the defence stopped", 0.5f, 0.0f},
        {"a blow halved by the defence", 0.5f, 20.0f},
        {"a negative share heals all the same", -0.5f, 40.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New fighters for each row: a knight kept from the row before would start at 70 and end
        // at 90.
        Fighters fight;
        const float experience = Game::Extender<Game::Level>(fight.knight)->Experience();
        HitInfo hit;
        hit.archer = fight.knight;
        hit.target = fight.orc;
        // Not zero, so that experience credited for the heal would show against the value read
        // before the hit.
        hit.attackerExperience = 7.0f;
        hit.targetDamage = c.damage;
        hit.targetDamageWithoutDefence = 40.0f;
        hit.effects.TryPushBack(Effect(LogicEffectKind::HealSelf, c.value));
        EXPECT_TRUE(Apply(hit));
        EXPECT_FLOAT_EQ(Fighters::Health(fight.knight), 70.0f);
        // The hit carries a heal and no Damage effect, so the damage numbers in it cost the orc
        // nothing.
        EXPECT_FLOAT_EQ(Fighters::Health(fight.orc), 100.0f);
        EXPECT_FLOAT_EQ(Game::Extender<Game::Level>(fight.knight)->Experience(), experience);
    }
}

// The target is there in every row; the flag decides whether the knight stands as attacker. An
// applier that finds nothing to work on must return false and leave both healths alone.
TEST(ActionEffectsApplierTest, AppliersWithoutTheirParticipantsDoNothing)
{
    const struct {
        const char* name;
        LogicEffectKind kind;
        bool attacker;
    } cases[] = {
        {"a self heal without an attacker", LogicEffectKind::HealSelf, false},
        {"a theft without an attacker", LogicEffectKind::Theft, false},
        {"a theft of a target carrying nothing", LogicEffectKind::Theft, true},
        {"a perk for a target without an RPG module", LogicEffectKind::AddPerk, true},
        {"a perk off a target without an RPG module", LogicEffectKind::RemovePerk, true},
        {"a perk for an attacker without an RPG module", LogicEffectKind::AddPerkSelf, true},
        {"a perk for no attacker", LogicEffectKind::AddPerkSelf, false},
        {"a taunt without an attacker", LogicEffectKind::Taunt, false},
        {"a taunt of a target that takes no orders", LogicEffectKind::Taunt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fighters fight;
        HitInfo hit;
        if (c.attacker)
            hit.archer = fight.knight;
        hit.target = fight.orc;
        // Numbers that would matter if the effect went through: half of 40 would lift the knight
        // from 50 to 70.
        hit.targetDamageWithoutDefence = 40.0f;
        hit.effects.TryPushBack(Effect(c.kind, 0.5f));
        EXPECT_FALSE(Apply(hit));
        EXPECT_FLOAT_EQ(Fighters::Health(fight.knight), 50.0f);
        EXPECT_FLOAT_EQ(Fighters::Health(fight.orc), 100.0f);
    }
}

// The direction is the level line from attacker to target at length one, plus one upwards, scaled
// back to length one. From (-3, -4) the line is (3, 4), of length 5, giving (0.6, 0.8, 1) over the
// root of 2; the attacker's height of 5 plays no part. With no level distance or no attacker, the
// throw goes straight up.
TEST(ActionKnockbackTest, TheThrowGoesAwayFromTheAttackerAndAsMuchUpWithAStrengthOfTheGamesGenerator)
{
    const struct {
        const char* name;
        Vec3 attacker;
        bool withAttacker;
        Vec3 direction;
    } cases[] = {
        {"three along x and four along y", Vec3(-3.0f, -4.0f, 5.0f), true, Vec3(0.6f, 0.8f, 1.0f) / std::sqrt(2.0f)},
        {"an attacker on the same spot", Vec3(0.0f, 0.0f, 9.0f), true, Vec3(0.0f, 0.0f, 1.0f)},
        {"no attacker", Vec3(0.0f, 0.0f, 0.0f), false, Vec3(0.0f, 0.0f, 1.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportRecorder reports;
        ExtenderScene scene;
        xEntity::eEntity* unit = scene.Entity({"unit", "health", "level", "ideath.unitdeath", "simulator", "knockback"});
        ExtenderScene::Bones(unit, {"root"});
        Game::Health::Get(unit)->SetValue({100.0f, 0.0f, 100.0f}, true);
        xEntity::eEntity* attacker = scene.Entity({});
        attacker->SetPlacement(&c.attacker, nullptr);
        HitInfo hit;
        if (c.withAttacker)
            hit.archer = attacker;
        hit.target = unit;
        hit.effects.TryPushBack(Effect(LogicEffectKind::Knockback));
        xRnd::eRandomizer generator;
        generator.state = 12345u;
        // The copy starts from the same state, so its draw foretells the applier's without using
        // up the generator's own. A draw of 0 gives a strength of 300, one of 8388608 gives 300 +
        // 500 * 0.5 = 550.
        xRnd::eRandomizer expected = generator;
        const float strength = 300.0f + 500.0f * float(expected.Next()) / 16777216.0f;
        // Installed after the scene and units are made, so the count of 1 below belongs to the hit
        // alone.
        const xRnd::eInstalled scope(generator);
        ASSERT_TRUE(Apply(hit));
        EXPECT_EQ(generator.count, 1u);
        // The knockback extender holds the force of the throw in lastPos, which is where the test
        // reads it.
        const Vec3 force = Game::Extender<Game::Knockback>(unit)->lastPos;
        EXPECT_NEAR(force.x, c.direction.x * strength, 1e-3f);
        EXPECT_NEAR(force.y, c.direction.y * strength, 1e-3f);
        EXPECT_NEAR(force.z, c.direction.z * strength, 1e-3f);
    }
}

}  // namespace
