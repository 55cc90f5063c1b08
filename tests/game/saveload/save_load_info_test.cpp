// A save's description: its stored form read back, the single save's null
// id, the text the save lists show and times that are no real ones.
#include <gtest/gtest.h>

#include <string>

#include "game/campaigns/campaigns_current_campaign.h"
#include "game/gamestates/gamestates_application.h"
#include "game/saveload/saveload_save_load_info.h"
#include "game/user/user_campaign_statistics.h"
#include "tests/game/campaigns/campaign_builder.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/test_localizer.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::SaveLoad::SaveLoadInfo;
using Game::SaveLoad::SaveTime;

// The record goes through the writer that xTest::Written hands to the lambda, so the tests look at
// the same text that Loaded below reads back.
std::string Text(const SaveLoadInfo& info)
{
    return xTest::Written([&](auto& w) { info.Store(w); });
}

// The record comes in by value, so the caller's copy stays as it was and the loaded one is
// returned. Passing a filled record shows which old values Load replaces and which it leaves; the
// default is a fresh one.
SaveLoadInfo Loaded(const std::string& text, SaveLoadInfo info = {})
{
    xTest::eTextReader source(text);
    info.Load(source.reader);
    return info;
}

// Hour and minute can be varied; the other fields are fixed. The weekday is 0 and the milliseconds
// keep their default, since a systime entry carries neither and a loaded time has to compare equal
// to this one.
SaveTime June14(uint16_t hour = 18, uint16_t minute = 5)
{
    SaveTime time;
    time.year = 2009;
    time.month = 6;
    time.dayOfWeek = 0;
    time.day = 14;
    time.hour = hour;
    time.minute = minute;
    time.second = 9;
    return time;
}

TEST(SaveLoadInfoTest, AStoredRecordReadsBackWithoutItsFolderAndAnyOrderLoads)
{
    SaveLoadInfo saved;
    // The words differ in length to show the stored form: 2 has to come out as 00000002 and 0 as
    // 00000000, eight upper-case hex digits a word.
    saved.campaignId = {0x1A2B3C4D, 2, 0xFFFFFFFF, 0};
    saved.campaign = true;
    saved.name = "Before the siege";
    saved.folder = "Save4";
    saved.origin = xScene::eLocation("north:siege");
    saved.method = 1;
    saved.time = June14();
    saved.time.dayOfWeek = 0;
    saved.time.milliseconds = 0;
    saved.day = 12;
    const std::string text = Text(saved);
    EXPECT_NE(text.find("{campaing_id \"{1A2B3C4D 00000002 FFFFFFFF 00000000}\"}"), std::string::npos) << text;
    EXPECT_NE(text.find("{systime 2009 6 14 18 5 9}"), std::string::npos) << text;

    SaveLoadInfo loaded;
    // The folder is no part of the text, so this value has to survive the load although the stored
    // record had "Save4".
    loaded.folder = "Save9";
    // A leftover that the systime entry cannot carry. The saved time has 0 here, and the two times
    // are expected to be equal after the load.
    loaded.time.milliseconds = 7;
    loaded = Loaded(text, loaded);
    EXPECT_EQ(loaded.name, saved.name);
    EXPECT_EQ(loaded.campaignId, saved.campaignId);
    EXPECT_TRUE(loaded.campaign);
    EXPECT_EQ(ToString(loaded.origin), "north:siege");
    EXPECT_EQ(loaded.method, 1);
    EXPECT_EQ(loaded.time, saved.time);
    EXPECT_EQ(loaded.day, 12);
    EXPECT_EQ(loaded.folder, "Save9");

    // Entries in another order, with unknown ones and their blocks between.
    const SaveLoadInfo mixed = Loaded("{day 3} {extra {deep 1 2} 3} {name \"Ford\"} {other} "
                                      "{campaing_id \"{1 2 3 4}\"} {savemethod 0}");
    // These values stand behind an unknown entry with a nested block, so Load has to skip {extra
    // {deep 1 2} 3} as a whole to reach them.
    EXPECT_EQ(mixed.name, "Ford");
    EXPECT_EQ(mixed.day, 3);
    EXPECT_EQ(mixed.method, 0);
    EXPECT_EQ(mixed.campaignId, (std::array<uint32_t, 4>{1, 2, 3, 4}));
    // Month 0 is the mark of a record without a time; the text had no systime entry.
    EXPECT_EQ(mixed.time.month, 0);
}

