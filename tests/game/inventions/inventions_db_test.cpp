// The inventions base read from its graph: attributes, colours, the
// prerequisite matrix, the queries and the consistency checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/global_module.h"
#include "game/campaigns/campaigns_heavy_op.h"
#include "game/inventions/inventions_db.h"
#include "game/inventions/inventions_laboratory.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "game/xml/xml_graphml_graph.h"
#include "io/repository.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_raw_id.h"
#include "support/console_capture.h"
#include "tests/game/inventions/console_lines.h"
#include "tests/game/inventions/invention_graph.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

using namespace InventionFixtures;
using Names = std::vector<eTag>;

class InventionsDBTest : public RepositoryTest {
protected:
    // Writes definitions for farm and forge and mounts them, so that these two building names
    // resolve. The validation test relies on mine having none.
    InventionsDBTest()
    {
        GlobalDestroy("mod");
        Write("d/Entity/Farm/Farm.def", "{entity {constrain zero}}");
        Write("d/Entity/Forge/Forge.def", "{entity {constrain zero}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    }
    // The last test turns heavy operations off. Restoring the flag here and not in the test keeps
    // that from reaching other tests even when an assertion ends it early.
    ~InventionsDBTest() override
    {
        Game::vhHeavyOpAllowed = true;
        GlobalDestroy("mod");
    }

    // Goes through the real parser: the nodes and edges become a graph document, which is read
    // from memory and handed to the base. It replaces what the base held.
    void Load(const std::vector<std::string>& nodes, const std::vector<std::pair<std::string, std::string>>& edges)
    {
        const std::string text = InventionGraph(nodes, edges);
        StdLib::MemoryStreamIn in(int(text.size()), text.data());
        db.Load(XMLUtils::GraphmlGraph(in));
    }
    // A missing record fails the test without stopping it; the caller then reads an empty static
    // record, to which a reference stays valid.
    const Game::InventionInfo& Record(const char* name) const
    {
        const Game::InventionInfo* record = Game::FindRecordByTag(db, eTag(name));
        EXPECT_NE(record, nullptr) << name;
        static const Game::InventionInfo none;
        return record ? *record : none;
    }
    Names Parents(const char* name) const
    {
        Names parents;
        db.GetParents(eTag(name), parents);
        return parents;
    }
    // The console lines written since the last call, without their line ends.
    strings Lines() { return TakeLines(console); }

    OutputFlagsGuard flags{Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG};
    ReportRecorder reports;
    xTest::eConsoleCapture console;
    Game::InventionsDB db;
};

// Attributes are split at semicolons, and blanks around a key or a value are dropped, so "Building
// = Buildings/Guild" sets the building to "buildings/guild". The empty piece in ";;" passes
// without a message. The building level comes twice and the later one counts: 0x103 is 259, and
// its low byte is 3.
TEST_F(InventionsDBTest, AttributesAreCutTrimmedOfSpacesAndLowerCased)
{
    Load({Invention("n0", "Iron Plough", kOrdinary,
                    "cost money=150;Building = Buildings/Guild;building level=2;TIME=30;tag= Tools ;;cost wood=5;"
                    "building level=0x103")},
         {});
    const Game::InventionInfo& plough = Record("iron plough");
    EXPECT_EQ(plough.cost.Get(0), 150.0f);
    EXPECT_EQ(plough.cost.Get(1), 0.0f);
    // Resource 1 is not mentioned in the attributes: it reads 0 but still counts as used.
    EXPECT_TRUE(plough.cost.IsUsed(1));
    EXPECT_EQ(plough.building.Text(), "buildings/guild");
    EXPECT_EQ(plough.buildingLevel, 3);  // the last value, in 8 bits
    EXPECT_EQ(plough.tag, eTag("tools"));
    EXPECT_EQ(plough.time, 30.0f);
    EXPECT_FALSE(plough.global);
    // An unknown attribute is reported and skipped, and what follows it is still read, as the
    // level after it shows.
    EXPECT_EQ(Lines(), (strings{"Unknown invention attribute cost wood with value == 5"}));
}

TEST_F(InventionsDBTest, LevelsKeepTheirLowByteAndNumbersReadTheirLeadingDigits)
{
    struct Case {
        const char* text;
        int level;
        float time;
    };
    // 258 is 256 + 2, so 2 is kept; 0XfF is 255 with either case of letters; "7 levels" reads as 7
    // and "x" as 0. A negative time is loaded as it is, and it is Validate that objects to it.
    const Case cases[] = {{"building level=258;time=2.5s", 2, 2.5f},
                          {"building level=0XfF;time=x", 255, 0.0f},
                          {"building level=7 levels;time=-1", 7, -1.0f}};
    for (const Case& c : cases) {
        Load({Invention("n0", "a", kGlobal, c.text)}, {});
        EXPECT_EQ(Record("a").buildingLevel, c.level) << c.text;
        EXPECT_EQ(Record("a").time, c.time) << c.text;
        EXPECT_TRUE(Record("a").global);
    }
    // None of these odd numbers was worth a message.
    EXPECT_TRUE(Lines().empty());
}

// The bad node stands between two good ones, so both the record read before it and the one after
// it have to be gone.
TEST_F(InventionsDBTest, ANodeOfAnotherColourEmptiesTheWholeBase)
{
    Load({Invention("n0", "a", kOrdinary, "time=1"), Invention("n1", "b", "#0000FF", "time=1"),
          Invention("n2", "c", kGlobal, "time=1")},
         {{"n0", "n2"}});
    EXPECT_EQ(db.Count(), 0u);
    EXPECT_TRUE(db.Inventions().empty());
    EXPECT_EQ(Lines(), (strings{"Unknown color for invention b. Can't set global attribute. Inventions validation "
                                "failed. Inventions list cleared "}));
}

// The ids, the order in the file and the sorted names all differ, so a mix-up of indices would
// show. An edge runs from parent to child. Zinc's parents come out in name order, xylem then yoke,
// although the edge from Yoke was listed first.
TEST_F(InventionsDBTest, RecordsAreSortedByNameAndEdgesBecomeDirectParents)
{
    Load({Invention("z", "Zinc", kOrdinary, "time=1"), Invention("x", "Xylem", kOrdinary, "time=1"),
          Invention("w", "Wheel", kOrdinary, "time=1"), Invention("y", "Yoke", kOrdinary, "time=1")},
         {{"y", "z"}, {"x", "z"}, {"w", "x"}});
    Names all;
    db.GetAllNames(all);
    EXPECT_EQ(all, (Names{eTag("wheel"), eTag("xylem"), eTag("yoke"), eTag("zinc")}));
    EXPECT_EQ(Parents("zinc"), (Names{eTag("xylem"), eTag("yoke")}));
    EXPECT_EQ(Parents("xylem"), (Names{eTag("wheel")}));  // not transitive
    EXPECT_TRUE(Parents("wheel").empty());
    EXPECT_TRUE(Parents("nothing").empty());
    // An unknown name gives 0 and no failure, just as its parents are an empty list.
    EXPECT_EQ(db.GetTime(eTag("nothing")), 0.0f);
}

// The record is stored with its blanks but is not found when the edges are resolved. So the edge
// out of " Spaced " is reported by label, and the one from the unknown id by that id. The edge
// from Mill to " Spaced " adds no parent and no line either, hence two lines for three edges.
TEST_F(InventionsDBTest, EdgesFromUnknownOrBlankLabelledNodesAreReportedAndSkipped)
{
    Load({Invention("n0", " Spaced ", kOrdinary, "time=1"), Invention("n1", "Mill", kOrdinary, "time=1")},
         {{"n0", "n1"}, {"n1", "n0"}, {"gone", "n1"}});
    EXPECT_NE(Game::FindRecordByTag(db, eTag(" spaced ")), nullptr);  // the record keeps its blanks
    EXPECT_TRUE(Parents("mill").empty());
    EXPECT_TRUE(Parents(" spaced ").empty());
    // The message has the two bytes D0 B0 where a plain letter a would be expected, so retyping
    // the word by hand breaks the comparison.
    EXPECT_EQ(Lines(), (strings{"Inv\xD0\xB0lid inventions graph edge. Source node  Spaced  not found. Edge ignored ",
                                "Inv\xD0\xB0lid inventions graph edge. Source node gone not found. Edge ignored "}));
}

TEST_F(InventionsDBTest, NinetySixNodesLoadAndOneMoreLeavesTheBaseEmpty)
{
    std::vector<std::string> nodes;
    for (int i = 0; i < 97; ++i)
        nodes.push_back(Invention("n" + std::to_string(i), "i" + std::to_string(i), kOrdinary, "time=1"));
    // Leaves the last node out, which makes 96. Sorted as text, i0 comes first and i95 last, so
    // the edge joins the two ends of the prerequisite matrix.
    Load(std::vector<std::string>(nodes.begin(), nodes.end() - 1), {{"n0", "n95"}});
    EXPECT_EQ(db.Count(), 96u);
    EXPECT_EQ(Parents("i95"), (Names{eTag("i0")}));
    EXPECT_TRUE(reports.lines.empty());

    // The base still holds the 96 records when this starts. The 97th node does not just get cut
    // off: the old and the new records are gone.
    Load(nodes, {});
    EXPECT_EQ(db.Count(), 0u);
    EXPECT_TRUE(db.Inventions().empty());
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"Inventions/InventionsDB(110) : StackArray<96>: overflow 97"}));
}

