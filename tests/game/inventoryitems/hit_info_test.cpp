// Hit records: their application to the target (nothing for a dead one or
// one in a building, the knockback first, the other kinds by their
// appliers) and their stored form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"
#include "game/inventoryitems/inventoryitems_hit_info.h"
#include "game/units/units_knockback.h"
#include "game/units/units_unit.h"
#include "support/sdl_text.h"
#include "tests/support/console_capture.h"

namespace {

using Game::HitEffect;
using Game::HitInfo;

int applied = 0;

bool CountingApplier(const HitInfo&, const HitEffect& effect, xEntity::eEntity*, Game::SummonList&)
{
    applied += effect.count;
    return true;
}

HitEffect Entry(int32_t kind, float value, int32_t count = 0)
{
    HitEffect effect;
    effect.tag = eTag("blow");
    effect.value = value;
    effect.count = count;
    effect.kind = kind;
    return effect;
}

TEST(HitInfoTest, AHitReachesOnlyALivingTargetOutsideAndTheKnockbackComesFirst)
{
    ReportRecorder reports;
    ExtenderScene scene;
    // The application's appliers first, so that none replaces the counter.
    Game::UnitActions::ActionLogicEffectsApplier::Init();
    const Game::HitApplier previous = Game::SetHitApplier(7, &CountingApplier);
    enum Target { kPlain, kDead, kInBuilding, kThrown };
    const struct {
        const char* name;
        Target target;
        bool took;
        float health;
        int applied;
        const char* console;
    } cases[] = {
        {"a plain target", kPlain, true, 75.0f, 3, nullptr},
        {"a dead target", kDead, false, 100.0f, 0, nullptr},
        {"a unit in a building", kInBuilding, false, 100.0f, 0, " in building"},
        {"a unit thrown back", kThrown, true, 100.0f, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        applied = 0;
        xEntity::eEntity* target = c.target == kThrown
                                       ? scene.Entity({"unit", "health", "simulator", "knockback"})
                                       : scene.Entity({"unit", "health", "ideath.unitdeath"});
        target->RawId(xEntity::xRaw::eId("Footman"));
        Game::Health::Get(target)->SetValue({100.0f, 0.0f, 100.0f}, true);
        if (c.target == kDead)
            Game::NC_Die().Send(target);
        if (c.target == kInBuilding)
            Game::Extender<Game::Unit>(target)->inBuilding = true;
        HitInfo hit;
        hit.target = target;
        hit.effects.TryPushBack(Entry(HitEffect::kDamage, 25.0f));
        hit.effects.TryPushBack(Entry(7, 0.0f, 3));
        hit.effects.TryPushBack(Entry(8, 0.0f, 5));
        if (c.target == kThrown)
            hit.effects.TryPushBack(Entry(HitEffect::kKnockback, 40.0f));
        xTest::eConsoleCapture console;
        EXPECT_EQ(Game::ApplyHits({hit}), c.took);
        EXPECT_EQ(Game::Health::Get(target)->Current(), c.health);
        EXPECT_EQ(applied, c.applied);
        EXPECT_EQ(console.Lines(),
                  c.console ? strings{"Unit Footman in building"} : strings{});
        if (c.target == kThrown) {
            // The knockback keeps the rest for its landing.
            EXPECT_TRUE(Game::Knockback::IsActive(target));
            EXPECT_EQ(Game::Extender<Game::Knockback>(target)->damage.effects.size(), 3u);
        }
    }
    Game::SetHitApplier(7, previous);
}

TEST(HitInfoTest, TheStoredRecordComesBackWithAtMostEightEntries)
{
    ExtenderScene scene;
    xEntity::eEntity* archer = scene.Entity({});
    HitInfo hit;
    hit.archer = archer;
    hit.attackerExperience = 1.5f;
    hit.targetDamage = 12.0f;
    hit.targetDamageWithoutDefence = 14.0f;
    for (int i = 0; i < 8; ++i)
        hit.effects.TryPushBack(Entry(i, float(i), i * 2));
    const std::string stored = xTest::Written([&](auto& w) { hit.Store(w); }, 1024);
    ReportRecorder reports;
    HitInfo loaded;
    {
        const std::string ninth = stored.substr(0, stored.rfind('}')) + " {effect {type 1} {add \"more\"}}}";
        xTest::eTextReader in(ninth);
        loaded.Load(in.reader);
    }
    EXPECT_EQ(loaded.archer.Get(), archer);
    EXPECT_EQ(loaded.target.Get(), nullptr);
    EXPECT_EQ(loaded.attackerExperience, 1.5f);
    EXPECT_EQ(loaded.targetDamage, 12.0f);
    EXPECT_EQ(loaded.targetDamageWithoutDefence, 14.0f);
    ASSERT_EQ(loaded.effects.size(), 8u);
    EXPECT_EQ(loaded.effects[7].kind, 7);
    EXPECT_EQ(loaded.effects[7].count, 14);
    EXPECT_EQ(loaded.effects[7].tag, eTag("blow"));
    EXPECT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines.at(0).find("StackArray<8>: overflow 9"), std::string::npos);
    EXPECT_EQ(stored.find("flags"), std::string::npos);
}

TEST(HitInfoTest, AStoredEffectReadsItsKeysInAnyOrderAndSkipsOthers)
{
    HitInfo loaded;
    xTest::eTextReader in(
        "{logic_effects {effect {cap 4} {other 1} {add \"imp\"} {type 2} {damage 0.5}} {effect {add \"\"}} {odd 3}}");
    loaded.Load(in.reader);
    ASSERT_EQ(loaded.effects.size(), 2u);
    EXPECT_EQ(loaded.effects[0].kind, 2);
    EXPECT_EQ(loaded.effects[0].count, 4);
    EXPECT_EQ(loaded.effects[0].value, 0.5f);
    EXPECT_EQ(loaded.effects[0].tag, eTag("imp"));
    EXPECT_EQ(loaded.effects[1].tag, eTag());
    EXPECT_EQ(loaded.effects[1].value, 0.0f);
}

}  // namespace