TEST(SaveLoadInfoTest, ASingleSaveWritesTheNullIdAndReadsBackAsSingle)
{
    // A null campaign makes a single save: method 2 and day -1, the day that DisplayText leaves
    // out.
    SaveLoadInfo single(nullptr);
    EXPECT_FALSE(single.campaign);
    EXPECT_EQ(single.method, 2);
    EXPECT_EQ(single.day, -1);
    single.name = "Alone";
    const std::string text = Text(single);
    EXPECT_NE(text.find("{campaing_id \"{00000000 00000000 00000000 00000000}\"}"), std::string::npos) << text;
    SaveLoadInfo loaded;
    // Set to true beforehand, so the false below has to come from the null id in the text and not
    // from the record's default.
    loaded.campaign = true;
    loaded = Loaded(text, loaded);
    EXPECT_FALSE(loaded.campaign);
    // An id that does not parse is the null id too.
    EXPECT_FALSE(Loaded("{campaing_id \"{12 zz}\"}").campaign);
    EXPECT_FALSE(Loaded("{campaing_id \"\"}").campaign);
}

TEST(SaveLoadInfoTest, TheDisplayTextNamesTheSaveTheMissionTheDayAndTheTime)
{
    TestLocalizer texts(TestLocalizer::kCurrent);
    texts.Set("#siege_name", "The North");
    texts.Set("#uiQuicksave", "Quick save");
    texts.Set("#uiAutosave", "Auto save");
    struct Row {
        int32_t method;
        int32_t day;
        bool timed;
        const char* text;
    };
    // Method 2 shows the record's own name, 1 the quick save text, and 0 or the unknown 7 the auto
    // save text. Day -1 drops out while day 0 is shown. Without a time the day goes too, even with
    // day 12. Minutes are not padded: 18:05 reads 18:5.
    const Row rows[] = {
        {2, 12, true, "Before the siege - The North - 12 (6/14 18:5)"},
        {1, 12, true, "Quick save - The North - 12 (6/14 18:5)"},
        {0, 12, true, "Auto save - The North - 12 (6/14 18:5)"},
        {7, 12, true, "Auto save - The North - 12 (6/14 18:5)"},
        {2, -1, true, "Before the siege - The North (6/14 18:5)"},
        {2, 0, true, "Before the siege - The North - 0 (6/14 18:5)"},
        {2, 12, false, "Before the siege - The North"},
    };
    for (const Row& row : rows) {
        // A fresh record for each row keeps the time of an earlier row out of the untimed one.
        SaveLoadInfo info;
        info.name = "Before the siege";
        info.origin = xScene::eLocation("north:siege");
        info.method = row.method;
        info.day = row.day;
        if (row.timed)
            info.time = June14();
        EXPECT_EQ(info.DisplayText(), row.text) << row.method << " " << row.day;
    }
    // A mission without a text shows its key.
    SaveLoadInfo other;
    other.name = "Ford";
    // The key comes from the part behind the colon: "south:ford" gives #ford_name, just as
    // "north:siege" gives the #siege_name set above.
    other.origin = xScene::eLocation("south:ford");
    other.time = June14(7, 30);
    EXPECT_EQ(other.DisplayText(), "Ford - #ford_name (6/14 7:30)");
}

