// The visual patches' file beyond its limits and the players' record
// following the game: refused entries are reported, a repeated name finds
// the first patch, announced patches are added once, and a level's end
// empties the record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/event.h"
#include "game/campaigns/campaigns_registry.h"
#include "game/campaigns/campaigns_visual_patches.h"
#include "game/gui/gui_multiplayer_fraction.h"
#include "game/gamestates/gamestates_application.h"
#include "game/utility/utility_engine_file_stream.h"
#include "io/repository.h"
#include "loombase/console_script.h"
#include "support/console_capture.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

using Game::VisualPatchesDB;
using Game::VisualPatchesStaticData;

// The mixed-case path that Load() writes below temp is found under this spelling too, so the
// lookup doesn't depend on case. The reports quote the path as spelled here, which is why the
// expected lines are built from this constant.
constexpr const char* kFile = "/gameData/visual_patches/visual_patches.xml";

// An item replacing the raw with "New_" and the raw.
std::string Entity(const std::string& raw)
{
    // The base stores both names in lower case: "D" comes back as raw "d" and new mesh "new_d".
    return "<entity><s_raw>" + raw + "</s_raw><s_new_mesh>New_" + raw + "</s_new_mesh></entity>";
}

// Works on the shared database and player record reached through the static Get(), so whatever a
// test leaves in them would meet the next one; both are emptied before and after each test.
class VisualPatchesDBTest : public RepositoryTest {
protected:
    VisualPatchesDBTest()
    {
        Game::Application::Instance().CreateGlobalObjects();
        Game::RegisterCampaigns();
        Database().Clear();
        Data().Clear();
    }
    ~VisualPatchesDBTest() override
    {
        Database().Clear();
        Data().Clear();
    }

    static VisualPatchesDB& Database() { return VisualPatchesDB::Get(); }
    static VisualPatchesStaticData& Data() { return VisualPatchesStaticData::Get(); }

    bool Load(const std::string& xml)
    {
        // The file has to be written before the mount and the mount made before the stream opens;
        // the result is the database's own verdict on the stream.
        Write("res/GameData/Visual_Patches/Visual_Patches.xml", xml);
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
        Utility::EngineFileStreamIn in(kFile);
        return Database().Load(in);
    }

    static std::string Dump()
    {
        // The capture must be alive while the command runs. The command's odd spelling is its
        // registered name and has to stay as it is.
        xTest::eConsoleCapture console;
        xConsole::ExecString("{vhDumpVisulaPatchesStaticData}", nullptr);
        return console.Text().c_str();
    }

    // As a member it is built before the constructor's body runs, so a report made during the
    // setup would count in the exact comparisons of lines too.
    ReportRecorder reports;
};

TEST_F(VisualPatchesDBTest, EntriesBeyondTheLimitsAreReportedAndRefused)
{
    std::string xml = "<root><item><s_name>Bare</s_name><note/></item>";
    xml += "<item><s_name>Five</s_name>";
    for (const char* raw : {"A", "B", "C", "D", "E"})
        xml += Entity(raw);
    xml += "</item>";
    xml += "<item><s_name>Bare</s_name>" + Entity("F") + "</item>";
    xml += "<patch><s_name>Stray</s_name></patch>";
    // With these six the file has nine items for eight places: Bare, Five, the second Bare and P0
    // to P4 fill indexes 0 to 7, and P5 is refused. The patch element takes no place.
    for (int i = 0; i < 6; ++i)
        xml += "<item><s_name>P" + std::to_string(i) + "</s_name></item>";
    EXPECT_TRUE(Load(xml + "</root>"));

    ASSERT_EQ(Database().Patches().size(), 8u);
    EXPECT_EQ(Database().Patches()[7].name, "P4");
    const Game::VisualPatchData* bare = Database().Find("Bare");
    ASSERT_NE(bare, nullptr);
    // Find() returns a pointer into the list itself, and the first of two equal names wins: the
    // second Bare, at index 2, has an item while this one has none.
    EXPECT_EQ(bare, &Database().Patches()[0]);
    EXPECT_TRUE(bare->items.empty());
    const Game::VisualPatchData* five = Database().Find("Five");
    ASSERT_NE(five, nullptr);
    // The fifth entity is refused but its patch stays, so A to D remain and index 3 is "d".
    ASSERT_EQ(five->items.size(), 4u);
    EXPECT_EQ(five->items[3].raw.Text(), "d");
    EXPECT_EQ(five->items[3].newMesh.Text(), "new_d");
    // One line for each refusal, in the order of their causes in the XML: Five's fifth entity, the
    // patch element, then P5. The note inside the first Bare brings no line, and Load() still
    // returns true.
    EXPECT_EQ(reports.lines,
              (std::vector<std::string>{
                  "Campaigns/VisualPatchData(0) : Cann not add new item to game patch data. Max items count == 4 "
                  "please anlarge entityPatchData buffer",
                  std::string("Campaigns/VisualPatchesDB(0) : Error reading ") + kFile,
                  "Campaigns/VisualPatchesDB(0) : Room for 8 visual patches, patch \"P5\" skipped."}));
}

