// Hits: what one is worth (damage through resistance, experience by the
// levels), what applying it changes and when it changes nothing; theft and
// the purses it reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "../support/notice_probe.h"
#include "game/buildings/buildings_building.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/inventoryitems/inventoryitems_hit_info.h"
#include "game/magic/magic_rpg_module.h"
#include "game/sound/sound_ask_manager.h"
#include "game/sound/sound_hit_sound.h"
#include "game/units/units_unit.h"
#include "game/world/internal/world_hit_attacker.h"
#include "game/world/world_hits.h"
#include "game/world/world_theft.h"

namespace {

// Two fighters with their levels and RPG modules: the knight's melee skill
// 10 at attack rate 2, the orc's health 100 of 100.
struct Duel {
    // Both fighters start at level 3, so a test that changes no level gets the experience of
    // equals, 1. The probe listens to the orc alone, which is the target in these tests.
    Duel()
    {
        knight = Fighter(3);
        orc = Fighter(3);
        probe = NoticeProbe::On(orc);
        Rpg(knight).cash.SetDps(Game::kMeleeDamage, 10.0f, nullptr, false);
        Rpg(knight).cash.SetFrequencyFactor(2.0f, nullptr, false);
    }
    xEntity::eEntity* Fighter(int level)
    {
        xEntity::eEntity* unit = scene.Entity({"unit", "health", "level", "test_rpg", "ideath.unitdeath"});
        Game::Health::Get(unit)->SetValue({100.0f, 0.0f, 100.0f}, true);
        SetLevel(unit, level);
        return unit;
    }
    static void SetLevel(xEntity::eEntity* unit, int level)
    {
        Game::Level* extender = Game::Extender<Game::Level>(unit);
        // The ceiling goes up to 30 before the level is set, so that the levels used here, up to
        // 8, lie under it.
        extender->SetMaxLevel(30);
        extender->SetLevel(level);
    }
    static Game::RPGModule& Rpg(xEntity::eEntity* unit) { return *Game::RPGModule::Get(unit); }
    static float Health(xEntity::eEntity* unit) { return Game::Health::Get(unit)->Current(); }

