// The kingdoms' and the diplomacy's stored blocks, their limits and the
// relation rows that follow additions and removals.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/diplomacy/diplomacy_console.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdom_user_actions.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/multiplayer/multiplayer_multiplayer_session.h"
#include "game/world/world_multiplayer_game_options.h"
#include "game/world/world_player.h"
#include "game/world/world_player_manager.h"
#include "loombase/quant.h"
#include "tests/game/support/event_recorder.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::Diplomacy;
using Game::KingdomDescriptor;

// Checks that Kingdoms and Diplomacy come back from their stored text, hold their limits and stay
// in step as kingdoms are added and removed. Stored turns an extender into text and LoadInto feeds
// text to one; the round trips load into a second scene and compare the text stored there with the
// first. Adding or removing a kingdom through Kingdoms also changes the rows of Diplomacy, so the
// tests set up relations by adding kingdoms first. The dump command and the settings actions are
// run directly, without waiting for a quant.
KingdomDescriptor K(const char* name) { return KingdomDescriptor(eTag(name)); }

// What the extender writes of itself, and a fresh scene's extender loading it.
template <class T>
std::string Stored(const T& extender)
{
    return xTest::Written([&](auto& w) { extender.Store(w, nullptr); }, 4096);
}

template <class T>
void LoadInto(T& extender, const std::string& text)
{
    // Stored gives the inside of a block without its braces. They are added here and the opening
    // one is consumed, so that Load starts just inside the block and meets the closing brace as
    // its end.
    xTest::eTextReader source("{" + text + "}");
    source.reader.GetToken(xIo::xSdl::lexBlockStart);
    extender.Load(source.reader);
}

class KingdomsStore : public ::testing::Test {
protected:
    ExtenderScene scene;
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
    Diplomacy& diplomacy = *Diplomacy::Get();
};

TEST_F(KingdomsStore, ABlockWithoutCostsOrThresholdsLoadsDefaults)
{
    // Only a name and an amount of money are given, so the prices, thresholds, colour and flag
    // limit checked below are all defaults.
    LoadInto(kingdoms, "{kingdom {name \"Old\"} {kingdomtreasure {money 40}}}");
    ASSERT_EQ(kingdoms.Count(), 1u);
    Game::Kingdom* old = kingdoms.FindByName("OLD");  // any case
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->flagPrices, (std::array<float, 4>{}));
    EXPECT_EQ(old->minDutyMoney, 100.0f);
    EXPECT_EQ(old->minCollectMoney, 100.0f);
    EXPECT_EQ(old->Color(), Game::Kingdom::kNoColor);
    EXPECT_EQ(old->GetGold(0), 40.0f);
    EXPECT_EQ(old->flagLimit, 4);
}

TEST_F(KingdomsStore, StoreLoadStoreGivesTheSameTextWithARunningMultiplier)
{
    // The human player mark is set on one kingdom only, to show that it travels with the
    // descriptor through the text.
    Game::Kingdom* north = kingdoms.AddKingdom(KingdomDescriptor(eTag("north"), KingdomDescriptor::kHumanPlayer));
    Game::Kingdom* south = kingdoms.AddKingdom(K("south"));
    kingdoms.AddKingdom(K("east"));
    north->SetColor(0xFF2040A0u);
    north->flagPrices = {1.0f, 2.0f, 3.5f, 4.0f};
    north->existStatue = true;
    north->minDutyMoney = 250.0f;
    north->SetGold(300.0f);
    // No quant passes before the store, so the whole 1.5 is still left to run when it is written.
    south->SetGoldMultiplier(2.0f, 1.5f);
    const std::string first = Stored(kingdoms);
    EXPECT_NE(first.find("{\"defflagcosts\" 1 2 3.5 4}"), std::string::npos) << first;
    EXPECT_NE(first.find("moneypercenttime 1.5"), std::string::npos) << first;

    ExtenderScene again;
    // Asked for again because the fixture's reference was taken from the earlier scene.
    Game::Kingdoms& loaded = *Game::Kingdoms::Get();
    EventRecorder<Game::KingdomEvent> announced(Game::Kingdoms::kLoaded);
    LoadInto(loaded, first);
    // The load announces each of the three kingdoms once.
    EXPECT_EQ(announced.records.size(), 3u);
    // Comparing the whole text also covers the stored values that are not checked one by one.
    EXPECT_EQ(Stored(loaded), first);
    EXPECT_TRUE(loaded.GetKingdom(0)->Descriptor().IsHumanPlayer());
    EXPECT_EQ(loaded.GetKingdom(1)->GetGoldMultiplier(), 2.0f);
}