TEST_F(VisualPatchesDBTest, AFileThatDoesNotReadLeavesTheBaseEmpty)
{
    // An entry from before the load shows that a failed load empties the base rather than leaving
    // its old content.
    Database().Add({"old", {}});
    EXPECT_FALSE(Load("<root><item>"));
    EXPECT_TRUE(Database().Patches().empty());
    ASSERT_FALSE(reports.lines.empty());
    // Just the last line is compared, so reports made earlier while reading the broken XML don't
    // matter.
    EXPECT_EQ(reports.lines.back(), std::string("Campaigns/VisualPatchesDB(0) : Can't init VisualPatchesDB. Bad stream "
                                                "assigned. {stream = ") + kFile + "}");
}

TEST_F(VisualPatchesDBTest, AnnouncedPatchesAreAddedOnceAndALevelsEndEmptiesTheRecord)
{
    ASSERT_TRUE(Load("<root><item><s_name>Bare</s_name></item><item><s_name>Roofs</s_name>" + Entity("House") +
                     "</item></root>"));
    // The second round shows that the record fills again after being emptied, and that a lost
    // level empties it just as a won one does.
    for (const uint32_t end : {VisualPatchesStaticData::kEventLevelWon, VisualPatchesStaticData::kEventLevelLost}) {
        // Of four announcements for player 7 two stay: the second Bare is a repeat and Missing is
        // not in the base.
        for (const char* name : {"Bare", "Roofs", "Bare", "Missing"}) {
            const VisualPatchesStaticData::Announced data(7, name);
            eEvent(VisualPatchesStaticData::kEventAnnounced, &data).Send();
        }
        // Player 3 comes after player 7, so entry 0 is still player 7's while the dump has to put
        // 3 first.
        Data().AddPatch(3, "Roofs");
        ASSERT_EQ(Data().Entries().size(), 2u);
        EXPECT_EQ(Data().Entries()[0].patches, (std::vector<string>{"Bare", "Roofs"}));
        // Players in ascending id; a patch without items tells nothing.
        const std::string line = "VisualPatch static data item {clientID = %d, clientKingdom = , oldEntity house, "
                                 "newEntity = new_house}\n";
        std::string expected;
        for (const char* id : {"3", "7"})
            expected += line.substr(0, line.find("%d")) + id + line.substr(line.find("%d") + 2);
        // Two lines are expected, one for each player's Roofs. The comparison covers the start of
        // the dump and leaves open what follows.
        EXPECT_EQ(Dump().substr(0, expected.size()), expected);

        eEvent(end).Send();
        EXPECT_TRUE(Data().Entries().empty());
        EXPECT_EQ(Dump().find("VisualPatch"), std::string::npos);
    }
}

TEST_F(VisualPatchesDBTest, AClientsKingdomIsTheOneTheFactionWindowGivesIt)
{
    ASSERT_TRUE(Load("<root><item><s_name>Roofs</s_name>" + Entity("House") + "</item></root>"));
    auto& players = Game::Ui::MultiplayerFractionWindow::KingdomPlayers();
    // The list is shared by the whole program, so it is cleared at the end. After this push the
    // test uses EXPECT, which goes on after a failure, so the clear is still reached.
    players.push_back({eTag("north"), 3, "Ann"});
    EXPECT_EQ(Game::KingdomOfClient(3), eTag("north"));
    // A client that is not in the list gets the empty tag.
    EXPECT_EQ(Game::KingdomOfClient(4), eTag());
    Data().AddPatch(3, "Roofs");
    EXPECT_NE(Dump().find("{clientID = 3, clientKingdom = north, oldEntity house"), std::string::npos) << Dump();
    players.clear();
}

TEST_F(VisualPatchesDBTest, APatchTheBaseNoLongerHoldsIsNamedByTheDump)
{
    Database().Add({"Roofs", {}});
    Data().AddPatch(1, "Roofs");
    // The record keeps patch names and not pointers, so Roofs outlives its entry in the base. The
    // dump's message then lists both names of the player, although Other is found.
    Database().Clear();
    Database().Add({"Other", {}});
    Data().AddPatch(1, "Other");
    EXPECT_NE(Dump().find("Patch {Roofs Other} not found"), std::string::npos);

    xTest::eConsoleCapture console;
    xConsole::ExecString("{vhShowVisualPatchesDBSize}", nullptr);
    // rfind() from position 0 is a test for the beginning of the text; the number after it is left
    // open.
    EXPECT_EQ(std::string(console.Text().c_str()).rfind("VisualPatchesDB size == ", 0), 0u) << console.Text();
}

}  // namespace
