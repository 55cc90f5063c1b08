// Hit records: their application to the target (nothing for a dead one or
// one in a building, the knockback first, the other kinds by their
// appliers) and their stored form.
#include <gtest/gtest.h>

#include <cstdio>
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

using Game::HitInfo;
using Game::UnitActions::ActionLogicEffect;
using Game::UnitActions::ActionLogicEffectsApplier;
using Game::UnitActions::LogicEffectKind;

// Fills hit records by hand, sends them through the appliers and reads the target's health, and
// then takes records through their text form and back. Entry makes the effects for both: the name
// is fixed, while kind, value and count are chosen by the caller. The tests that apply records
// call ActionLogicEffectsApplier::Init first. The ReportRecorder catches the reports made during
// its life, so where it is declared decides which ones a test counts.
ActionLogicEffect Entry(LogicEffectKind kind, float value = 0.0f, int32_t count = 0)
{
    return ActionLogicEffect{eTag("blow"), value, count, false, kind};
}

// Lower-case hexadecimal without prefix or leading zeros, so 255 gives "ff". The buffer has room
// for seven digits and the end mark.
std::string HexId(const xEntity::eEntity* entity)
{
    char text[8];
    std::snprintf(text, sizeof text, "%x", unsigned(entity->Id()));
    return text;
}

TEST(HitInfoTest, AHitReachesOnlyALivingTargetOutsideAndTheKnockbackComesFirst)
{
    ReportRecorder reports;
    ExtenderScene scene;
    ActionLogicEffectsApplier::Init();
    enum Target { kPlain, kDead, kInBuilding, kThrown, kBuilding };
    const struct {
        const char* name;
        Target target;
        bool took;
        float health;
        const char* console;
    } cases[] = {
        {"a plain target", kPlain, true, 75.0f, nullptr},
        {"a dead target", kDead, false, 100.0f, nullptr},
        {"a unit in a building", kInBuilding, false, 100.0f, " in building"},
        {"a unit thrown back", kThrown, true, 100.0f, nullptr},
        // No knockback to throw it: the damage at once.
        {"a building", kBuilding, true, 75.0f, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The thrown unit is the one target with a knockback extender; the building gets the same
        // knockback effect but has nothing to be thrown by.
        xEntity::eEntity* target = c.target == kThrown     ? scene.Entity({"unit", "health", "simulator", "knockback"})
                                   : c.target == kBuilding ? scene.Entity({"building", "health", "ideath.buildingdeath"})
                                                           : scene.Entity({"unit", "health", "ideath.unitdeath"});
        target->RawId(xEntity::xRaw::eId("Footman"));
        Game::Health::Get(target)->SetValue({100.0f, 0.0f, 100.0f}, true);
        // The health stays at 100 after the death, so an unchanged value below means that the hit
        // was refused.
        if (c.target == kDead)
            Game::NC_Die().Send(target);
        if (c.target == kInBuilding)
            Game::Extender<Game::Unit>(target)->inBuilding = true;
        Game::HitRecords hits;
        // An empty record is pushed first and then filled in place.
        hits.TryPushBack(HitInfo());
        hits[0].target = target;
        hits[0].targetDamage = 25.0f;
        // Kinds outside 1 to 9 do nothing.
        hits[0].effects.TryPushBack(Entry(LogicEffectKind::None));
        hits[0].effects.TryPushBack(Entry(LogicEffectKind::Damage));
        hits[0].effects.TryPushBack(Entry(LogicEffectKind(12)));
        // The knockback goes in last, as the fourth effect, yet it has to act before the damage.
        // If the order of the list decided, the thrown unit would be at 75 and not still at 100.
        if (c.target == kThrown || c.target == kBuilding)
            hits[0].effects.TryPushBack(Entry(LogicEffectKind::Knockback));
        xTest::eConsoleCapture console;
        Game::SummonList summons;
        // The result is true for the thrown unit as well: the hit counts as taken although its
        // damage is yet to come.
        EXPECT_EQ(ActionLogicEffectsApplier::ApplyHits(hits, summons), c.took);
        EXPECT_EQ(Game::Health::Get(target)->Current(), c.health);
        // Only the unit in a building writes a line, and it carries the raw id given above.
        EXPECT_EQ(console.Lines(), c.console ? strings{"Unit Footman in building"} : strings{});
        if (c.target == kThrown) {
            // The knockback keeps the rest for its landing.
            EXPECT_TRUE(Game::Knockback::IsActive(target));
            // Of the four effects the knockback itself is taken out, which leaves 4 - 1 = 3. Were
            // it kept, the landing would throw the unit again.
            EXPECT_EQ(Game::Extender<Game::Knockback>(target)->damage.effects.size(), 3u);
            EXPECT_EQ(Game::Extender<Game::Knockback>(target)->damage.Find(LogicEffectKind::Knockback), nullptr);
        }
    }
}

TEST(HitInfoTest, OnlyTheDamageEffectTakesTheRecordsDamage)
{
    ReportRecorder reports;
    ExtenderScene scene;
    ActionLogicEffectsApplier::Init();
    xEntity::eEntity* target = scene.Entity({"unit", "health", "ideath.unitdeath"});
    Game::Health::Get(target)->SetValue({100.0f, 0.0f, 100.0f}, true);
    HitInfo hit;
    hit.target = target;
    // The record carries 30 damage but no Damage effect yet, so applying it must leave the health
    // at 100 and return false.
    hit.targetDamage = 30.0f;
    // A perk effect on a target without an RPG module: nothing.
    hit.effects.TryPushBack(Entry(LogicEffectKind::AddPerk));
    Game::SummonList summons;
    EXPECT_FALSE(ActionLogicEffectsApplier::ApplyHit(hit, summons));
    EXPECT_EQ(Game::Health::Get(target)->Current(), 100.0f);
    // A negative damage heals.
    Game::Health::Get(target)->SetValue({50.0f, 0.0f, 100.0f}, true);
    // The same record is used again, now with a perk effect and a damage effect: 50 - (-20) = 70,
    // below the maximum of 100. One effect that acts is enough for the result to be true.
    hit.targetDamage = -20.0f;
    hit.effects.TryPushBack(Entry(LogicEffectKind::Damage));
    EXPECT_TRUE(ActionLogicEffectsApplier::ApplyHit(hit, summons));
    EXPECT_EQ(Game::Health::Get(target)->Current(), 70.0f);
}

TEST(HitInfoTest, TheStoredRecordComesBackWithAtMostEightEntries)
{
    ExtenderScene scene;
    xEntity::eEntity* archer = scene.Entity({});
    // The target is left unset on purpose of the checks below: its key must be missing from the
    // text and come back as null.
    HitInfo hit;
    hit.archer = archer;
    hit.attackerExperience = 1.5f;
    hit.targetDamage = 12.0f;
    hit.targetDamageWithoutDefence = 14.0f;
    // Fills the record to its limit of eight. The last one, i = 7, has kind 8, value 7 and count
    // 14, which is what is looked for after loading.
    for (int i = 0; i < 8; ++i)
        hit.effects.TryPushBack(Entry(LogicEffectKind(i + 1), float(i), i * 2));
    const std::string stored = xTest::Written([&](auto& w) { hit.Store(w); }, 1024);
    // Made after the storing, so the single report expected below comes from the loading.
    ReportRecorder reports;
    HitInfo loaded;
    {
        // Opens the effect list again by cutting the text at its last closing brace, adds a ninth
        // effect and closes the list. This needs the effect list to be the last block of the
        // stored record.
        const std::string ninth = stored.substr(0, stored.rfind('}')) + " {effect {type 1} {add \"more\"}}}";
        xTest::eTextReader in(ninth);
        loaded.Load(in.reader);
    }
    EXPECT_EQ(loaded.archer.Get(), archer);
    EXPECT_EQ(loaded.target.Get(), nullptr);
    EXPECT_EQ(loaded.attackerExperience, 1.5f);
    EXPECT_EQ(loaded.targetDamage, 12.0f);
    EXPECT_EQ(loaded.targetDamageWithoutDefence, 14.0f);
    // The ninth entry is dropped and the first eight stay as they were; the assert also guards the
    // reads of index 7.
    ASSERT_EQ(loaded.effects.size(), 8u);
    EXPECT_EQ(loaded.effects[7].kind, LogicEffectKind::AddPerkSelf);
    EXPECT_EQ(loaded.effects[7].count, 14);
    EXPECT_EQ(loaded.effects[7].name, eTag("blow"));
    // Ids in hexadecimal, each only when set.
    EXPECT_NE(stored.find("archer " + HexId(archer)), std::string::npos);
    // The first "target" in the text is already the start of "target_damage", so no key for the
    // target itself comes before it.
    EXPECT_EQ(stored.find("target"), stored.find("target_damage"));
    // The overflow is reported once, with the size the array would have had: 8 + 1 = 9.
    EXPECT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines.at(0).find("StackArray<8>: overflow 9"), std::string::npos);
    EXPECT_EQ(stored.find("flags"), std::string::npos);
}

