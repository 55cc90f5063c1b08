/*
 * Checks a replacer that swaps '#' markers in a text for values read from a spreadsheet in XML
 * form. The fixture feeds one in-memory workbook to a replacer built on the test localizer, and
 * the tests then look at the pairs or run a string through ReplaceAll, which changes it in place.
 * Pairs are applied first, in the order they were read; a text that still holds a '#' afterwards
 * raises an assertion on the error channel and has its remaining keys localized. The fixture's log
 * capture is how the tests see that assertion.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/localization/localization_text_replace.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/test_localizer.h"

namespace {

// Two sheets, read in name order ("A" before "B"); an empty value cell and a
// one-cell row give no pair, a value keeps its blanks.
const std::string kPairs =
    "<?xml version=\"1.0\"?>\n<Workbook xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"
    "<Worksheet ss:Name=\"B\"><Table>"
    "<Row><Cell><Data>#d</Data></Cell><Cell><Data>#e</Data></Cell></Row>"
    "<Row><Cell><Data>#e</Data></Cell><Cell><Data>y</Data></Cell></Row>"
    "<Row><Cell><Data>#z</Data></Cell><Cell/></Row>"
    "<Row><Cell><Data>#only</Data></Cell></Row>"
    "</Table></Worksheet>"
    "<Worksheet ss:Name=\"A\"><Table>"
    "<Row><Cell><Data>#b</Data></Cell><Cell><Data>[b]</Data></Cell></Row>"
    "<Row><Cell><Data>#a</Data></Cell><Cell><Data>x#a</Data></Cell></Row>"
    "<Row><Cell><Data>#s</Data></Cell><Cell><Data> s  </Data></Cell></Row>"
    "</Table></Worksheet></Workbook>\n";

class TextReplaceTest : public ::testing::Test {
protected:
    TextReplaceTest()
    {
        // These localized values differ from the workbook's "[b]" and "x#a", so a result shows
        // which of the two steps replaced a marker.
        texts.Set("#a", "A");
        texts.Set("#b", "B");
    }
    void Load(Localization::TextReplace& replace)
    {
        StdLib::MemoryStreamIn in(int(kPairs.size()), kPairs.data());
        // With 0 and 1 a row's first cell becomes the key and its second the value.
        replace.Load(in, 0, 1);
    }

    OutputFlagsGuard flags{Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG};
    LogCapture errors{StdLib::LogManager::CHANNEL_ERROR};
    TestLocalizer texts;
};

using Pairs = std::vector<std::pair<string, string>>;

TEST_F(TextReplaceTest, PairsComeFromRowsWithBothCellsInSheetOrder)
{
    Localization::TextReplace replace(texts.get(), true);
    Load(replace);
    EXPECT_EQ(replace.Pairs(), (Pairs{{"#b", "[b]"}, {"#a", "x#a"}, {"#s", " s  "}, {"#d", "#e"}, {"#e", "y"}}));

    // Captured after the load, so the five lines are those of Dump, one for each pair. The
    // variable may be called std because a name before :: is looked up among namespaces and types,
    // not variables.
    LogCapture std(StdLib::LogManager::CHANNEL_STD);
    replace.Dump();
    ASSERT_EQ(std.Lines().size(), 5u);
    EXPECT_NE(std.Lines()[0].find("key=#b val=[b]"), std::string::npos) << std.Lines()[0];
    EXPECT_NE(std.Lines()[2].find("key=#s val= s  "), std::string::npos) << std.Lines()[2];
}

TEST_F(TextReplaceTest, MarkersAreReplacedInOrderAndWhatKeepsAMarkIsAssertedAndLocalized)
{
    Localization::TextReplace replace(texts.get(), true);
    Load(replace);
    struct Case {
        const char* text;
        const char* result;
        bool asserted;
    };
    const Case cases[] = {
        {"#b#b", "[b][b]", false},   // each hit once
        {"#a", "xA", true},          // the search goes on behind "x#a": one pass, then the key localized
        {"#d!", "y!", false},        // a later pair sees the earlier one's output
        {"plain", "plain", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The capture is shared by the cases, so lines of an earlier one would be counted again.
        errors.Clear();
        string text = c.text;
        replace.ReplaceAll(text);
        EXPECT_EQ(text, c.result);
        // One failed assertion writes two lines, the second with the condition. The count is
        // asserted because that line is indexed next.
        ASSERT_EQ(errors.Lines().size(), c.asserted ? 2u : 0u);
        if (c.asserted) {
            EXPECT_NE(errors.Lines()[1].find("Assert failed, text.find('#') == StdLib::StdString::npos, "),
                      std::string::npos)
                << errors.Lines()[1];
        }
    }
}

TEST_F(TextReplaceTest, ADisabledReplacerLeavesTheMarkersToTheCheck)
{
    Localization::TextReplace replace(texts.get(), false);
    Load(replace);
    string text = "#b#b";
    replace.ReplaceAll(text);
    // The pairs are loaded but not applied, or this would be "[b][b]". Both markers are localized,
    // yet the text as a whole is asserted once, in two lines.
    EXPECT_EQ(text, "BB");
    EXPECT_EQ(errors.Lines().size(), 2u);
}

TEST_F(TextReplaceTest, AMissingFileIsNamed)
{
    Localization::TextReplace replace(texts.get(), true);
    try {
        replace.LoadFile("no/such/style.xml", 0, 1);
        // Reached when nothing was thrown; without it the test would pass on a silent failure to
        // open.
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot open stream 'no/such/style.xml'");
    }
}

}  // namespace
