// The stored form of the campaign statistics: a round trip of campaigns
// with levels, lords, crowns and items; what the reader makes of stored
// values and of repeated names; every count past its capacity, a long state
// text and an unknown item class reported and skipped.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/log_capture.h"
#include "game/inventoryitems/inventoryitems_registry.h"
#include "game/user/user_campaign_statistics.h"
#include "support/sdl_text.h"
#include "tests/support/console_capture.h"

namespace {

using Game::CampaignStatistics;
using Info = CampaignStatistics::CampaignStatisticInfo;

// The text returned here is searched for single entries by some cases and compared whole by the
// round trip, so Store has to write the same statistics the same way each time.
std::string Stored(const CampaignStatistics& statistics)
{
    return xTest::Written([&](xIo::xSdl::eWriter& w) { statistics.Store(w); }, 4096);
}

// Load takes statistics that may already hold campaigns: one case puts "stale" in first and
// expects it gone afterwards. The reader is built over text and lives only for this call.
void Load(CampaignStatistics& statistics, const std::string& text)
{
    xTest::eTextReader reader(text);
    statistics.Load(reader.reader);
}

// A lord with each field these cases compare set to a value of its own, so that two swapped or
// lost fields show up as a difference. Version 1 matters: with it the module state is written,
// while a record fresh from FindOrAddUnitRecord leaves it out.
CampaignStatistics::UnitRecord Lord(const char* mission)
{
    CampaignStatistics::UnitRecord lord;
    lord.version = 1;
    lord.mission = eTag(mission);
    lord.unitType = eTag("hero_knight");
    lord.unitNamePrefix = "Sir";
    // The quotes inside the name have to survive a format that itself puts quotes around strings.
    lord.unitNameName = "Aldric \"the\" Bold";
    lord.unitNameSurname = "of the Vale";
    lord.unitLevel = 7;
    lord.exp = 1250.5f;
    lord.maxHealth = 340.0f;
    lord.maxMana = 55.0f;
    lord.gold = 12.0f;
    lord.actions.TryPushBack(eTag("fireball"));
    lord.actions.TryPushBack(eTag("heal"));
    // This state looks like the stored format itself, with braces, quotes and backslashes, and
    // must still come back as plain data instead of being parsed as entries.
    lord.items.TryPushBack({"Weapon", "{name \"sword\"} {bytes \"\\x01\\xff\"}"});
    // The explicit length of 10 is needed because the state begins with a zero byte; built from
    // the bare literal, the string would end there and be empty. The count is three control bytes,
    // a space and the six letters of "binary".
    lord.items.TryPushBack({"HealthPotion", std::string("\0\x01\x02 binary", 10)});
    lord.rpgModule = "{perks {haste 1}}\n";
    return lord;
}

// The floats are compared exactly, which works because the values in Lord, such as 1250.5, have
// exact binary forms. A value like 0.1 would make the result depend on how many digits the writer
// prints.
void ExpectSameLord(const CampaignStatistics::UnitRecord& a, const CampaignStatistics::UnitRecord& b)
{
    EXPECT_EQ(a.version, b.version);
    EXPECT_EQ(a.mission, b.mission);
    EXPECT_EQ(a.unitType, b.unitType);
    EXPECT_EQ(a.unitNamePrefix, b.unitNamePrefix);
    EXPECT_EQ(a.unitNameName, b.unitNameName);
    EXPECT_EQ(a.unitNameSurname, b.unitNameSurname);
    EXPECT_EQ(a.unitLevel, b.unitLevel);
    EXPECT_EQ(a.exp, b.exp);
    EXPECT_EQ(a.maxHealth, b.maxHealth);
    EXPECT_EQ(a.maxMana, b.maxMana);
    EXPECT_EQ(a.gold, b.gold);
    EXPECT_EQ(std::vector<eTag>(a.actions.begin(), a.actions.end()),
              std::vector<eTag>(b.actions.begin(), b.actions.end()));
    // A size mismatch leaves this helper at once, before the loop could index past the end of
    // b.items. It does not stop the calling test, which goes on with its next check.
    ASSERT_EQ(a.items.size(), b.items.size());
    for (size_t i = 0; i < a.items.size(); ++i) {
        EXPECT_EQ(a.items[i].className, b.items[i].className);
        EXPECT_EQ(a.items[i].state, b.items[i].state);
    }
    EXPECT_EQ(a.rpgModule, b.rpgModule);
}

class StatisticsStoreTest : public ::testing::Test {
protected:
    // The item classes must be registered before a load, since the reader skips an inventory item
    // whose class it does not know. GoogleTest builds a new fixture for each test, so this runs
    // again for each one.
    StatisticsStoreTest() { Game::RegisterItems(); }
    ReportRecorder reports;
};

TEST_F(StatisticsStoreTest, CampaignsWithLevelsLordsCrownsAndItemsComeBackAsTheyWere)
{
    CampaignStatistics statistics;
    Info& north = statistics.GetCampaign("north");
    north.completed = true;
    north.levels.TryPushBack({"M01_Bridge", 2, false});
    north.levels.TryPushBack({"m02_secret", -3, true});
    // Adds the first lord for the mission, which gives lords[0] an element for the next line to
    // overwrite.
    CampaignStatistics::FindOrAddUnitRecord(north, eTag("m01_bridge"));
    north.lords[0] = Lord("m01_bridge");
    north.lords.TryPushBack(Lord("m02_secret"));
    // The second lord goes without items, so an empty item list is carried through the round trip
    // as well.
    north.lords[1].items.clear();
    CampaignStatistics::CrownRecord crown;
    crown.name = eTag("crown_of_ash");
    crown.hideInMission.TryPushBack(eTag("m01_bridge"));
    crown.hideInMission.TryPushBack(eTag("m02_secret"));
    north.crowns.TryPushBack(crown);
    crown.name = eTag("crown_of_frost");
    // The same local crown is used twice. Without this clear the second crown would carry the two
    // missions of the first, and the check for an empty list below would fail.
    crown.hideInMission.clear();
    north.crowns.TryPushBack(crown);
    Info& south = statistics.GetCampaign("south");
    south.levels.TryPushBack({"s01", 1, false});

    xTest::eConsoleCapture capture;
    const std::string text = Stored(statistics);
    // The first two numbers match the levels of each campaign, two in north and one in south; the
    // last matches the number of campaigns.
    EXPECT_EQ(capture.Lines(), (strings{"2 states stored\n", "1 states stored\n", "2 stats stored\n"}));
    EXPECT_NE(text.find("{id \"" + north.id.ToString() + "\"}"), std::string::npos) << text;
    EXPECT_NE(text.find("{hidden}"), std::string::npos) << text;
    // The module state is stored in an encoded form, not as the braces and words set in Lord. A
    // change to rpgModule there has to be matched by this literal.
    EXPECT_NE(text.find("{rpgmodule \"e3BlcmtzIHtoYXN0ZSAxfX0K\"}"), std::string::npos) << text;

    CampaignStatistics loaded;
    Load(loaded, text);
    // The streamed reports.lines[0] is evaluated only when the expectation fails, that is, when
    // there is at least one line, so an empty list is never indexed.
    EXPECT_TRUE(reports.lines.empty()) << reports.lines[0];
    ASSERT_EQ(loaded.Count(), 2u);
    const Info& back = loaded.Campaign(0);
    EXPECT_EQ(back.name, "north");
    EXPECT_TRUE(back.id == north.id);
    EXPECT_TRUE(loaded.HasCampaign(north.id));
    EXPECT_TRUE(back.completed);
    ASSERT_EQ(back.levels.size(), 2u);
    EXPECT_EQ(back.levels[0].name, "M01_Bridge");
    EXPECT_EQ(back.levels[0].lastCompleteResult, 2);
    EXPECT_FALSE(back.levels[0].hidden);
    EXPECT_EQ(back.levels[1].lastCompleteResult, -3);
    EXPECT_TRUE(back.levels[1].hidden);
    ASSERT_EQ(back.lords.size(), 2u);
    ExpectSameLord(back.lords[0], north.lords[0]);
    ExpectSameLord(back.lords[1], north.lords[1]);
    ASSERT_EQ(back.crowns.size(), 2u);
    EXPECT_EQ(back.crowns[0].name, eTag("crown_of_ash"));
    EXPECT_EQ(back.crowns[0].hideInMission.size(), 2u);
    EXPECT_EQ(back.crowns[0].hideInMission[1], eTag("m02_secret"));
    EXPECT_TRUE(back.crowns[1].hideInMission.empty());
    EXPECT_EQ(loaded.Campaign(1).name, "south");
    // Storing the loaded copy must give the identical text. This also covers stored values without
    // an expectation of their own, and the order of the entries.
    EXPECT_EQ(Stored(loaded), text);
}

TEST_F(StatisticsStoreTest, ALordMadeInPlayIsWrittenAsVersionOneWithoutItsModuleState)
{
    CampaignStatistics statistics;
    // The version is left as FindOrAddUnitRecord set it, unlike in Lord. That is why the rpgModule
    // given below does not reach the text, although the version is written as 1.
    CampaignStatistics::UnitRecord* lord =
        CampaignStatistics::FindOrAddUnitRecord(statistics.GetCampaign("north"), eTag("m01"));
    lord->rpgModule = "{perks}";
    lord->exp = -4.0f;
    const std::string text = Stored(statistics);
    EXPECT_NE(text.find("{version 1}"), std::string::npos) << text;
    EXPECT_EQ(text.find("rpgmodule"), std::string::npos) << text;
    // The negative experience is raised to zero on writing, so -4 is stored as 0. The reader
    // applies the same floor on its own, as the next case shows with -5.
    EXPECT_NE(text.find("{exp 0}"), std::string::npos) << text;

    CampaignStatistics loaded;
    Load(loaded, text);
    const CampaignStatistics::UnitRecord& back = loaded.Campaign(0).lords[0];
    EXPECT_EQ(back.version, 1);
    EXPECT_EQ(back.rpgModule, "");
}

TEST_F(StatisticsStoreTest, TheReaderMendsValuesMergesNamesAndSkipsWhatItDoesNotKnow)
{
    CampaignStatistics statistics;
    statistics.GetCampaign("stale");
    Load(statistics,
         "{old_key 1 2}\n"
         "{campaign {name \"north\"} {id \"{1 A 2B ffffffff}\"} {completed 1}"
         " {level {name \"M01\"} {last_complete_result 1}} {level {name \"m01\"} {last_complete_result 4} {hidden}}"
         " {lord {max_health 0} {exp -5} {unit_level -2} {gold -1} {max_mana -3} {agilityrnd 4} {perk {a 1} {b 2}}"
         "  {mission \"M01\"} {unknown 5} {version 1}}"
         " {lord {mission \"m01\"} {unit_type \"hero_b\"}}"
         " {crown {name \"c1\"} {hide_in_mission \"m01\"}} {crown {name \"c1\"} {hide_in_mission \"m02\"}}}\n"
         "{campaign {name \"south\"} {id \"nonsense\"}}\n"
         "{campaign {name \"north\"} {id \"{1 A 2B FFFFFFFF}\"} {level {name \"m09\"} {last_complete_result 9}}}\n");
    // Unknown keys, at the top level or inside a lord, and an unreadable id pass without a report.
    // An unknown item class, by contrast, is reported.
    EXPECT_TRUE(reports.lines.empty()) << reports.lines[0];
    ASSERT_EQ(statistics.Count(), 2u);
    const Info& north = statistics.Campaign(0);
    EXPECT_EQ(north.name, "north");
    EXPECT_EQ(north.id.words[0], 1u);
    // The words of the id are hexadecimal, and the last one uses all 32 bits, so it would not fit
    // a signed 32-bit integer.
    EXPECT_EQ(north.id.words[3], 0xFFFFFFFFu);
    // The second block of the name replaced the first, in its place.
    ASSERT_EQ(north.levels.size(), 1u);
    EXPECT_EQ(north.levels[0].name, "m09");
    // The first block had {completed 1}. Its absence here shows that the later block replaces the
    // campaign whole instead of merging into it.
    EXPECT_FALSE(north.completed);
    // A malformed id does not cost the campaign: south is kept with a zero id. A campaign made
    // through GetCampaign, such as east below, gets a nonzero one.
    EXPECT_TRUE(statistics.Campaign(1).id.IsZero());
    EXPECT_EQ(statistics.FindCampaign("stale"), nullptr);
    // A campaign made after the load starts empty, whatever the replaced
    // block left behind.
    const Info& east = statistics.GetCampaign("east");
    EXPECT_EQ(statistics.Count(), 3u);
    EXPECT_TRUE(east.levels.empty() && east.lords.empty() && east.crowns.empty());
    EXPECT_FALSE(east.id.IsZero());
    EXPECT_EQ(statistics.Campaign(0).levels[0].name, "m09");

    // Repeated names inside a single campaign block, which the replaced block above could not
    // show. The first lord's mission follows its other values and a nested {perk ...}, so the
    // reader must skip that entry with its inner braces and still apply the values read before the
    // mission was known.
    CampaignStatistics merged;
    Load(merged, "{campaign {name \"n\"} {level {name \"M01\"} {last_complete_result 1}}"
                 " {level {name \"m01\"} {last_complete_result 4} {hidden}}"
                 " {lord {max_health 0} {exp -5} {unit_level -2} {gold -1} {max_mana -3} {agilityrnd 4}"
                 "  {strengthrnd 1} {staminarnd 1} {intellectrnd 1} {perk {a 1} {b 2}} {mission \"M01\"} {version 1}}"
                 " {lord {mission \"m02\"} {max_health 0.5}} {lord {mission \"m03\"}}"
                 " {crown {name \"c1\"} {hide_in_mission \"m01\"}} {crown {name \"c1\"} {hide_in_mission \"m02\"}}}");
    const Info& n = merged.Campaign(0);
    ASSERT_EQ(n.levels.size(), 1u);
    // "M01" and "m01" count as one level, since case is ignored, and the later entry wins with its
    // spelling, its result of 4 and its hidden flag.
    EXPECT_EQ(n.levels[0].name, "m01");
    EXPECT_EQ(n.levels[0].lastCompleteResult, 4);
    EXPECT_TRUE(n.levels[0].hidden);
    ASSERT_EQ(n.lords.size(), 3u);
    const CampaignStatistics::UnitRecord& lord = n.lords[0];
    EXPECT_EQ(lord.mission, eTag("m01"));
    EXPECT_EQ(lord.version, 1);
    EXPECT_EQ(lord.maxHealth, 1.0f);
    EXPECT_EQ(lord.exp, 0.0f);
    EXPECT_EQ(lord.unitLevel, 0);
    EXPECT_EQ(lord.gold, 0.0f);
    EXPECT_EQ(lord.maxMana, 0.0f);
    // Maximum health has a floor of 1, not just a check for zero: 0.5 is raised to 1 as well.
    EXPECT_EQ(n.lords[1].maxHealth, 1.0f);
    // A lord without its maximum health does not come back dead.
    EXPECT_EQ(n.lords[2].maxHealth, 1.0f);
    ASSERT_EQ(n.crowns.size(), 1u);
    // The second "c1" replaces the mission list of the first instead of adding to it, leaving m02
    // alone.
    ASSERT_EQ(n.crowns[0].hideInMission.size(), 1u);
    EXPECT_EQ(n.crowns[0].hideInMission[0], eTag("m02"));
}

// A campaign block of a count of one kind of entry, made by the case.
struct OverCapacity {
    const char* name;
    // Builds the input when the case runs, with one entry more than fits or one entry that must be
    // refused, so that exactly one report follows.
    std::function<std::string()> text;
    std::function<size_t(const CampaignStatistics&)> kept;
    size_t expected;
    // The message without the source prefix, which the loop puts in front.
    const char* report;
};

// Entries are numbered from 0, so a count of 29 ends with number 28; the lords case relies on this
// when its report names "m28".
std::string Repeat(int count, const std::function<std::string(int)>& entry)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += entry(i);
    return text;
}

