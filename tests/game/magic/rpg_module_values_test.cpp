// The RPG module's totals over its type's row: a hero's level factors, the
// floors of damage and defence, the reaches the AI reads, and the row a
// module takes at load from the application's table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "../support/rpg_rows.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/gamestates/gamestates_application.h"
#include "game/magic/magic_rpg_module.h"
#include "game/magic/magic_rpg_params_table.h"
#include "game/units/units_entity_classes.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "support/sdl_text.h"

namespace {

using Game::RPGModule;

// Sets rows, cash and class bonuses by hand and checks the totals the module derives from them,
// then checks where the row comes from and what the stored text keeps. Additive totals sum row and
// cash, while movement and frequency multiply them. For a hero the health, mana and damage of the
// row are scaled by level before the cash is added. The later tests look the row up by the
// entity's raw id during Load and carry a module through Store and Load. The application's
// parameter table is shared, so the test that fills it empties it again.
TEST(RpgModuleValuesTest, AHeroGrowsTheRowsHealthManaAndDamageWithItsLevel)
{
    ExtenderScene scene;
    xEntity::eEntity* hero = scene.Entity({"test_rpg", "test_entity_classes", "level"});
    Game::Extender<Game::EntityClasses>(hero)->Add(eTag("hero"));
    RPGModule* rpg = RPGModule::Get(hero);
    Game::EffectorValues& row = Game::Test::OwnRow(rpg);
    row.stamina = 10.0f;
    row.maxhealth = 100.0f;
    row.intellect = 4.0f;
    row.maxmana = 20.0f;
    row.dps[Game::kMissileDamage] = 6.0f;
    row.agility = 2.0f;
    rpg->classRandomization.stamina = 2.0f;
    // Level 1 without items: (2 + 10 + 100) x 3 x 1.2.
    EXPECT_FLOAT_EQ(rpg->GetMaxHealth(), 403.2f);
    // Set with no receiver and no telling, so the cash changes without any event going out.
    rpg->cash.SetStamina(1.0f, nullptr, false);
    rpg->cash.SetMaxHealth(5.0f, nullptr, false);
    // The cash is not scaled; the damage factor is 6 x 0.07.
    EXPECT_FLOAT_EQ(rpg->GetMaxHealth(), 1.0f + 5.0f + 403.2f);
    // Intellect feeds mana as stamina feeds health: 24 x 3 x 1.2 = 86.4. Missile damage takes
    // agility: 8 x 6 x 0.07 = 3.36.
    EXPECT_FLOAT_EQ(rpg->GetMaxMana(), (4.0f + 20.0f) * 3.0f * 1.2f);
    EXPECT_FLOAT_EQ(rpg->GetDps(Game::kMissileDamage), (6.0f + 2.0f) * 6.0f * 0.07f);
    // The plain attribute is not scaled: 10 from the row, 2 from the class bonus and 1 from the
    // cash.
    EXPECT_EQ(rpg->GetStamina(), 13.0f);
    Game::Extender<Game::Level>(hero)->SetMaxLevel(10);
    Game::Extender<Game::Level>(hero)->SetLevel(3);
    // At level 3 the factor 3 has become 5, giving 672 for the row part, and the 6 of the cash is
    // added unchanged.
    EXPECT_FLOAT_EQ(rpg->GetMaxHealth(), 6.0f + 112.0f * 5.0f * 1.2f);
}

TEST(RpgModuleValuesTest, OtherUnitsUseTheRowAsItIsAndDamageAndDefenceHaveFloors)
{
    ExtenderScene scene;
    // A level that is never read for a unit that is no hero.
    xEntity::eEntity* unit = scene.Entity({"test_rpg", "level"});
    Game::Extender<Game::Level>(unit)->SetMaxLevel(10);
    Game::Extender<Game::Level>(unit)->SetLevel(7);
    RPGModule* rpg = RPGModule::Get(unit);
    Game::EffectorValues& row = Game::Test::OwnRow(rpg);
    row.dps[Game::kMeleeDamage] = 5.0f;
    row.strength = 3.0f;
    row.defence[Game::kMissileDamage] = 3.0f;
    row.movement = 2.0f;
    row.frequencyfactor = 0.5f;
    rpg->cash.SetDps(Game::kMeleeDamage, 1.0f, nullptr, false);
    rpg->cash.SetDefence(Game::kMissileDamage, -10.0f, nullptr, false);
    rpg->cash.SetMovement(1.5f, nullptr, false);
    rpg->cash.SetFrequencyFactor(3.0f, nullptr, false);
    // Row damage 5, row strength 3 and cash 1 add up to 9, with no level factor despite level 7.
    EXPECT_EQ(rpg->GetDps(Game::kMeleeDamage), 9.0f);
    EXPECT_EQ(rpg->GetDps(Game::kMagicDamage), 1.0f);  // all 0: "vhMinDPS"
    // 3 - 10 would be -7; the total stops at 0.
    EXPECT_EQ(rpg->GetDefence(Game::kMissileDamage), 0.0f);
    EXPECT_EQ(rpg->GetDefence(Game::kMeleeDamage), 0.0f);
    // Both factors multiply: 2 x 1.5 here and 0.5 x 3 on the next line.
    EXPECT_EQ(rpg->GetMovement(), 3.0f);
    EXPECT_EQ(rpg->GetFrequencyFactor(), 1.5f);
    EXPECT_EQ(rpg->GetMaxHealth(), 100.0f);
    EXPECT_EQ(rpg->GetStrength(), 3.0f);
}

TEST(RpgModuleValuesTest, TheAiReadsReachesTolerancesAndSearchDistancesFromTheRow)
{
    // No entity is needed, since these getters read nothing but the row they are pointed at.
    RPGModule rpg;
    Game::EffectorValues row;
    // In order: melee reach, melee limit, ranged reach, ranged limit. The turn tolerances take the
    // first and third entry of Angle.
    row.Distance = Game::ReachValues{1.5f, 2.5f, 8.0f, 12.0f, 0};
    row.Angle = Game::ReachValues{0.25f, 0.0f, 0.75f, 0.0f, 1};
    // The minimum is larger than the maximum, and both come back as written, neither swapped nor
    // clamped.
    row.minDistance = 30.0f;
    row.maxDistance = 25.0f;
    rpg.row = &row;
    EXPECT_EQ(rpg.MeleeReach(), 1.5f);
    EXPECT_EQ(rpg.ApproachDistance(), 1.5f);
    EXPECT_EQ(rpg.MeleeLimit(), 2.5f);
    EXPECT_EQ(rpg.RangedReach(), 8.0f);
    EXPECT_EQ(rpg.RangedLimit(), 12.0f);
    EXPECT_EQ(rpg.MeleeTurnTolerance(), 0.25f);
    EXPECT_EQ(rpg.RangedTurnTolerance(), 0.75f);
    EXPECT_EQ(rpg.AdventureDistanceMin(), 30.0f);
    EXPECT_EQ(rpg.AdventureDistanceMax(), 25.0f);
}

TEST(RpgModuleValuesTest, ALoadedModuleTakesItsTypesRowAndAMissingTypeIsReported)
{
    const std::string text =
        "<root><g><u><s_type>Knight</s_type><f_maxHealth>250</f_maxHealth></u></g></root>";
    std::unique_ptr<DXML::Node> root(
        DXML::Node::LoadFromXML(std::vector<uint8_t>(text.begin(), text.end()), DXML::LOAD_TEXT));
    ASSERT_NE(root, nullptr);
    Game::RpgParamsTable& table = *Game::Application::Instance().GetRPGParamsDB();
    // Has to run before the modules load, because Load is where a module looks for its row.
    table.Build(*root);

    ExtenderScene scene;
    ReportRecorder reports;
    xEntity::eEntity* knight = scene.Entity({}, false);
    // The id is lower case while the table says "Knight", so the match ignores case.
    knight->RawId(xEntity::xRaw::eId("knight"));
    knight->ExtenderCreate("rpgmodule");
    xTest::eTextReader block("");
    // The block is empty: the row is found through the entity's id and not through anything
    // stored.
    RPGModule::Get(knight)->Load(block.reader);
    EXPECT_EQ(RPGModule::Get(knight)->GetMaxHealth(), 250.0f);
    EXPECT_TRUE(reports.lines.empty());

    // A copy made from it reads the same row.
    RPGModule copy;
    copy.MakeInstance(RPGModule::Get(knight), 0);
    EXPECT_EQ(copy.row, RPGModule::Get(knight)->row);

    xEntity::eEntity* stranger = scene.Entity({}, false);
    stranger->RawId(xEntity::xRaw::eId("stranger"));
    stranger->ExtenderCreate("rpgmodule");
    xTest::eTextReader again("");
    RPGModule::Get(stranger)->Load(again.reader);
    // Fatal, as the next line indexes the list. Since the knight reported nothing, the one line
    // belongs to the stranger.
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "Magic/RPGModule(0) : Cannot find rpg parameters for entity \"stranger\".\r\n"
                                " Check file \"/gamedata/units/rpg_params.xml\" for errors");
    // It answers from a constructed row.
    EXPECT_EQ(RPGModule::Get(stranger)->GetMaxHealth(), 0.0f);
    EXPECT_EQ(RPGModule::Get(stranger)->MeleeReach(), 1.0f);
    // Building from an empty root clears the knight out of the application's table, which outlives
    // this test.
    table.Build(DXML::Node("root"));
}

