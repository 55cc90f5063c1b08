// The RPG parameters table: rows by type from the groups of the file, the
// first row of a type kept, the look-up's error, and the reports of a file
// that breaks the table's limits.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/magic/magic_rpg_params_table.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "io/repository.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

using Game::RpgParamsTable;

// Copies the text into a byte vector for the parser and takes ownership of the tree it returns.
// Tests that keep the root check it for null before they dereference it.
std::unique_ptr<DXML::Node> Xml(const std::string& text)
{
    return std::unique_ptr<DXML::Node>(
        DXML::Node::LoadFromXML(std::vector<uint8_t>(text.begin(), text.end()), DXML::LOAD_TEXT));
}

// Builds one row with a type and a strength. std::to_string prints a float with six decimals, so 1
// is written as 1.000000; an empty type still gives an s_type element, only with nothing in it.
std::string Row(const std::string& type, float strength)
{
    return "<u><s_type>" + type + "</s_type><f_strength>" + std::to_string(strength) + "</f_strength></u>";
}

TEST(RpgParamsTableTest, RowsAreFoundByTypeAndATypeListedTwiceKeepsItsFirstRow)
{
    // "Knight" and "knight" differ only in case and sit in different groups, so they collide as
    // one type across groups. The row with strength 1 comes first in the file and must win over
    // the one with 3.
    const auto root = Xml("<root><Heroes>" + Row("Knight", 1) + Row("archer", 2) + "</Heroes><monsters>" +
                          Row("knight", 3) + Row("", 4) + "</monsters></root>");
    ASSERT_NE(root, nullptr);
    ReportRecorder reports;
    RpgParamsTable table;
    table.Build(*root);
    EXPECT_TRUE(reports.lines.empty());
    // The repeated knight row still counts towards the size; only the look-up prefers the earlier
    // one.
    EXPECT_EQ(table.Size(), 4u);
    EXPECT_EQ(table.Find(eTag("KNIGHT")).strength, 1.0f);
    EXPECT_EQ(table.Find(eTag("archer")).strength, 2.0f);
    // A default tag equals the empty type, so the row with an empty s_type is reachable.
    EXPECT_EQ(table.Find(eTag()).strength, 4.0f);
    // Building again replaces the rows.
    table.Build(*Xml("<root><g>" + Row("archer", 5) + "</g></root>"));
    EXPECT_EQ(table.Find(eTag("archer")).strength, 5.0f);
    // The second Build held only an archer, so a knight found here would be left over from the
    // first.
    EXPECT_THROW(table.Find(eTag("knight")), std::runtime_error);
}

TEST(RpgParamsTableTest, AMissingTypeThrowsNamingTheEntityAndTheFile)
{
    // The table is never built, so the look-up runs on an empty one and must throw rather than
    // return some default row.
    RpgParamsTable table;
    try {
        table.Find(eTag("ghost_unit"));
        FAIL() << "no throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot find rpg parameters for entity \"ghost_unit\".\r\n Check file "
                                   "\"/gamedata/units/rpg_params.xml\" for errors");
    }
}

TEST(RpgParamsTableTest, BrokenRowsAndRowsPastTheCapacityAreReportedAndSkipped)
{
    // The first row has no s_type. The second takes just the opening "<u>" from Row, the first
    // three characters, and then gives a type and a Distance part holding a single value.
    std::string rows = "<u><f_strength>1</f_strength></u>" + Row("half", 1).substr(0, 3) +
                       "<s_type>half</s_type><Distance><f_h2hDa>1</f_h2hDa></Distance></u>";
    // Types t0 to t301 make 302 good rows, two more than the table has room for.
    for (int i = 0; i < 302; ++i)
        rows += Row("t" + std::to_string(i), float(i));
    const auto root = Xml("<root><g>" + rows + "</g></root>");
    ASSERT_NE(root, nullptr);
    ReportRecorder reports;
    RpgParamsTable table;
    table.Build(*root);
    EXPECT_EQ(table.Size(), RpgParamsTable::kCapacity);
    // The last row kept is t299, so the two broken rows before it used up no room; had they done
    // so, t298 would already be missing.
    EXPECT_EQ(table.Find(eTag("t299")).strength, 299.0f);
    EXPECT_THROW(table.Find(eTag("t300")), std::runtime_error);
    EXPECT_THROW(table.Find(eTag("half")), std::runtime_error);
    // One report for each broken row, but a single summary for all the rows past the capacity.
    ASSERT_EQ(reports.lines.size(), 3u);
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with". The
    // reason after "skipped: " is left open.
    EXPECT_EQ(reports.lines[0].rfind("Magic/RpgParamsTable(1) : \"/gamedata/units/rpg_params.xml\": row 0 of \"g\" "
                                     "skipped: ",
                                     0),
              0u)
        << reports.lines[0];
    EXPECT_EQ(reports.lines[1].rfind("Magic/RpgParamsTable(1) : \"/gamedata/units/rpg_params.xml\": row 1 of", 0),
              0u)
        << reports.lines[1];
    EXPECT_EQ(reports.lines[2],
              "Magic/RpgParamsTable(2) : \"/gamedata/units/rpg_params.xml\": room for 300 rows, 2 rows skipped.");
}

class RpgParamsTableLoadTest : public RepositoryTest {
protected:
    // Writes the file under the temporary directory first and mounts that directory at the root
    // afterwards, so the file is there when the mount is made. A test may call it again to add
    // another file.
    void Mount(const std::string& relative, const std::string& xml)
    {
        Write("res/" + relative, xml);
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    }
    ReportRecorder reports;
};

TEST_F(RpgParamsTableLoadTest, TheFileLoadsWhateverItsCaseAndAMissingOneIsReported)
{
    RpgParamsTable table;
    // Mounts a repository that has some file but not the parameters, so the load fails on the
    // missing document alone.
    Mount("Other.xml", "<root/>");
    table.Load();
    EXPECT_EQ(table.Size(), 0u);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0],
              "Magic/RpgParamsTable(0) : Cannot load \"/gamedata/units/rpg_params.xml\" document.");
    // Dropped so that the check after the second load sees only that load's reports.
    reports.lines.clear();
    // The file is stored in mixed case, while the path in the report above is all lower case; the
    // same table then loads it.
    Mount("GameData/Units/RPG_Params.xml", "<root><g>" + Row("knight", 6) + "</g></root>");
    table.Load();
    EXPECT_TRUE(reports.lines.empty());
    EXPECT_EQ(table.Find(eTag("knight")).strength, 6.0f);
}

}  // namespace