TEST(HitInfoTest, AStoredEffectReadsItsKeysInAnyOrderAndSkipsOthers)
{
    HitInfo loaded;
    // The first effect has its keys out of order with an unknown one between them, the second has
    // an empty name, and the others try the limit of the kinds: 9 is the last one known, 10 the
    // first beyond it. The stray key at the end of the list adds no entry, so five effects remain.
    xTest::eTextReader in("{logic_effects {effect {cap 4} {other 1} {add \"imp\"} {type 2} {damage 0.5}} "
                          "{effect {add \"\"}} {effect {type 12}} {effect {type 10}} {effect {type 9}} {odd 3}}");
    loaded.Load(in.reader);
    ASSERT_EQ(loaded.effects.size(), 5u);
    EXPECT_EQ(loaded.effects[0].kind, LogicEffectKind::Summon);
    EXPECT_EQ(loaded.effects[0].count, 4);
    EXPECT_EQ(loaded.effects[0].value, 0.5f);
    EXPECT_EQ(loaded.effects[0].name, eTag("imp"));
    EXPECT_EQ(loaded.effects[1].name, eTag());
    // A key that is not in the text leaves its field at 0.
    EXPECT_EQ(loaded.effects[1].value, 0.0f);
    // Kinds past the last read as none.
    EXPECT_EQ(loaded.effects[2].kind, LogicEffectKind::None);
    EXPECT_EQ(loaded.effects[3].kind, LogicEffectKind::None);
    EXPECT_EQ(loaded.effects[4].kind, LogicEffectKind::HealSelf);
}

}  // namespace