TEST(RpgModuleValuesTest, TheStoredFormKeepsCashBonusesAndCountsAndSkipsOldBlocks)
{
    ExtenderScene scene;
    RPGModule* rpg = RPGModule::Get(scene.Entity({"test_rpg"}));
    rpg->cash.SetDps(Game::kMagicDamage, 4.0f, nullptr, false);
    rpg->cash.SetMovement(1.5f, nullptr, false);
    rpg->classRandomization.agility = -3.0f;
    // The flag is not carried by the text. After loading it is false, so the stored bonuses are
    // not drawn anew.
    rpg->randomizationPending = true;
    rpg->magicBlockers = 2;
    rpg->aiLocks = 1;
    const std::string text = xTest::Written([&](auto& w) { rpg->Store(w, nullptr); });
    // Without a prototype the counts are written even when they are 0.
    const std::string defaults = xTest::Written([&](auto& w) { RPGModule().Store(w, nullptr); });
    // Blocks equal to their reference keep their two lists of empty texts.
    const std::string equal = "{dps \"\" \"\" \"\"}\r\n\t{defence \"\" \"\" \"\"}\r\n}\r\n";
    EXPECT_EQ(defaults, "{effectorcash " + equal + "{unitclassrandomization " + equal +
                            "{magic_blockers 0}\r\n{ai_lock 0}\r\n{fearless_count 0}\r\n");

    RPGModule* back = RPGModule::Get(scene.Entity({"test_rpg"}));
    // Two blocks the module does not use are appended; the reader has to pass over them, nested
    // braces included, without disturbing the values before them.
    xTest::eTextReader reader(text + "{unitclass {a 1} {b 2}}\r\n{alleffects {x}}\r\n");
    back->Load(reader.reader);
    EXPECT_EQ(back->cash.GetDps(Game::kMagicDamage), 4.0f);
    EXPECT_EQ(back->cash.GetMovement(), 1.5f);
    EXPECT_EQ(back->classRandomization.agility, -3.0f);
    EXPECT_FALSE(back->randomizationPending);
    EXPECT_EQ(back->magicBlockers, 2);
    EXPECT_EQ(back->aiLocks, 1);
    EXPECT_EQ(back->fearlessCount, 0);
    EXPECT_EQ(xTest::Written([&](auto& w) { back->Store(w, nullptr); }), text);
    // Counts equal to the prototype's are not written.
    const std::string against = xTest::Written([&](auto& w) { back->Store(w, rpg); });
    EXPECT_EQ(against.find("magic_blockers"), std::string::npos) << against;
    EXPECT_EQ(against.find("fearless_count"), std::string::npos) << against;
}

}  // namespace