TEST_F(InventionsDBTest, AMissingFileIsReportedAndLeavesTheBaseEmpty)
{
    Load({Invention("n0", "a", kOrdinary, "time=1")}, {});
    // Without an argument the graph is read from the mounted files, where there is none yet. The
    // record loaded above must not survive the failure.
    db.Load();
    EXPECT_EQ(db.Count(), 0u);
    const strings lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // Compared up to the quote, because the file's path comes after it.
    EXPECT_EQ(lines[0].find("Can not parse graphml document from file stream '"), 0u) << lines[0];

    const std::string text = InventionGraph({Invention("n0", "Plough", kOrdinary, "time=1")}, {});
    Write("d/GameData/Inventions/Inventions.graphml", text);
    // The directory is mounted again after the graph file has been written to it, so that the load
    // finds it.
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    db.Load();
    EXPECT_EQ(db.Count(), 1u);
    // The label was "Plough"; asking in capitals finds it as well.
    EXPECT_NE(Game::FindRecordByTag(db, eTag("PLOUGH")), nullptr);
}

TEST_F(InventionsDBTest, BuildingQueriesFollowTheOwnersKind)
{
    Load({Invention("a", "a", kOrdinary, "building=farm;building level=1"),
          Invention("b", "b", kOrdinary, "building=farm;building level=2"),
          Invention("c", "c", kOrdinary, "building=forge;building level=1")},
         {});
    xEntity::eEntity* farm = xEntity::xRaw::eId("farm").Entity();
    ASSERT_NE(farm, nullptr);
    // The queries take the building from the owner of the extender they are given, so the
    // laboratory serves as nothing more than a link to the farm.
    Game::Laboratory probe;  // any extender of the farm
    probe.SetOwner(farm);
    Names names;
    db.GetForBuilding(&probe, names);
    EXPECT_EQ(names, (Names{eTag("a"), eTag("b")}));
    // The list is the caller's to clear: the null query below leaves the name that is already in
    // it.
    names.clear();
    db.GetForBuildingLevel(&probe, 2, names);
    EXPECT_EQ(names, (Names{eTag("b")}));
    db.GetForBuilding(nullptr, names);
    EXPECT_EQ(names.size(), 1u);
    // Detached from the farm before it goes out of scope.
    probe.SetOwner(nullptr);
}

