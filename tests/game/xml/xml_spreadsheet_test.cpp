/*
 * Writes spreadsheet XML into a temporary folder, loads it with XMLNotes::Workbook and checks
 * sheets, rows, cells, styles and error texts. One large sample covers positions and styles; the
 * other tests build small sheets from fragments. The second argument of the constructor and of
 * LoadFile decides whether styles are read. Rows and columns are counted from zero in the calls
 * but from one in the file's indexes and in the messages. Most files share one path, so a new one
 * replaces the one before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/xml/xml_spreadsheet_workbook.h"
#include "tests/support/temp_folder.h"

namespace {

// The Workbook element is left open here. The large sample closes it itself, so tests join the two
// directly; the fixture's Write adds the closing tag and is meant for bare worksheets.
const char* const kHead =
    "<?xml version=\"1.0\"?>\n"
    "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
    " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n";

// Two sheets of one name, a sheet without rows, styles of every kind and
// the row and cell positions the designers' tables use.
const char* const kBook =
    " <Styles>\n"
    "  <Style ss:ID=\"Default\"><Interior ss:Color=\"#00FF00\"/></Style>\n"
    "  <Style ss:ID=\"s21\"><Interior ss:Color=\"#FF0000\" ss:Pattern=\"Solid\"/></Style>\n"
    "  <Style ss:ID=\"s22\"><Interior ss:Color=\"#ff0000\"/></Style>\n"
    "  <Style ss:ID=\"s23\"><Font ss:Bold=\"1\"/></Style>\n"
    " </Styles>\n"
    " <Worksheet ss:Name=\"Units\">\n"
    "  <Table>\n"
    "   <Row ss:StyleID=\"s21\"><Cell><Data ss:Type=\"String\">first</Data></Cell></Row>\n"
    "   <Row ss:Index=\"5\"><Cell ss:Index=\"3\"><Data>x</Data></Cell></Row>\n"
    "   <Row><Cell/><Cell><Data>a</Data></Cell></Row>\n"
    "   <Row><Cell ss:Index=\"4\"/><Cell><Data>b</Data></Cell></Row>\n"
    "   <!-- a comment takes a row -->\n"
    "   <Row><Cell><Data>1</Data></Cell><!-- and a cell --><Cell><Data>2</Data></Cell></Row>\n"
    "   <Row><Cell><ss:Data ss:Type=\"String\" xmlns=\"http://www.w3.org/TR/REC-html40\"><B>Big</B>"
    "<Font>dog</Font></ss:Data></Cell><Cell ss:MergeDown=\"1\"><Data>  lead and trail  </Data></Cell></Row>\n"
    "   <Row><Cell><Data>last</Data></Cell></Row>\n"
    "  </Table>\n"
    " </Worksheet>\n"
    " <Worksheet ss:Name=\"Units\"><Table><Row><Cell><Data>second</Data></Cell></Row></Table></Worksheet>\n"
    " <Worksheet ss:Name=\"Alpha\"><Table/></Worksheet>\n"
    " <Worksheet ss:Name=\"Beta\"><Table><Row ss:StyleID=\"s21\">"
    "<Cell ss:StyleID=\"Default\"><Data>d</Data></Cell><Cell ss:StyleID=\"s-1\"><Data>e</Data></Cell>"
    "<Cell ss:StyleID=\"s22\"><Data>f</Data></Cell></Row></Table></Worksheet>\n"
    "</Workbook>\n";

class SpreadsheetTest : public ::testing::Test {
protected:
    // The workbook of the given worksheets (and styles), written as a file.
    std::string Write(const std::string& body, const std::string& name = "book.xml")
    {
        // With the default name each call overwrites book.xml. A workbook loaded earlier is not
        // affected, and tests can foretell the path that an error message will name.
        const std::string path = folder / name;
        WriteFileBytes(path, kHead + body + "</Workbook>\n");
        return path;
    }
    // Returns the text of the exception, or an empty string when the file loads, so a table can
    // hold good and bad cases side by side.
    std::string Message(const std::string& body)
    {
        try {
            XMLNotes::Workbook book(Write(body), false);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    std::vector<std::string> CellTexts(const XMLNotes::Row& row)
    {
        std::vector<std::string> texts;
        // A cell that only fills a gap has null data. The marker keeps it apart from a cell whose
        // text is empty.
        for (const XMLNotes::Cell& cell : row.cells)
            texts.push_back(cell.data ? cell.GetText() : "<none>");
        return texts;
    }

    TempFolder folder;
};

using Texts = std::vector<std::string>;

TEST_F(SpreadsheetTest, RowsAndCellsLandWhereTheirIndexesAndCommentsPutThem)
{
    const std::string path = folder / "book.xml";
    WriteFileBytes(path, std::string(kHead) + kBook);
    XMLNotes::Workbook book(path, true);
    // The sample has four worksheets. The second "Units" gives way to the first, and "Alpha" has
    // no rows and is dropped. "Beta" comes first although it is last in the file.
    ASSERT_EQ(book.Sheets().size(), 2u);
    EXPECT_EQ(book.Sheets().begin()->name, "Beta");
    EXPECT_EQ(book.FindSheet("Alpha"), book.Sheets().end());

    const XMLNotes::Sheet& units = book.GetSheet("Units");
    EXPECT_EQ(units.fileName, path);
    // Row 1 is followed by a jump to row 5, which leaves three empty rows. Two more rows, the
    // comment and three last rows follow: 1 + 3 + 1 + 2 + 1 + 3 is 11.
    ASSERT_EQ(units.rows.size(), 11u);
    EXPECT_EQ(CellTexts(units.rows[0]), Texts{"first"});
    for (size_t r = 1; r < 4; ++r)
        EXPECT_TRUE(units.rows[r].cells.empty()) << r;
    // ss:Index="3" puts the text in the third cell, so two cells without data are put in before
    // it.
    EXPECT_EQ(CellTexts(units.rows[4]), (Texts{"<none>", "<none>", "x"}));
    EXPECT_EQ(CellTexts(units.rows[5]), (Texts{"<none>", "a"}));
    // The empty cell sits at index 4, and the next one follows it as the fifth.
    EXPECT_EQ(CellTexts(units.rows[6]), (Texts{"<none>", "<none>", "<none>", "<none>", "b"}));
    EXPECT_TRUE(units.rows[7].cells.empty());
    // The comment between the two cells takes a column of its own, just as the comment above took
    // a row.
    EXPECT_EQ(CellTexts(units.rows[8]), (Texts{"1", "<none>", "2"}));
    // The texts of the nested elements are joined with a space. Trailing spaces are cut, while
    // leading ones stay.
    EXPECT_EQ(CellTexts(units.rows[9]), (Texts{"Big dog", "  lead and trail"}));
    // The merge of 1 is allowed because one more row follows this one.
    EXPECT_EQ(units.rows[9].cells[1].mergeDown, 1);
    EXPECT_EQ(units.rows[9].cells[0].mergeDown, 0);
    EXPECT_EQ(book.GetCellData("Units", 4, 2), units.rows[4].cells[2].data);
    EXPECT_NE(book.GetCellData("Units", 4, 2), nullptr);
    // In order: a filler cell, a column past the end of the row, a negative row, a negative
    // column, and row 11 of a sheet whose last row is 10. None of them throws.
    for (auto [row, column] : std::vector<std::pair<int, int>>{{4, 0}, {4, 3}, {-1, 0}, {0, -1}, {11, 0}})
        EXPECT_EQ(book.GetCellData("Units", row, column), nullptr) << row << "," << column;
}

TEST_F(SpreadsheetTest, CountedStylesKeepTheirColoursAsWritten)
{
    const std::string path = folder / "book.xml";
    WriteFileBytes(path, std::string(kHead) + kBook);
    XMLNotes::Workbook book(path, true);
    // Of the four styles, "Default" has no number after an s, and "s23" has no Interior colour.
    // That leaves s21 and s22, whose ids are the numbers.
    ASSERT_EQ(book.Styles().size(), 2u);
    EXPECT_EQ(book.Styles()[0].id, 21);
    EXPECT_EQ(book.Styles()[0].colour, 0xFFFF0000u);
    // Lower-case letters are not read as hex digits: 'f' counts 47.
    EXPECT_EQ(book.Styles()[1].id, 22);
    // The red digits "ff" come to 47 * 16 + 47 = 799, which is 0x31F, and 1F is what shows in the
    // red place. A change to the digit reading would alter this number.
    EXPECT_EQ(book.Styles()[1].colour, 0xFF1F0000u);

    // A cell takes its own style if that style was counted, and the row's otherwise. The addresses
    // show that cells point into the workbook's own list.
    const XMLNotes::Row& row = book.GetSheet("Beta").rows[0];
    EXPECT_EQ(row.cells[0].style, &book.Styles()[0]);   // "Default": the row's style
    EXPECT_EQ(row.cells[1].style, &book.Styles()[0]);   // "s-1": the row's style
    EXPECT_EQ(row.cells[2].style, &book.Styles()[1]);
    // This cell names no style at all, and it takes the row's as well.
    EXPECT_EQ(book.GetSheet("Units").rows[0].cells[0].style, &book.Styles()[0]);

    XMLNotes::Workbook plain(path, false);
    EXPECT_TRUE(plain.Styles().empty());
    // With styles turned off the cell has a null style, although the file names s22 for it.
    EXPECT_EQ(plain.GetSheet("Beta").rows[0].cells[2].style, nullptr);
    EXPECT_EQ(plain.GetSheet("Units").rows[0].cells[0].GetText(), "first");   // the first sheet of the name
}

TEST_F(SpreadsheetTest, GettersReadTheTextOnlyAsFarAsTheirRulesGo)
{
    struct Case {
        const char* text;
        bool range;
        int low, high;
        bool flag;
        int integer;
        float real;
    };
    // "7-3" is put in order as 3 to 7, is no integer, and reads as the float 7. In "-4" the minus
    // is a sign and not a range. "12a" is refused as a range and as an integer, but the float
    // takes the number it begins with. A single number is a range of itself, and "2" is not true.
    const Case cases[] = {
        {"7-3", true, 3, 7, false, -1, 7.0f}, {"5", true, 5, 5, false, 5, 5.0f},
        {"", false, 0, 0, false, -1, -2.0f},  {"a", false, 0, 0, false, -1, -2.0f},
        {"YES", false, 0, 0, true, -1, -2.0f}, {"no", false, 0, 0, false, -1, -2.0f},
        {"2", true, 2, 2, false, 2, 2.0f},    {"12a", false, 0, 0, false, -1, 12.0f},
        {"1.5a", false, 0, 0, false, -1, 1.5f}, {"-4", true, -4, -4, false, -4, -4.0f},
    };
    std::string rows;
    for (const Case& c : cases)
        rows += std::string("<Row><Cell><Data>") + c.text + "</Data></Cell></Row>";
    XMLNotes::Workbook book(Write("<Worksheet ss:Name=\"V\"><Table>" + rows + "</Table></Worksheet>"), false);
    const XMLNotes::Sheet& sheet = book.GetSheet("V");
    // One row is written for each case, so row i belongs to case i in the loop below.
    ASSERT_EQ(sheet.rows.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const XMLNotes::Cell& cell = sheet.rows[i].cells.at(0);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cell.GetText(), c.text);
        int low = 0, high = 0;
        EXPECT_EQ(cell.GetRange(low, high), c.range);
        // The bounds are compared only after a successful call; nothing is promised here about
        // their values after a refused one.
        if (c.range) {
            EXPECT_EQ(low, c.low);
            EXPECT_EQ(high, c.high);
        }
        EXPECT_EQ(cell.GetBool(), c.flag);
        // The fallbacks -1 and -2 differ from the numbers in the table, so a fallback cannot pass
        // for a value that was read.
        EXPECT_EQ(cell.GetInt(-1), c.integer);
        EXPECT_FLOAT_EQ(cell.GetFloat(-2.0f), c.real);
    }
}

TEST_F(SpreadsheetTest, LoadAndLookupFailuresNameTheFile)
{
    const std::string path = folder / "book.xml";
    struct Case {
        const char* content;
        std::string message;
    };
    // The three contents fail at successive stages: markup that does not parse, a root of another
    // name, and a workbook without worksheets.
    const Case cases[] = {
        {"<Workbook><Worksheet>", "Cannot load xml data from file \"" + path + "\"; please check it out."},
        {"<Book/>", "Can't find workbook in file \"" + path + "\"."},
        {"<Workbook><Styles/></Workbook>", "File \"" + path + "\" is empty."},
    };
    for (const Case& c : cases) {
        WriteFileBytes(path, c.content);
        try {
            XMLNotes::Workbook book(path, false);
            ADD_FAILURE() << c.content;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // A file that does not exist gives the same message as one that cannot be parsed.
    const std::string missing = folder / "none.xml";
    try {
        XMLNotes::Workbook book(missing, false);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), "Cannot load xml data from file \"" + missing + "\"; please check it out.");
    }

    XMLNotes::Workbook book(Write("<Worksheet ss:Name=\"Beta\"><Table><Row><Cell><Data>a</Data></Cell>"
                                  "<Cell><Data>b</Data></Cell></Row></Table></Worksheet>"),
                            false);
    // Sheet names are matched with their case, so "beta" does not find "Beta". An unknown sheet
    // throws, unlike a row or column out of range.
    EXPECT_THROW(book.GetCellData("beta", 0, 0), XMLNotes::ENotFound);
    try {
        book.GetSheet("Gamma");
        ADD_FAILURE();
    } catch (const XMLNotes::ENotFound& e) {
        EXPECT_EQ(e.what(), "Cannot find sheet \"Gamma\" in \"" + path + "\"!");
    }
    const XMLNotes::Sheet& sheet = book.GetSheet("Beta");
    // Returns the number of cells found, not just the fact that there are enough. Row 0 is named
    // "row #1" in the message below.
    EXPECT_EQ(sheet.RequireCells(0, 2), 2);
    try {
        sheet.RequireCells(0, 3);
        ADD_FAILURE();
    } catch (const XMLNotes::EIvalidData& e) {
        EXPECT_EQ(e.what(), "file \"" + path + "\", sheet \"Beta\" row #1: expected at least 3 cells, but found 2");
    }
}

TEST_F(SpreadsheetTest, PositionsBeyondTheLimitsAreRefusedAndTheOldContentStays)
{
    const std::string path = folder / "book.xml";
    const auto sheet = [](const std::string& rows) {
        return "<Worksheet ss:Name=\"S\"><Table>" + rows + "</Table></Worksheet>";
    };
    struct Case {
        std::string rows;
        std::string error;   // empty: read
    };
    // Each limit is tried at its last good value and one above it. In the refused rows "#2" is the
    // place where the row would stand without its index. An index too large for an int is reported
    // as 2147483647. A merge may reach the last row but not pass it, so 1 is good in the first of
    // two rows and refused in the second, and -1 is refused too.
    const Case cases[] = {
        {"<Row ss:Index=\"65536\"><Cell><Data>z</Data></Cell></Row>", ""},
        {"<Row/><Row ss:Index=\"65537\"/>", "row #2: row index 65537 is above 65536"},
        {"<Row><Cell ss:Index=\"256\"><Data>z</Data></Cell></Row>", ""},
        {"<Row><Cell ss:Index=\"257\"><Data>z</Data></Cell></Row>", "row #1: cell index 257 is above 256"},
        {"<Row><Cell ss:Index=\"99999999999\"/></Row>", "row #1: cell index 2147483647 is above 256"},
        {"<Row><Cell ss:MergeDown=\"1\"><Data>z</Data></Cell></Row><Row/>", ""},
        {"<Row/><Row><Cell ss:MergeDown=\"1\"><Data>z</Data></Cell></Row>",
         "row #2: merge down 1 goes past the last row 2"},
        {"<Row><Cell ss:MergeDown=\"-1\"><Data>z</Data></Cell></Row>", "row #1: merge down -1 goes past the last row 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        const std::string message = Message(sheet(c.rows));
        // An expected error that is empty means the file must load, for which Message returns an
        // empty text.
        EXPECT_EQ(message, c.error.empty() ? "" : "file \"" + path + "\", sheet \"S\" " + c.error);
    }

    XMLNotes::Workbook book(Write(sheet("<Row><Cell><Data>kept</Data></Cell></Row>")), false);
    std::string deep;
    for (int i = 0; i < XMLNotes::Workbook::kNestingMax; ++i)
        deep = "<B>" + deep + "</B>";
    WriteFileBytes(path, std::string(kHead) + sheet("<Row><Cell><ss:Data>" + deep + "</ss:Data></Cell></Row>"));
    EXPECT_THROW(book.LoadFile(path, false), std::runtime_error);
    // Row 70000 is above the limit of 65536, so this load fails on its position and not on its
    // markup.
    EXPECT_THROW(book.LoadFile(Write(sheet("<Row ss:Index=\"70000\"/>")), false), XMLNotes::EIvalidData);
    // The same object has been through failed loads since it read this text, so a load must not
    // touch the old content before it has succeeded.
    EXPECT_EQ(book.GetSheet("S").rows.at(0).cells.at(0).GetText(), "kept");
}

}  // namespace