std::string Campaign(const std::string& body) { return "{campaign {name \"c\"} " + body + "}"; }

std::string LordBlock(const std::string& body) { return Campaign("{lord {mission \"m\"} " + body + "}"); }

TEST_F(StatisticsStoreTest, EntriesPastTheCapacitiesLongStatesAndUnknownItemsAreReportedAndSkipped)
{
    // Four characters past the limit, counted on the text as stored. The reports below spell out
    // 65540 and 65536, so a change of kMaxStateText has to be carried into them.
    const std::string longState(CampaignStatistics::kMaxStateText + 4, 'A');
    // The return type is written out because a lambda would otherwise deduce a plain Info and copy
    // the whole campaign on each call.
    const auto first = [](const CampaignStatistics& s) -> const Info& { return s.Campaign(0); };
    // Refused entries cost different amounts. An item with too long a state is dropped entirely,
    // leaving 0 items, whereas a lord with too long a module state stays with that state empty.
    // After the unknown "Spoon" the reader goes on and keeps "Armour", hence 1.
    const std::vector<OverCapacity> cases{
        {"campaigns",
         [] { return Repeat(5, [](int i) { return "{campaign {name \"c" + std::to_string(i) + "\"}}"; }); },
         [](const CampaignStatistics& s) { return s.Count(); }, 4, "Campaign \"c4\" is past the four of the profile; skipped"},
        {"levels",
         [] { return Campaign(Repeat(29, [](int i) { return "{level {name \"l" + std::to_string(i) + "\"}}"; })); },
         [=](const CampaignStatistics& s) { return first(s).levels.size(); }, 28, "StackArray<28>: overflow 29"},
        {"lords",
         [] { return Campaign(Repeat(29, [](int i) { return "{lord {mission \"m" + std::to_string(i) + "\"}}"; })); },
         [=](const CampaignStatistics& s) { return first(s).lords.size(); }, 28,
         "Campaign \"c\" carries 28 lords already; the lord of \"m28\" is skipped"},
        {"crowns",
         [] { return Campaign(Repeat(31, [](int i) { return "{crown {name \"c" + std::to_string(i) + "\"}}"; })); },
         [=](const CampaignStatistics& s) { return first(s).crowns.size(); }, 30, "StackArray<30>: overflow 31"},
        {"hidden in",
         [] {
             // All 31 missions belong to one crown, because the limit of 30 tested here is per
             // crown.
             return Campaign("{crown {name \"c\"}" +
                             Repeat(31, [](int i) { return "{hide_in_mission \"m" + std::to_string(i) + "\"}"; }) + "}");
         },
         [=](const CampaignStatistics& s) { return first(s).crowns[0].hideInMission.size(); }, 30,
         "StackArray<30>: overflow 31"},
        {"actions", [] { return LordBlock(Repeat(21, [](int i) { return "{action \"a" + std::to_string(i) + "\"}"; })); },
         [=](const CampaignStatistics& s) { return first(s).lords[0].actions.size(); }, 20,
         "StackArray<20>: overflow 21"},
        {"items", [] { return LordBlock(Repeat(81, [](int) { return std::string("{inventory_item \"Weapon\" \"\"}"); })); },
         [=](const CampaignStatistics& s) { return first(s).lords[0].items.size(); }, 80,
         "StackArray<80>: overflow 81"},
        {"unknown item class", [] { return LordBlock("{inventory_item \"Spoon\" \"AAAA\"} {inventory_item \"Armour\" \"\"}"); },
         [=](const CampaignStatistics& s) { return first(s).lords[0].items.size(); }, 1,
         "Unknown inventory item class \"Spoon\" of a lord; skipped"},
        {"long item state", [=] { return LordBlock("{inventory_item \"Weapon\" \"" + longState + "\"}"); },
         [=](const CampaignStatistics& s) { return first(s).lords[0].items.size(); }, 0,
         "A state text of 65540 characters is past the limit of 65536; skipped"},
        {"long module state", [=] { return LordBlock("{rpgmodule \"" + longState + "\"}"); },
         [=](const CampaignStatistics& s) { return first(s).lords[0].rpgModule.size(); }, 0,
         "A state text of 65540 characters is past the limit of 65536; skipped"},
    };
    for (const OverCapacity& each : cases) {
        SCOPED_TRACE(each.name);
        // The recorder belongs to the fixture and gathers lines across the loop; without this the
        // second case would find two reports and fail.
        reports.lines.clear();
        CampaignStatistics statistics;
        Load(statistics, each.text());
        EXPECT_EQ(each.kept(statistics), each.expected);
        // Guards the index in the next line. On a mismatch it ends the whole test, so the cases
        // after the failing one do not run.
        ASSERT_EQ(reports.lines.size(), 1u);
        EXPECT_EQ(reports.lines[0], std::string(".\\user\\CampaignStatistics(760) : ") + each.report);
    }
}

}  // namespace