// The graph to load and the console lines that Validate has to print for it. The lines also give
// the expected result, so a case cannot ask for a failure without its message.
struct ValidationCase {
    const char* label;
    std::vector<std::string> nodes;
    std::vector<std::pair<std::string, std::string>> edges;
    strings lines;  // empty: valid
};

TEST_F(InventionsDBTest, ValidationReportsTheFirstFailure)
{
    // farm2 is the child in the prerequisite cases: an ordinary invention of the farm at level 2.
    const std::string farm1 = "building=farm;building level=1;time=1";
    const std::string farm2 = "building=farm;building level=2;time=1";
    // A global parent may belong to another building, an ordinary one may not, and a parent of
    // level 3 is too high for a child of level 2. "Twice" and "twice" clash because names are
    // lower-cased. In the case "level 0" the attribute is simply left out, which leaves the level
    // at 0.
    const ValidationCase cases[] = {
        {"empty", {}, {}, {}},
        {"a global parent of another building",
         {Invention("p", "p", kGlobal, "building=forge;building level=1"), Invention("c", "c", kOrdinary, farm2)},
         {{"p", "c"}},
         {}},
        {"an ordinary parent of another building",
         {Invention("p", "p", kOrdinary, "building=forge;building level=1"), Invention("c", "c", kOrdinary, farm2)},
         {{"p", "c"}},
         {"Invention validation failed. Invention c can not be invent because it's parent p have wrong building "
          "attribute ",
          "Invention(c)->building == farm", "Invention(p)->building == forge"}},
        {"a parent of a higher level",
         {Invention("p", "p", kOrdinary, "building=farm;building level=3"), Invention("c", "c", kOrdinary, farm2)},
         {{"p", "c"}},
         {"Invention validation failed. Invention c can not be invent because it's parent p have wrong building "
          "level attribute ",
          "Invention(c)->building level == 2", "Invention(p)->building level == 3"}},
        {"redefinition",
         {Invention("a", "Twice", kOrdinary, farm1), Invention("b", "twice", kOrdinary, farm1)},
         {},
         {"Inventions validation failed. Invention redefinition. Invention name : twice"}},
        {"a bad name",
         {Invention("a", "a/b", kOrdinary, farm1)},
         {},
         {"Inventions validation failed. Invlid invention name <a/b>. Invention name must be valid resource name "}},
        {"no building",
         {Invention("a", "a", kOrdinary, "building level=1")},
         {},
         {"Inventions validation failed. Empty building name in invention a"}},
        {"an unknown building",
         {Invention("a", "a", kOrdinary, "building=mine;building level=1")},
         {},
         {"Inventions validation failed. Building mine not valid. Check mine.def file."}},
        {"level 0",
         {Invention("a", "a", kOrdinary, "building=farm;time=1")},
         {},
         {"Inventions validation failed. Zero building level."}},
        {"a negative time",
         {Invention("a", "a", kOrdinary, "building=farm;building level=1;time=-2")},
         {},
         {"Inventions validation failed.  production time must be non negative."}},
    };
    for (const ValidationCase& c : cases) {
        Load(c.nodes, c.edges);
        // Throws away whatever the load printed, so that the comparison below sees the lines of
        // Validate alone.
        Lines();
        EXPECT_EQ(db.Validate(), c.lines.empty()) << c.label;
        EXPECT_EQ(Lines(), c.lines) << c.label;
        // For the redefinition this means 2: both records of the same name stay in the base.
        EXPECT_EQ(db.Count(), c.nodes.size()) << c.label;  // validation changes nothing
    }
}

TEST_F(InventionsDBTest, WithHeavyOperationsOffEverythingValidates)
{
    // Breaks several rules at once, with a repeated name, no buildings and a negative time, so
    // that a check still running would be noticed.
    Load({Invention("a", "Twice", kOrdinary, "time=1"), Invention("b", "twice", kOrdinary, "time=-1")}, {});
    Game::vhHeavyOpAllowed = false;
    // With the flag off, true means that the checks were skipped and not that the base is in
    // order.
    EXPECT_TRUE(db.Validate());
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
