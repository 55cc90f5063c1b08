// Levels and experience: thresholds, level-ups with one notice for the
// final level, rewards of the unit type, effects, and the stored form.
#include <gtest/gtest.h>

#include "../support/event_recorder.h"
#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "../support/notice_probe.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/sound/sound_ask_manager.h"
#include "game/units/units_items_attachment.h"
#include "game/units/units_unit_decour.h"
#include "support/sdl_text.h"

namespace {

using Game::Level;

// Unit makes the entity under test. Its probe records the notices sent to that entity, while the
// recorder collects the level events of the whole scene.
class LevelTest : public testing::Test {
protected:
    // The manager's list is shared by the whole program, so requests left by an earlier test would
    // upset the counts here.
    LevelTest() { Game::Sound::AskManager::Clear(); }
    // The body runs before the members are destroyed, so the shared tables are emptied while the
    // scene still exists. The unit table matters because one test writes rewards into it.
    ~LevelTest() override
    {
        Game::UnitDecour::Clear();
        Game::Sound::AskManager::Clear();
    }

    // A spawned unit with a level of max levels, a probe and the extra
    // extenders named.
    Level* Unit(int max, std::initializer_list<const char*> extra = {})
    {
        xEntity::eEntity* unit = scene.Entity(extra, false);
        // The probe is put on before the level and the spawn, so no notice is missed. The member
        // follows the latest unit: after a second call it no longer shows the first.
        probe = NoticeProbe::On(unit);
        unit->ExtenderCreate("level");
        Level* level = Level::FromEntity(unit);
        // Set before Spawn, so the unit comes to life with its range already in place.
        level->SetMaxLevel(max);
        unit->Spawn();
        return level;
    }

