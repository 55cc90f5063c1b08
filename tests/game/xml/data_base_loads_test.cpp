// The engine start's data bases: each reports a missing document on the
// report channel and stays empty, accepts an empty root, and reads its
// entries' names.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/css/css_data_base.h"
#include "game/css/css_registry.h"
#include "game/css/css_trajectories.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventions/inventions_db.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/magic/magic_perks_database.h"
#include "io/repository.h"
#include "loombase/console_script.h"
#include "support/console_capture.h"
#include "tests/game/inventions/invention_graph.h"
#include "tests/game/support/action_files.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

struct DataBaseCase {
    const char* label;
    // Where the fixture goes under the resource folder, in mixed case.
    const char* fixture;
    // The report of a missing document.
    const char* missing;
    // Loads and answers how many entries the base holds.
    std::function<size_t()> load;
};

// Makes one entry for each character and keeps repeats, so "abca" gives four entries with a at
// both ends. The text has no root element; the caller wraps it.
std::string Entries(const std::string& names)
{
    std::string children;
    for (char name : names)
        children += std::string("<e><s_name>") + name + "</s_name></e>";
    return children;
}

const DataBaseCase kCases[] = {
    {"Perks", "GameData/Units/Perks.xml",
     "Magic/PerksDatabase(0) : Cannot load \"/gameData/units/perks.xml\" document.",
     [] {
         Game::PerksDatabase db;
         db.Load();
         std::vector<eTag> names;
         db.CollectNames(names);
         return names.size();
     }},
};

class DataBaseLoadsTest : public RepositoryTest, public ::testing::WithParamInterface<DataBaseCase> {
protected:
    // Writes one file under res/ and mounts that whole folder at the repository's root, so files
    // written there earlier in the test come along with it.
    void Mount(const std::string& relative, const std::string& xml)
    {
        Write("res/" + relative, xml);
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    }
    // Built with the fixture, before the test body runs, so it catches the reports of the first
    // load too.
    ReportRecorder reports;
};

TEST_P(DataBaseLoadsTest, AMissingDocumentIsReportedAndLeavesTheBaseEmpty)
{
    // The folder is mounted with an unrelated document in it, so the load fails for want of its
    // own file and not for want of a mount.
    Write("res/Other.xml", "<root/>");
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    EXPECT_EQ(GetParam().load(), 0u);
    ASSERT_FALSE(reports.lines.empty());
    EXPECT_EQ(reports.lines.back(), GetParam().missing);
}

TEST_P(DataBaseLoadsTest, AnEmptyRootIsAcceptedSilently)
{
    Mount(GetParam().fixture, "<root></root>");
    EXPECT_EQ(GetParam().load(), 0u);
    // The streamed front() is evaluated only when the check fails, and then there is at least one
    // line to show.
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
}

TEST_P(DataBaseLoadsTest, EntriesAreReadByNameOnceEach)
{
    Mount(GetParam().fixture, "<root>" + Entries("abca") + "</root>");
    // Of the entries a, b, c, a the last repeats the first name, so three are left.
    EXPECT_EQ(GetParam().load(), 3u);
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
}

// The label ends the test's name, as in EntriesAreReadByNameOnceEach/Perks, so it must be unique
// among the rows and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Bases, DataBaseLoadsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Borrows Mount and reports for tests that have no row of kCases. They are plain TEST_F tests, so
// they must not call GetParam(): gtest aborts when there is no parameter.
class DataBaseLimitsTest : public DataBaseLoadsTest {};

TEST_F(DataBaseLimitsTest, UnitActionsLoadOnlyWhenBothFilesLoad)
{
    Mount("GameData/Units/Unit_Actions.xml", ActionFile({RulesEntry("a").Xml(), RulesEntry("b").Xml()}));
    auto db = std::make_unique<Game::UnitActions::ActionsDB>();
    EXPECT_FALSE(db->Load());
    EXPECT_EQ(db->Count(), 0u);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0],
              "UnitActions/ActionsDB(0) : Cannot load \"/gamedata/units/action_effects.xml\" document.");

    Mount("GameData/Units/Action_Effects.xml", "<root/>");
    // The same object loads again after its failure, which had kept neither action. An empty root
    // is enough for the effects file, and a and b now count.
    EXPECT_TRUE(db->Load());
    EXPECT_EQ(db->Count(), 2u);
    EXPECT_NE(db->Find(eTag("a")), nullptr);
}