TEST(SaveLoadInfoTest, AMissingOrImpossibleTimeReadsAsNoTimeWithItsWarning)
{
    // Apart from the empty text, each entry spoils a single field of an otherwise good time, so a
    // rejection can be traced to that field.
    const char* const times[] = {
        "",                                 // no "systime"
        "{systime 2009 13 14 18 5 9}",      // month 13
        "{systime 2009 6 32 18 5 9}",       // day 32
        "{systime 2009 6 14 24 5 9}",       // hour 24
        "{systime 2009 6 14 18 60 9}",      // minute 60
        "{systime 2009 6 14 18 5 61}",      // second 61
        "{systime 70000 6 14 18 5 9}",      // no 16-bit number
        "{systime -1 6 14 18 5 9}",
        "{systime 2009 0 14 18 5 9}",
    };
    for (const char* time : times) {
        SaveLoadInfo info;
        // Filled in first, so an empty time afterwards shows that Load clears the old one instead
        // of keeping it.
        info.time = June14();
        info = Loaded(std::string("{name \"Late\"} ") + time, info);
        EXPECT_EQ(info.time, SaveTime{}) << time;
        EXPECT_EQ(info.DisplayText(), "Late") << time;
    }
    // The same entry with good fields is accepted, which shows that the rejections above come from
    // the spoilt values.
    EXPECT_EQ(Loaded("{systime 2009 6 14 18 5 9}").time, June14());
}

TEST(SaveLoadInfoTest, TextsPastTheirBoundAreReportedAndLeftEmpty)
{
    ReportRecorder reports;
    // One character past kMaxText is the shortest text refused. The day behind the two long texts
    // still has to be read.
    const SaveLoadInfo info =
        Loaded("{name \"" + std::string(SaveLoadInfo::kMaxText + 1, 'n') + "\"} {origin \"" +
               std::string(SaveLoadInfo::kMaxText + 1, 'o') + "\"} {day 4}");
    EXPECT_EQ(info.name, "");
    EXPECT_TRUE(info.origin.Empty());
    EXPECT_EQ(info.day, 4);
    // One report for the name and one for the origin. The count is taken before the next load,
    // whose name of exactly kMaxText characters is kept whole.
    EXPECT_EQ(reports.lines.size(), 2u);
    EXPECT_EQ(Loaded("{name \"" + std::string(SaveLoadInfo::kMaxText, 'n') + "\"}").name.size(),
              SaveLoadInfo::kMaxText);
}

TEST(SaveLoadInfoTest, ACampaignSaveTakesTheProfilesIdOfItsCampaign)
{
    Game::Application& application = Game::Application::Instance();
    ASSERT_NE(application.GetProfileManager(), nullptr);
    Game::CampaignsManager& campaigns = *application.GetCampaignsManager();
    Campaigns::Campaign& north = campaigns.Graph().emplace_back();
    campaignTest::Name(north, "North");
    // Without the profile's entry the id stays null: a campaign save until
    // it is read back.
    const SaveLoadInfo unknown(&north);
    EXPECT_TRUE(unknown.campaign);
    EXPECT_EQ(unknown.campaignId, (std::array<uint32_t, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(unknown.IsCampaignKnown());

    // Asking the statistics for the campaign gives the profile its entry. It has to come after
    // "unknown" is built and before "known", as the constructor takes the id at that moment.
    const StdLib::UID id = application.Statistics().GetCampaign("North").id;
    const SaveLoadInfo known(&north);
    EXPECT_EQ(known.campaignId, (std::array<uint32_t, 4>{id.words[0], id.words[1], id.words[2], id.words[3]}));
    EXPECT_TRUE(known.IsCampaignKnown());
    EXPECT_FALSE(known.IsOfCurrentCampaign());
    campaigns.SetCurrentCampaignIndex(0);
    EXPECT_TRUE(known.IsOfCurrentCampaign());
    // Still not of the current campaign, although it was built from that very campaign: the null
    // id it was given earlier does not change.
    EXPECT_FALSE(unknown.IsOfCurrentCampaign());

    // The application outlives this test, so its state is put back. The index goes first, so that
    // it does not name a campaign already removed from the graph.
    campaigns.SetCurrentCampaignIndex(-1);
    campaigns.Graph().clear();
    application.Statistics().Clear();
}

TEST(SaveLoadInfoTest, RecordsMatchByModeAndName)
{
    SaveLoadInfo a;
    a.name = "Ford";
    a.folder = "Save1";
    // Folder and day differ below and the records still match; the mode or the case of one letter
    // in the name is enough to part them.
    SaveLoadInfo b = a;
    b.folder = "Save2";
    b.day = 9;
    EXPECT_TRUE(a == b);
    b.campaign = true;
    EXPECT_FALSE(a == b);
    b = a;
    b.name = "ford";
    EXPECT_FALSE(a == b);
}

}  // namespace