TEST_F(KingdomsStore, AMultiplayerLoadTakesTheOptionsAndMakesTheClientsPlayerCurrent)
{
    // These options and the multiplayer state are static and outlive the scene, so the test puts
    // them back at its end.
    Game::MultiplayerGameOptions::startGold = 700.0f;
    Game::MultiplayerGameOptions::flagCount = 2;
    Game::Multiplayer::SetInitialized(true);
    Game::Multiplayer::SelectKingdom("South");
    // North's stored 5 must give way to the start gold of 700. South has no treasure block at all,
    // and is the kingdom selected above with a capital letter.
    LoadInto(kingdoms, "{kingdom {kingdomdescriptor {kingdomdescriptor \"north\"}} {kingdomtreasure {money 5}}}"
                       "{kingdom {kingdomdescriptor {kingdomdescriptor \"south\"}}}");
    Game::Kingdom* north = kingdoms.FindByName("north");
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(north->Gold(), 700.0f);
    EXPECT_EQ(north->GetGold(0), 700.0f);
    EXPECT_EQ(north->flagLimit, 2);
    // Two flags of a limit of two: the next one is refused.
    north->flagCount = 2;
    EXPECT_FALSE(north->CanAddFlag());
    const Game::Player* current = Game::PlayerManager::Get()->GetCurrentPlayer();
    ASSERT_NE(current, nullptr);
    // The load made this player; its name is a fixed prefix followed by the kingdom's name.
    EXPECT_EQ(current->name, "simulated_player_south");
    Game::Multiplayer::SetInitialized(false);
    Game::Multiplayer::SelectKingdom("");
    Game::MultiplayerGameOptions::Reset();
    // North still has its 2 flags. The refusal went away with the multiplayer state and options,
    // not through a change to the kingdom.
    EXPECT_TRUE(north->CanAddFlag());
}

TEST_F(KingdomsStore, TheMultiplierEndsOnTimeAndAPassedOneIsNotStored)
{
    Game::Kingdom* north = kingdoms.AddKingdom(K("north"));
    north->SetGoldMultiplier(3.0f, 0.5f);
    // The duration is in seconds and the quant clock in milliseconds, so 0.5 ends at 500: at 499
    // the multiplier still holds, one later it is over. The clock is moved by hand, so no quant
    // runs that could clear it.
    eQuantImpl::current += 499;
    EXPECT_EQ(north->GetGoldMultiplier(), 3.0f);
    eQuantImpl::current += 1;
    // Unread past its end: a save must not revive it.
    EXPECT_EQ(Stored(kingdoms).find("moneypercent"), std::string::npos);
    EXPECT_EQ(north->GetGoldMultiplier(), 0.0f);
    // This puts the clock at 490 of 500, before the end again. A comparison of times alone would
    // answer 3 once more; the zero shows that the read above dropped the multiplier itself.
    eQuantImpl::current -= 10;  // cleared on that read: no revival either
    EXPECT_EQ(north->GetGoldMultiplier(), 0.0f);
}

TEST_F(KingdomsStore, WoodMovesTheSpendableGoldWhichOnlyKindZeroShows)
{
    Game::Kingdom* north = kingdoms.AddKingdom(K("north"));
    EventRecorder<Game::KingdomTreasureEvent> changed(Game::Kingdom::kTreasureChanged);
    north->Add(1, 30.0f);
    north->Set(0, 50.0f);
    // The 30 of wood was added under kind 1, yet GetGold answers zero for that kind; the sum is
    // shown under kind 0 only, as 50 + 30 = 80.
    EXPECT_EQ(north->GetGold(1), 0.0f);
    EXPECT_EQ(north->GetGold(0), 80.0f);
    // AddGold takes from the spendable sum, 80 - 20 = 60, and leaves the money at 50. It sends no
    // treasure event either, so the two records below are those of Add and Set.
    north->AddGold(0, -20.0f);
    EXPECT_EQ(north->GetGold(0), 60.0f);
    EXPECT_EQ(north->Gold(), 50.0f);
    ASSERT_EQ(changed.records.size(), 2u);
    EXPECT_EQ(changed.records[1].change, 50.0f);
}