TEST_F(DataBaseLimitsTest, InventionEdgesFromUnknownNodesAreReportedAndIgnored)
{
    using namespace InventionFixtures;
    // Edges go by graph id, while GetParents below goes by the invention's name. The edge p to m
    // is good; f is no node of this graph, so that edge alone is dropped and mill keeps plough as
    // its one parent.
    Mount("GameData/Inventions/Inventions.GraphML",
          InventionGraph({Invention("p", "Plough", kOrdinary, "time=1"), Invention("m", "Mill", kOrdinary, "time=1")},
                         {{"p", "m"}, {"f", "m"}}));
    xTest::eConsoleCapture console;
    Game::InventionsDB db;
    {
        OutputFlagsGuard flags{Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG};
        db.Load();
    }
    EXPECT_EQ(db.Count(), 2u);
    std::vector<eTag> parents;
    db.GetParents(eTag("mill"), parents);
    EXPECT_EQ(parents, (std::vector<eTag>{eTag("plough")}));
    // Compared byte for byte: the first word holds two bytes outside ASCII, so retyping it in
    // plain letters would break the match, and the space before the line end counts too.
    EXPECT_EQ(console.Lines(),
              (strings{"Inv\xD0\xB0lid inventions graph edge. Source node f not found. Edge ignored \n"}));

    console.Clear();
    // With nothing mounted, a second load into the filled base leaves it empty, so earlier
    // inventions do not outlive a failed load. This failure goes to the console and not to the
    // report channel.
    xIo::xRepository::Clear();
    db.Load();
    EXPECT_EQ(db.Count(), 0u);
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0].find("Can not parse graphml document from file stream '"), 0u);
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(DataBaseLimitsTest, CutScenesAreListedSortedAndTrajectoriesFoundOrReported)
{
    Game::CSSDataBase css;
    Game::Trajectories flights;
    css.Load();
    flights.Load();
    EXPECT_TRUE(css.Names().empty());
    EXPECT_FALSE(flights.Loaded());
    EXPECT_EQ(reports.lines, (std::vector<std::string>{
                                 "CSS/CSSDataBase(0) : CSSDataBase: no cut scenes in \"/entity/css/\".",
                                 "CSS/Trajectories(0) : Can not find camera trajectoriesDB . File "
                                 "/gameData/CSS/camera_trajectories.set not exist."}));

    reports.lines.clear();
    // The files are written out of alphabetical order and before the mount. Bridge lies directly
    // in the folder, Intro and Outro in folders of their own name; Cam, which shares Intro's
    // folder, is not listed.
    Write("res/Entity/CSS/Outro/Outro.xml", "<root/>");
    Write("res/Entity/CSS/Intro/Intro.xml", "<root/>");
    Write("res/Entity/CSS/Intro/Cam.xml", "<root/>");
    Write("res/Entity/CSS/Bridge.xml", "<root/>");
    Mount("GameData/CSS/Camera_Trajectories.set", "");
    css.Load();
    flights.Load();
    EXPECT_EQ(css.Names(), (std::vector<string>{"bridge", "intro", "outro"}));
    EXPECT_TRUE(flights.Loaded());
    EXPECT_TRUE(reports.lines.empty());

    // The console lists the application's data base, one line a name.
    Game::Application::Instance().CreateGlobalObjects();
    // The command lists this base and not the local css above, so it needs a load of its own
    // before the command runs.
    Game::Application::Instance().GetGlobalCSSDataBase()->Load();
    Game::RegisterCSS();
    xTest::eConsoleCapture console;
    xConsole::ExecString("{vhEnumAllCSS}", nullptr);
    // The command's own answer follows its lines.
    const std::string lines = "css entity {name = bridge}\ncss entity {name = intro}\ncss entity {name = outro}\n";
    EXPECT_EQ(std::string(console.Text().c_str()).substr(0, lines.size()), lines);
}

}  // namespace