    ExtenderScene scene;
    NoticeProbe* probe = nullptr;
    EventRecorder<Game::eEntityNumber> reached{Game::EVENT_LEVEL_REACHED};
};

TEST_F(LevelTest, ThresholdsFollowTheFormulaUpToTheTop)
{
    Level* level = Unit(10);
    // Points(n) is the cost of the single step from n - 1 to n, not a running total. Level 1 costs
    // nothing, and a level above the top gives 0.
    EXPECT_EQ(level->Points(1), 0);
    EXPECT_EQ(level->Points(2), 122);
    EXPECT_EQ(level->Points(3), 148);
    EXPECT_EQ(level->Points(10), 442);
    EXPECT_EQ(level->Points(11), 0);
    // 101 and 0 both lie outside the allowed range and leave the maximum at 10.
    level->SetMaxLevel(101);
    level->SetMaxLevel(0);
    EXPECT_EQ(level->MaxLevel(), 10);
}

TEST_F(LevelTest, OneGainOverSeveralLevelsNoticesTheFinalLevelOnce)
{
    Level* below = Unit(10);
    // One point short of the 122 needed for level 2.
    below->AddExperience(121);
    EXPECT_EQ(below->CurrentLevel(), 1);
    EXPECT_TRUE(probe->levels.empty());

    Level* level = Unit(10);
    // 300 - 122 - 148 leaves 30, which is less than the 178 for level 4, so the unit stops at
    // level 3. Level 2 is passed without a notice, an event or a sound of its own.
    level->AddExperience(300);
    EXPECT_EQ(level->CurrentLevel(), 3);
    EXPECT_EQ(level->Experience(), 30);
    // The flag is true for a level gained by experience and false for one set by SetLevel, as the
    // test of ignored requests shows.
    EXPECT_EQ(probe->levels, (std::vector<std::pair<int, bool>>{{3, true}}));
    ASSERT_EQ(reached.records.size(), 1u);
    EXPECT_EQ(reached.records[0].value, 3);
    EXPECT_EQ(reached.records[0].entity, level->Owner());
    EXPECT_NEAR(level->ProgressPercent(), 30.0 / 178.0 * 100.0, 1e-6);
    ASSERT_EQ(Game::Sound::AskManager::Asked().size(), 1u);
    EXPECT_EQ(Game::Sound::AskManager::Asked()[0].reply, eTag("LEVEL_UP"));
}

TEST_F(LevelTest, TheTopEndsTheGainsAndClearsTheExperience)
{
    Level* level = Unit(3);
    // Far more than both steps cost. The rest is dropped, not kept, so progress reads 0 at the
    // top.
    level->AddExperience(10000);
    EXPECT_EQ(level->CurrentLevel(), 3);
    EXPECT_EQ(level->Experience(), 0);
    EXPECT_EQ(level->ProgressPercent(), 0);
    level->AddExperience(50);
    EXPECT_EQ(level->Experience(), 0);
    EXPECT_EQ(reached.records.size(), 1u);
}

TEST_F(LevelTest, LockedOrOutOfRangeRequestsAreIgnored)
{
    Level* level = Unit(10);
    // 1 is the present level, and 0 and 11 are out of range. 10, the top itself, is refused as
    // well: SetLevel goes up to one below it.
    for (int value : {1, 10, 0, 11})
        level->SetLevel(value);
    EXPECT_EQ(level->CurrentLevel(), 1);
    level->SetLevel(5);
    EXPECT_EQ(level->CurrentLevel(), 5);
    EXPECT_EQ(probe->levels, (std::vector<std::pair<int, bool>>{{5, false}}));
    // The lock stops all three ways of change: a set level, gained experience and a new maximum.
    level->Lock(true);
    level->SetLevel(6);
    level->AddExperience(1000);
    level->SetMaxLevel(20);
    EXPECT_EQ(level->CurrentLevel(), 5);
    EXPECT_EQ(level->Experience(), 0);
    EXPECT_EQ(level->MaxLevel(), 10);
    // A null entity is ignored. LevelOf answers -1 for an entity without a level, so callers must
    // not take the result for a real level unchecked.
    Level::SetLevelOf(nullptr, 3);
    EXPECT_EQ(Level::LevelOf(level->Owner()), 5);
    EXPECT_EQ(Level::LevelOf(scene.Entity({})), -1);
}

TEST_F(LevelTest, AJumpAppliesTheRewardsOfEveryLevelPassed)
{
    // The rows are out of level order on purpose. A jump from 1 to 4 takes the rows for 2, 4 and 3
    // in the order of the table, so the shield is attached before the sword; the cape for level 5
    // is left out. The type's name matches the raw id "knight" without regard to case.
    Game::UnitDecour::Units()[eTag("Knight")].upgrades = {
        {2, "helmet", eTag("Head")},
        {4, "shield", eTag("Offhand")},
        {5, "cape", eTag("back")},
        {3, "sword", eTag("hand")},
    };
    xEntity::eEntity* unit = scene.Entity({"test_items_attachment", "test_nationality"}, false);
    // Each reward hangs on a bone of this name, so the bones are made before the unit levels up.
    ExtenderScene::Bones(unit, {"head", "hand", "offhand", "back"});
    unit->RawId(xEntity::xRaw::eId("knight"));
    unit->ExtenderCreate("level");
    Level* level = Level::FromEntity(unit);
    level->SetMaxLevel(10);
    unit->Spawn();
    EXPECT_EQ(level->LastRewardedLevel(), 1);
    // Exactly the three steps to level 4, gained in one go.
    level->AddExperience(122 + 148 + 178);
    EXPECT_EQ(level->CurrentLevel(), 4);
    const auto& attached = Game::Extender<Game::ItemsAttachment>(unit)->Entries();
    ASSERT_EQ(attached.size(), 3u);
    EXPECT_EQ(attached[0].raw.Text(), "helmet");
    EXPECT_EQ(attached[0].point.str(), "head");
    EXPECT_EQ(attached[1].raw.Text(), "shield");
    EXPECT_EQ(attached[2].raw.Text(), "sword");
    EXPECT_EQ(level->LastRewardedLevel(), 4);
    EXPECT_EQ(Game::Extender<Game::EntityNationality>(unit)->registrations, 2);
}

TEST_F(LevelTest, StoredLevelsLoadBackIncludingTheOlderExperienceKey)
{
    Level prototype;
    Level* level = Unit(10);
    level->AddExperience(200);
    level->Lock(true);
    const string text = xTest::Written([&](auto& w) { level->Store(w, &prototype); });
    // 200 - 122 leaves 78 at level 2. The lock is written as a bare key, whose presence alone
    // means locked.
    EXPECT_EQ(text, "{currentlevel 2}\r\n{currentexperience 78}\r\n{locked}\r\n{lastlevelupdatedview 2}\r\n");

    struct Case {
        const char* block;
        int current;
        float experience;
        bool locked;
    };
    // The first block has a fractional maximum and the older spelling of the experience key; both
    // must go on loading. In the last one, 500 and 0 are out of range and the level stays at 1.
    for (const Case& c : {Case{"{maxlevel 10.7} {currentlevel 4} {currentexperiens 12.5}", 4, 12.5f, false},
                          Case{"{maxlevel 10} {currentlevel 3} {currentexperience 7} {locked} {other 1}", 3, 7, true},
                          Case{"{maxlevel 500} {currentlevel 0}", 1, 0, false}}) {
        Level loaded;
        xTest::eTextReader reader(c.block);
        loaded.Load(reader.reader);
        EXPECT_EQ(loaded.CurrentLevel(), c.current) << c.block;
        EXPECT_EQ(loaded.Experience(), c.experience) << c.block;
        EXPECT_EQ(loaded.Locked(), c.locked) << c.block;
    }
}

TEST_F(LevelTest, ALoadedLevelAboveTheTopIsReportedAndBroughtDown)
{
    ReportRecorder reports;
    Level loaded;
    // The level is brought down to the maximum, so experience added later finds the unit at its
    // top and changes nothing.
    xTest::eTextReader reader("{maxlevel 5} {currentlevel 9}");
    loaded.Load(reader.reader);
    EXPECT_EQ(loaded.CurrentLevel(), 5);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"EntityExtenders/Level(369) : Invalid: currentLevel > maxLevel."}));
    loaded.AddExperience(1000);
    EXPECT_EQ(loaded.CurrentLevel(), 5);
}

}  // namespace