TEST_F(KingdomsStore, ADuplicateThrowsAndASeventeenthIsRefused)
{
    kingdoms.AddKingdom(K("north"));
    // Names differing only in case are the same kingdom. The throw leaves both the kingdoms and
    // the diplomacy with their single entry.
    EXPECT_THROW(kingdoms.AddKingdom(K("NORTH")), Game::Kingdoms::EDublicateKingdom);
    EXPECT_EQ(kingdoms.Count(), 1u);
    EXPECT_EQ(diplomacy.Count(), 1u);
    // North and k1 to k15 make 16, the most that are kept.
    for (int k = 1; k < 16; ++k)
        kingdoms.AddKingdom(K(("k" + std::to_string(k)).c_str()));
    ReportRecorder reports;
    // A full list is reported and answered with null, unlike a duplicate, which throws. Callers
    // must check the pointer.
    EXPECT_EQ(kingdoms.AddKingdom(K("late")), nullptr);
    EXPECT_EQ(kingdoms.Count(), 16u);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Too much kingdoms"), std::string::npos);
    // With 16 kingdoms the valid indices run from 0 to 15, so 16 is the first one past the end.
    EXPECT_THROW(kingdoms.GetKingdom(16), Game::Kingdoms::EIndexOutOfRange);
    EXPECT_THROW(kingdoms.GetKingdom(-1), Game::Kingdoms::EIndexOutOfRange);
}

TEST_F(KingdomsStore, RemovingAMiddleKingdomKeepsTheOuterPair)
{
    for (const char* name : {"a", "b", "c"})
        kingdoms.AddKingdom(K(name));
    // Set as c to a and read below as a to c: the order of the pair does not matter.
    diplomacy.SetRelation(K("c"), K("a"), Diplomacy::ally);
    diplomacy.SetRelation(K("b"), K("c"), Diplomacy::enemy);
    EXPECT_EQ(kingdoms.FindByRelation(K("a"), Diplomacy::ally), K("c"));
    // The order is a, b, c, so c moves from index 2 to 1 in both the kingdoms and the diplomacy.
    // The relation of a and c has to move with it rather than stay at the old index.
    EXPECT_TRUE(kingdoms.RemoveKingdom(K("b")));
    EXPECT_EQ(kingdoms.GetKingdom(1)->Descriptor(), K("c"));
    EXPECT_EQ(diplomacy.KingdomAt(1), K("c"));
    EXPECT_EQ(diplomacy.GetRelation(K("a"), K("c")), Diplomacy::ally);
    EXPECT_THROW(diplomacy.GetRelation(K("b"), K("a")), Diplomacy::EKingdomNotFound);
    // The only enemy pair was b and c and went with b, so nobody matches and the descriptor comes
    // back empty.
    EXPECT_TRUE(kingdoms.FindByRelation(K("a"), Diplomacy::enemy).tag.empty());
}

TEST_F(KingdomsStore, RelationsSendTheirEventAndRefuseOneKingdom)
{
    kingdoms.AddKingdom(K("north"));
    kingdoms.AddKingdom(K("south"));
    // The event's pointers name the sender's values: read while it is sent.
    struct Changes : eEventable {
        Changes() { SetHandler(Diplomacy::kRelationChanged); }
        void HandleEvent(eEvent& event) override
        {
            // The cast gives null for data of another type, and such an event is passed over. The
            // values are copied, since the pointers are not to be kept.
            if (const auto* change = dynamic_cast<const Diplomacy::RelationChanged*>(event.Data()))
                seen.push_back({*change->from, *change->to});
        }
        std::vector<std::pair<Diplomacy::WarRelation, Diplomacy::WarRelation>> seen;
    } changed;
    diplomacy.SetRelation(K("south"), K("north"), Diplomacy::enemy);
    ASSERT_EQ(changed.seen.size(), 1u);
    // A pair that was never set starts out neutral.
    EXPECT_EQ(changed.seen[0].first, Diplomacy::neutral);
    EXPECT_EQ(changed.seen[0].second, Diplomacy::enemy);
    EXPECT_THROW(diplomacy.SetRelation(K("north"), K("north"), Diplomacy::ally), Diplomacy::EEqualKingdomRelation);
    try {
        // Neither kingdom exists; the message names west, the first argument. The exception is
        // caught by hand because its text is checked as well as its type.
        diplomacy.GetRelation(K("west"), K("east"));
        FAIL();
    } catch (const Diplomacy::EKingdomNotFound& error) {
        EXPECT_STREQ(error.what(), "Kingomwest not found!");
    }
    EXPECT_EQ(Diplomacy::ReadRelation("ALLY"), Diplomacy::ally);
    EXPECT_THROW(Diplomacy::ReadRelation("friend"), Diplomacy::EWarRelationStreamReadError);
}