    // The fighters have no nationality: their level rewards say so.
    ReportRecorder reports;
    // Declared after the recorder, the scene is destroyed before it, so reports made while the
    // fighters go are still caught.
    ExtenderScene scene;
    xEntity::eEntity* knight;
    xEntity::eEntity* orc;
    NoticeProbe* probe;
};

TEST(HitsTest, DamageGoesThroughResistanceAndExperienceGrowsWithTheTargetsLevel)
{
    // Resistance 50 lets 45 percent through: 15 x 0.45 = 6.75. From 500 on the damage is held at 0
    // and does not turn into healing. Experience stays 1 against an equal or a weaker target and
    // rises to 1.5 against one five levels higher.
    const struct {
        const char* name;
        float resistance;
        int orcLevel;
        float damage;
        float experience;
    } cases[] = {
        // Raw damage 10 x 2 x 1.5 / 2 = 15.
        {"no resistance, equal levels", 0.0f, 3, 15.0f, 1.0f},
        {"resistance 50", 50.0f, 3, 15.0f * 0.45f, 1.0f},
        {"resistance 500 stops it", 500.0f, 3, 0.0f, 1.0f},
        {"resistance past 500 never heals", 900.0f, 3, 0.0f, 1.0f},
        // The module's defence never falls below 0.
        {"resistance -50 counts as none", -50.0f, 3, 15.0f, 1.0f},
        {"resistance far below counts as none", -1000.0f, 3, 15.0f, 1.0f},
        {"a target five levels below", 0.0f, 1, 15.0f, 1.0f},
        {"a target five levels above", 0.0f, 8, 15.0f, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Duel duel;
        Duel::Rpg(duel.orc).cash.SetDefence(Game::kMeleeDamage, c.resistance, nullptr, false);
        // SetLevel leaves level 1 as it is.
        if (c.orcLevel != 3)
            Game::Level::SetLevelOf(Game::Extender<Game::Level>(duel.orc), c.orcLevel);
        // An orc five levels below a knight of level 3 would need level -2, so the knight goes up
        // to 6 instead and the gap is 6 - 1 = 5.
        if (c.orcLevel == 1) {
            Duel::SetLevel(duel.knight, 6);
        }
        Game::HitInfo hit;
        Game::ComputeHit(duel.knight, duel.orc, 2.0f, Game::kMeleeDamage, 1.5f, hit);
        // The raw figure is 15 in every case: the target's defence changes targetDamage and leaves
        // targetDamageWithoutDefence alone.
        EXPECT_FLOAT_EQ(hit.targetDamageWithoutDefence, 15.0f);
        EXPECT_NEAR(hit.targetDamage, c.damage, 1e-3f);
        EXPECT_GE(hit.targetDamage, 0.0f);
        EXPECT_FLOAT_EQ(hit.attackerExperience, c.experience);
        EXPECT_EQ(hit.archer.Get(), duel.knight);
        EXPECT_EQ(hit.target.Get(), duel.orc);
    }
}

TEST(HitsTest, AHitIsNotComputedWithoutBothModulesLevelsOrAnInterval)
{
    Duel duel;
    // A second recorder, made after the duel is set up, starts with no lines, so the counts below
    // cover just the ComputeHit calls.
    ReportRecorder reports;
    xEntity::eEntity* bare = duel.scene.Entity({"rpgmodule"});
    Game::HitInfo hit;
    // An interval near 0, the damage kind 3 and a null target are each refused without a report. A
    // target that has an RPG module but no level is refused with one.
    Game::ComputeHit(duel.knight, duel.orc, 0.000001f, Game::kMeleeDamage, 1.0f, hit);
    Game::ComputeHit(duel.knight, duel.orc, 1.0f, 3, 1.0f, hit);
    Game::ComputeHit(duel.knight, nullptr, 1.0f, Game::kMeleeDamage, 1.0f, hit);
    EXPECT_TRUE(reports.lines.empty());
    Game::ComputeHit(duel.knight, bare, 1.0f, Game::kMeleeDamage, 1.0f, hit);
    // The same record went through all four calls, so a null target and a raw damage of 0 show
    // that none of them wrote a result into it.
    EXPECT_EQ(hit.target.Get(), nullptr);
    EXPECT_EQ(hit.targetDamageWithoutDefence, 0.0f);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Cannot find 'Level' extender. Check '.def' file for errors"), std::string::npos);
}

// One blow on many targets reads its attacker once: each record is the one
// ComputeHit gives for the pair, reports included.
TEST(HitsTest, AnAttackerReadOnceComputesEachTargetAsASingleHitDoes)
{
    Duel duel;
    xEntity::eEntity* tough = duel.Fighter(8);
    Duel::Rpg(tough).cash.SetDefence(Game::kMeleeDamage, 50.0f, nullptr, false);
    xEntity::eEntity* bare = duel.scene.Entity({"rpgmodule"});
    // The target without a level stands in the middle and the orc comes again after it, so a
    // failure or an earlier target that left something behind in the shared attacker would change
    // the last record.
    const std::vector<xEntity::eEntity*> targets = {duel.orc, tough, bare, duel.orc};
    struct Record {
        xEntity::eEntity* archer;
        xEntity::eEntity* target;
        float damage, raw, experience;
        int32_t kind;
    };
    const auto record = [](const Game::HitInfo& hit) {
        return Record{hit.archer.Get(), hit.target.Get(), hit.targetDamage, hit.targetDamageWithoutDefence,
                      hit.attackerExperience, hit.damageKind};
    };
    std::vector<std::string> lastReports;
    // Runs the same targets both ways, once through ComputeHit and once through a single
    // HitAttacker, and compares records and reports. It returns the single hits and leaves the
    // reports of the latest run in lastReports for the checks that follow a call.
    const auto each = [&](xEntity::eEntity* attacker, float interval, int32_t kind) {
        std::vector<Record> single, once;
        std::vector<std::string> singleReports, onceReports;
        {
            ReportRecorder reports;
            for (xEntity::eEntity* target : targets) {
                Game::HitInfo hit;
                // The kind is preset to -1, so the comparison also shows whether a refused hit had
                // its kind written by one way and not by the other.
                hit.damageKind = -1;
                Game::ComputeHit(attacker, target, interval, kind, 1.5f, hit);
                single.push_back(record(hit));
            }
            singleReports = reports.lines;
        }
        {
            ReportRecorder reports;
            // The attacker is read inside the recorder's block, so a report made at construction
            // would count too. Such an extra line would break the equality with the single hits.
            const Game::HitAttacker read(attacker, kind, 1.5f, interval);
            for (xEntity::eEntity* target : targets) {
                Game::HitInfo hit;
                hit.damageKind = -1;
                read.Compute(target, hit);
                once.push_back(record(hit));
            }
            onceReports = reports.lines;
        }
        // EXPECT is used because an ASSERT macro returns without a value and cannot stand in a
        // lambda that returns records. The test therefore goes on after a mismatch, and the loop
        // checks both sizes.
        EXPECT_EQ(once.size(), single.size());
        for (size_t i = 0; i < once.size() && i < single.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(once[i].archer, single[i].archer);
            EXPECT_EQ(once[i].target, single[i].target);
            // The floats are compared exactly: both ways have to give the same bits of arithmetic,
            // not merely close results.
            EXPECT_EQ(once[i].damage, single[i].damage);
            EXPECT_EQ(once[i].raw, single[i].raw);
            EXPECT_EQ(once[i].experience, single[i].experience);
            EXPECT_EQ(once[i].kind, single[i].kind);
        }
        EXPECT_EQ(onceReports, singleReports);
        lastReports = onceReports;
        return single;
    };
    // The tough target has level 8 and resistance 50, so it takes 15 x 0.45 = 6.75 and is worth
    // 1.5 experience. The bare one yields an empty record and the only report.
    const std::vector<Record> hits = each(duel.knight, 2.0f, Game::kMeleeDamage);
    EXPECT_EQ(hits[0].damage, 15.0f);
    EXPECT_NEAR(hits[1].damage, 15.0f * 0.45f, 1e-3f);
    EXPECT_FLOAT_EQ(hits[1].experience, 1.5f);
    EXPECT_EQ(hits[2].target, nullptr);
    EXPECT_EQ(hits[3].damage, 15.0f);
    EXPECT_EQ(lastReports.size(), 1u);
    // An attacker without a level is reported at every target, before the
    // target's own missing level.
    xEntity::eEntity* novice = duel.scene.Entity({"unit", "test_rpg"});
    Duel::Rpg(novice).cash.SetDps(Game::kMeleeDamage, 4.0f, nullptr, false);
    for (const Record& hit : each(novice, 2.0f, Game::kMeleeDamage))
        EXPECT_EQ(hit.target, nullptr);
    // Four targets give four reports about the attacker, and the bare target adds one for its own
    // level: 4 + 1 = 5.
    EXPECT_EQ(lastReports.size(), 5u);
    // The refusals carry no figures of their own here; the comparison inside the lambda is the
    // check, and it covers a null attacker as well.
    each(duel.knight, 0.000001f, Game::kMeleeDamage);
    each(duel.knight, 1.0f, 3);
    each(nullptr, 1.0f, Game::kMeleeDamage);
}

TEST(HitsTest, AppliedHitsHurtOnlyALivingTargetOutsideAndPayTheAttacker)
{
    enum Target { kLiving, kLethal, kDead, kInBuilding, kTiny };
    // With a maximum health of 100 the percentage told equals the damage. A blow of 150 leaves 0
    // health and tells exhaustion with the full 150, not with the 100 that were there to lose.
    const struct {
        const char* name;
        Target target;
        bool took;
        float health;
        std::vector<float> damages;
        std::vector<float> exhausted;
    } cases[] = {
        {"a living target", kLiving, true, 85.0f, {15.0f}, {}},
        {"a blow that kills", kLethal, true, 0.0f, {}, {150.0f}},
        {"a dead target", kDead, false, 100.0f, {}, {}},
        {"a unit resting in a building", kInBuilding, false, 100.0f, {}, {}},
        {"a damage of 0.000001", kTiny, false, 100.0f, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Duel duel;
        if (c.target == kDead)
            Game::NC_Die().Send(duel.orc);
        if (c.target == kInBuilding)
            Game::Extender<Game::Unit>(duel.orc)->inBuilding = true;
        Game::HitInfo hit;
        // The hit is computed for the dead and the sheltered orc too; it is ApplyHitToTarget that
        // turns them down. The lethal and the tiny damage are written over the computed 15
        // afterwards.
        Game::ComputeHit(duel.knight, duel.orc, 2.0f, Game::kMeleeDamage, 1.5f, hit);
        if (c.target == kLethal)
            hit.targetDamage = 150.0f;
        if (c.target == kTiny)
            hit.targetDamage = 0.000001f;
        const float experience = Game::Extender<Game::Level>(duel.knight)->Experience();
        // The count of sounds is shared by the whole program, so the test compares the difference
        // across the call and not the total.
        const uint64_t sounds = Game::Sound::HitSoundsPlayed();
        EXPECT_EQ(Game::ApplyHitToTarget(hit), c.took);
        EXPECT_EQ(Duel::Health(duel.orc), c.health);
        EXPECT_EQ(duel.probe->damages, c.damages);
        EXPECT_EQ(duel.probe->exhausted, c.exhausted);
        EXPECT_EQ(Game::Extender<Game::Level>(duel.knight)->Experience() - experience, c.took ? 1.0f : 0.0f);
        EXPECT_EQ(Game::Sound::HitSoundsPlayed() - sounds, c.took ? 1u : 0u);
    }
}

// The blow is told relative to the target's maximum health, in percent.
TEST(HitsTest, TheBlowIsToldAsAShareOfTheMaximumHealth)
{
    Duel duel;
    Game::Health::Get(duel.orc)->SetValue({200.0f, 0.0f, 200.0f}, true);
    Game::HitInfo hit;
    Game::ComputeHit(duel.knight, duel.orc, 2.0f, Game::kMeleeDamage, 1.5f, hit);
    EXPECT_TRUE(Game::ApplyHitToTarget(hit));
    EXPECT_EQ(Duel::Health(duel.orc), 185.0f);
    // A damage of 15 against a maximum of 200 is told as 15 / 200 = 7.5 percent, while the health
    // itself falls by the full 15.
    EXPECT_EQ(duel.probe->damages, std::vector<float>{7.5f});
    hit.targetDamage = 400.0f;
    EXPECT_TRUE(Game::ApplyHitToTarget(hit));
    // The share is not capped at 100: 400 against 200 is told as 200 percent, even though just 185
    // health was left.
    EXPECT_EQ(duel.probe->exhausted, std::vector<float>{200.0f});
}

TEST(HitsTest, TheftEmptiesTheVictimsPursesIntoTheThiefs)
{
    ExtenderScene scene;
    xEntity::eEntity* rogue = scene.Entity({"unit"});
    // The rogue gets an empty personal card first, so that the loot has a purse to land in and its
    // total can be read.
    Game::Extender<Game::Unit>(rogue)->SetPersonalCashCard({Game::Utils::CashCard::kPersonal, 0.0f});
    xEntity::eEntity* merchant = scene.Entity({"unit"});
    xEntity::eEntity* stone = scene.Entity({});
    Game::Unit* victim = Game::Extender<Game::Unit>(merchant);
    // The list of asks is shared between tests, so it is cleared before the counting and again at
    // the end.
    Game::Sound::AskManager::Clear();

    // A victim with empty purses and an entity without any extender both count as carrying
    // nothing. The theft then fails and no reply is asked for.
    EXPECT_FALSE(Game::CarriedGold(merchant));
    EXPECT_FALSE(Game::Theft(rogue, merchant));
    EXPECT_FALSE(Game::CarriedGold(stone));
    EXPECT_FALSE(Game::Theft(rogue, stone));
    EXPECT_TRUE(Game::Sound::AskManager::Asked().empty());

    victim->personalCard.keeper.Set(0, 7.0f);
    EXPECT_TRUE(Game::CarriedGold(merchant));
    victim->taxCard.keeper.Set(0, 5.0f);
    EXPECT_TRUE(Game::Theft(rogue, merchant));
    EXPECT_FALSE(Game::CarriedGold(merchant));
    EXPECT_EQ(victim->taxCard.keeper.Get(0) + victim->personalCard.keeper.Get(0), 0.0f);
    // Both purses are taken in one theft: 7 personal + 5 tax = 12, with a single "theft" reply
    // from the thief.
    EXPECT_EQ(Game::Extender<Game::Unit>(rogue)->personalCard.keeper.Get(0), 12.0f);
    ASSERT_EQ(Game::Sound::AskManager::Asked().size(), 1u);
    EXPECT_EQ(Game::Sound::AskManager::Asked()[0].entity, rogue);
    EXPECT_EQ(Game::Sound::AskManager::Asked()[0].reply, eTag("theft"));
    Game::Sound::AskManager::Clear();
}

TEST(HitsTest, ABuildingsPurseIsItsCashMachine)
{
    ExtenderScene scene;
    xEntity::eEntity* rogue = scene.Entity({"unit"});
    xEntity::eEntity* tavern = scene.Entity({"test_building"});
    Game::Building* building = Game::Extender<Game::Building>(tavern);
    // A building without a cash machine carries no gold; the check has to cope with the missing
    // machine before one is set.
    EXPECT_FALSE(Game::CarriedGold(tavern));
    building->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
    // The gold lies in the tax account of the machine, which is enough for the building to count
    // as carrying some.
    building->cashMachine->GetAccount(Game::Utils::CashCard::kTax)->Set(0, 30.0f);
    EXPECT_TRUE(Game::CarriedGold(tavern));
    EXPECT_TRUE(Game::Theft(rogue, tavern));
    EXPECT_FALSE(Game::CarriedGold(tavern));
    Game::Sound::AskManager::Clear();
}

}  // namespace