TEST_F(KingdomsStore, TheDiplomacyStoresLoadsAndReadsTheOldForm)
{
    for (const char* name : {"a", "b", "c"})
        kingdoms.AddKingdom(K(name));
    diplomacy.SetRelation(K("a"), K("c"), Diplomacy::enemy);
    diplomacy.SetRelation(K("b"), K("c"), Diplomacy::ally);
    const std::string first = Stored(diplomacy);
    EXPECT_NE(first.find("{relations"), std::string::npos) << first;

    ExtenderScene again;
    // The kingdoms must exist in this scene too, because Diplomacy stores no block for a
    // descriptor that Kingdoms does not know. Adding them also fills the new diplomacy, hence the
    // Clear before the load.
    for (const char* name : {"a", "b", "c"})
        Game::Kingdoms::Get()->AddKingdom(K(name));
    Diplomacy& loaded = *Diplomacy::Get();
    loaded.Clear();
    LoadInto(loaded, first);
    EXPECT_EQ(loaded.GetRelation(K("c"), K("a")), Diplomacy::enemy);
    EXPECT_EQ(loaded.GetRelation(K("c"), K("b")), Diplomacy::ally);
    EXPECT_EQ(Stored(loaded), first);

    // The older form: a count, the names, and a table passed over.
    loaded.Clear();
    LoadInto(loaded, "{kingdomscount 2} {kingdoms {KingdomDescriptor \"a\"} {KingdomDescriptor \"b\"}} {old 1 2}");
    ASSERT_EQ(loaded.Count(), 2u);
    EXPECT_EQ(loaded.KingdomAt(1), K("b"));
    // The old table is skipped, so the pair is neutral whatever numbers stood there.
    EXPECT_EQ(loaded.GetRelation(K("a"), K("b")), Diplomacy::neutral);

    ReportRecorder reports;
    loaded.Clear();
    // One more than the 16 kingdoms allowed: the load reports it once and takes none.
    LoadInto(loaded, "{kingdomscount 17}");
    EXPECT_EQ(loaded.Count(), 0u);
    EXPECT_EQ(reports.lines.size(), 1u);
}

TEST_F(KingdomsStore, ADescriptorTheKingdomsLostKeepsItsRowButNoBlock)
{
    kingdoms.AddKingdom(K("a"));
    kingdoms.AddKingdom(K("b"));
    // Added to the diplomacy alone, so Kingdoms has no ghost to match it.
    diplomacy.AddKingdom(K("ghost"));
    const std::string text = Stored(diplomacy);
    EXPECT_EQ(text.find("ghost"), std::string::npos) << text;
    size_t rows = 0;
    // Each search starts one past the last hit, so every occurrence is counted once.
    for (size_t at = text.find("diplomacyrelation"); at != std::string::npos;
         at = text.find("diplomacyrelation", at + 1))
        ++rows;
    // The rows are those of three descriptors, although only two are written by name. Leaving out
    // the ghost's row would shift the ones after it.
    EXPECT_EQ(rows, 3u);
}

TEST_F(KingdomsStore, TheDumpOfThreeKingdoms)
{
    for (const char* name : {"a", "b", "c"})
        kingdoms.AddKingdom(K(name));
    diplomacy.SetRelation(K("a"), K("c"), Diplomacy::enemy);
    diplomacy.SetRelation(K("b"), K("c"), Diplomacy::ally);
    std::ostringstream html;
    diplomacy.DumpHtml(html);
    // Each pair is shown once, above the diagonal: a and b neutral as 0, a and c enemy as 1, b and
    // c ally as 2. The cells on and below the diagonal are empty, and c has no row because its
    // pairs already stand in the rows of a and b.
    EXPECT_EQ(html.str(),
              "<html>\n<body>\n<br>\n<table border=1 cellpadding = 8>\n<tr>\n"
              "<td>Kingdom / Kingdom</td><td><b>a</b></td><td><b>b</b></td><td><b>c</b></td>\n"
              "<tr>\n<td><b>a</b></td><td><b></b></td><td><p><center>0<center></p></td>"
              "<td><p><center>1<center></p></td></tr>\n"
              "<tr>\n<td><b>b</b></td><td><b></b></td><td><p><center><center></p></td>"
              "<td><p><center>2<center></p></td></tr>\n"
              "</table>\n<br>\n</body>\n</html>\n");
}

TEST_F(KingdomsStore, TheDumpCommandWritesOnlyAPlainNameInTheProfileFolder)
{
    kingdoms.AddKingdom(K("a"));
    // A separator of either kind, the parent folder and no name at all give an empty path, so a
    // dump cannot leave the profile folder.
    for (const char* name : {"..", "../up.html", "a/b.html", "a\\b.html", ""})
        EXPECT_EQ(Game::DiplomacyConsole::DumpPath(name), "") << name;
    Game::DiplomacyConsole::Dump("relations.html");
    std::ifstream written(std::string(Game::DiplomacyConsole::DumpPath("relations.html")));
    std::string first;
    std::getline(written, first);
    EXPECT_EQ(first, "<html>");
    ReportRecorder reports;
    Game::DiplomacyConsole::Dump("../up.html");
    // The refused name produces one report, which quotes the name as it was given.
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Can't create stream ../up.html"), std::string::npos) << reports.lines[0];
}

TEST_F(KingdomsStore, EachSettingsActionArrivesFromItsStoredText)
{
    Game::Kingdom* north = kingdoms.AddKingdom(K("north"));
    struct Case {
        const char* text;
        Game::KingdomUserAction* action;
    };
    Game::ChangeFlagDefCostUserAction cost;
    Game::ChangeMinDutyMoneyUserAction duty;
    Game::ChangeMinCollectMoneyUserAction collect;
    // The key order, the case of the name and the extra humanplayer key vary between the texts,
    // and each must still lead to north.
    const Case cases[] = {
        {"{kind 2} {value 7.5} {kingdomdescriptor \"north\"}", &cost},
        {"{value 300} {kingdomdescriptor \"North\"}", &duty},
        {"{value 50} {kingdomdescriptor \"north\"} {humanplayer 0}", &collect},
    };
    for (const Case& c : cases) {
        xTest::eTextReader source(std::string("{") + c.text + "}");
        source.reader.GetToken(xIo::xSdl::lexBlockStart);
        c.action->Load(source.reader);
        c.action->Execute();
        // The action is stored and loaded back into itself, so the check below is on a kingdom
        // that has been through both directions.
        const std::string again = xTest::Written([&](auto& w) { c.action->Store(w); });
        xTest::eTextReader back("{" + again + "}");
        back.reader.GetToken(xIo::xSdl::lexBlockStart);
        c.action->Load(back.reader);
        EXPECT_EQ(c.action->kingdom, K("north")) << c.text;
    }
    EXPECT_EQ(north->flagPrices[2], 7.5f);
    EXPECT_EQ(north->minDutyMoney, 300.0f);
    EXPECT_EQ(north->minCollectMoney, 50.0f);
    // The four prices have kinds 0 to 3, so 4 is the first outside. The action still names north
    // from its last load, which leaves the kind as the only reason to refuse.
    cost.kind = 4;  // outside the kinds: nothing changes
    cost.value = 1.0f;
    cost.Execute();
    EXPECT_EQ(north->flagPrices, (std::array<float, 4>{0.0f, 0.0f, 7.5f, 0.0f}));
}

}  // namespace
