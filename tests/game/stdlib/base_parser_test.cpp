#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/stdlib/stdlib_base_parser.h"
#include "tests/game/support/log_capture.h"

namespace {

struct Walk {
    std::string text;
    int length;  // -1: to the first zero
    int start;   // characters passed before the measured step
    int step;
    int line, column, offset;
    char under;  // the byte under the cursor afterwards, 0 at the end
};

TEST(BaseParser, LineBreaksGoWithTheCharacterBeforeThem)
{
    const Walk walks[] = {
        {"a\r\nb", 4, 0, 1, 2, 1, 3, 'b'},
        {"a\rb", 3, 0, 1, 1, 1, 2, 'b'},          // a lone CR is no line
        {"a\n\r\nb", 5, 0, 1, 3, 1, 4, 'b'},      // two breaks, one step
        {"ab\ncd", 5, 0, 3, 2, 2, 4, 'd'},
        {std::string("a\0b", 3), 3, 0, 1, 1, 1, 1, '\0'},  // zero bytes count inside a stated length
        {std::string("a\0b", 3), 3, 0, 2, 1, 2, 2, 'b'},
        {std::string("ab\0c", 4), -1, 0, 1, 1, 1, 1, 'b'},
        {std::string("ab\0c", 4), -1, 0, 2, 1, 1, 2, 0},  // the zero ends it
        {"abc", 3, 0, 5, 1, 2, 3, 0},
        {"a\r\n", 3, 0, 1, 2, 0, 3, 0},
        // Moves that meet no break, beside ones that end at a break or at
        // the end of the text.
        {"abcd", 4, 1, 2, 1, 3, 3, 'd'},
        {"abc\r\n", 5, 0, 2, 1, 2, 2, 'c'},
        {"ab\ncd", 5, 1, 1, 2, 1, 3, 'c'},
        {"ab", 2, 0, 2, 1, 1, 2, 0},
        {"ab", 2, 0, 1, 1, 1, 1, 'b'},
    };
    for (const Walk& w : walks) {
        StdLib::BaseParser parser;
        parser.SetInputStream(w.text.data(), w.length, "Walk.txt");
        if (w.start)
            parser.AdvancePos(w.start);
        parser.AdvancePos(w.step);
        const StdLib::BaseParser::Position& at = parser.GetPosition();
        EXPECT_EQ(at.line, w.line) << w.text << " " << w.step;
        EXPECT_EQ(at.column, w.column) << w.text << " " << w.step;
        EXPECT_EQ(at.offset, w.offset) << w.text << " " << w.step;
        EXPECT_EQ(parser.PeekChar(), w.under) << w.text << " " << w.step;
    }
}

TEST(BaseParser, CharactersLiteralsAndErrors)
{
    const char text[] = "<!-- x";
    StdLib::BaseParser parser;
    parser.SetInputStream(text, 6, "Units.xml");
    EXPECT_TRUE(parser.IsNext("<!--"));
    EXPECT_TRUE(parser.IsNext("<!-- x"));
    EXPECT_FALSE(parser.IsNext("<!-- xy"));  // nothing past the end
    EXPECT_FALSE(parser.IsNext("<?"));
    EXPECT_EQ(parser.GetChar(), '<');
    parser.AdvancePos(4);
    EXPECT_EQ(parser.GetChar(), 'x');
    EXPECT_TRUE(parser.AtEnd());
    EXPECT_EQ(parser.GetChar(), 0);
    EXPECT_EQ(parser.GetPosition().offset, 6);
    EXPECT_EQ(parser.SetError("unexpected end"), -1);
    EXPECT_EQ(parser.GetLastError(), "file(Units.xml)line(1)col(5): unexpected end");
    EXPECT_EQ((StdLib::BaseParser::Position{3, 7, 40}.ToText("a.xml")), "file(a.xml)line(3)col(7)");

    // Nothing is read from an empty text.
    parser.SetInputStream(text, 0, "Empty.xml");
    EXPECT_TRUE(parser.AtEnd());
    EXPECT_EQ(parser.GetChar(), 0);
    EXPECT_EQ(parser.PeekChar(), 0);
    EXPECT_FALSE(parser.IsNext("<"));
    parser.SetInputStream("\0z", -1, "Empty.xml");
    EXPECT_TRUE(parser.AtEnd());

    parser.SetInputStream("z", -1, nullptr);
    EXPECT_EQ(parser.GetFileName(), "");
    EXPECT_EQ(parser.GetPositionText(), "file()line(1)col(0)");
    EXPECT_TRUE(parser.IsNext("z"));
    EXPECT_FALSE(parser.IsNext("zz"));
}

TEST(BaseParser, MisuseFailsItsAssertions)
{
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    StdLib::BaseParser parser;
    EXPECT_EQ(parser.PeekChar(), 0);
    parser.SetInputStream("ab", 2, "A.txt");
    parser.AdvancePos(0);
    EXPECT_EQ(parser.PeekChar(), 'a');
    ASSERT_EQ(errors.Lines().size(), 4u);
    EXPECT_NE(errors.Lines()[1].find("Assert failed, curPtr != NULL, "), std::string::npos);
    EXPECT_NE(errors.Lines()[3].find("Assert failed, num_chars > 0, "), std::string::npos);
}

TEST(BaseParserDeathTest, ANullTextStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Debug::g_DebugOutputFlags = Debug::OUTPUT_LOG;
            StdLib::BaseParser parser;
            parser.SetInputStream(nullptr, 3, "Gone.xml");
        },
        testing::ExitedWithCode(1), "SetInputStream\\(Gone.xml\\) - null data ptr!");
}

} // namespace

namespace {

// A run over a byte class ends where steps of one, taken while the byte
// under the cursor is of the class, would end: the same place, line,
// column and end, and the same offset past the last byte passed.
TEST(BaseParser, ARunEndsWhereStepsOfOneEnd)
{
    uint8_t classes[256] = {};
    for (const char c : std::string("ab \t\r\n"))
        classes[static_cast<unsigned char>(c)] = 1;
    struct Run {
        std::string text;
        int length;
        int start;
    };
    const Run runs[] = {
        {"aab x", 5, 0},          {"ab\r\nab\nx", 8, 0}, {"ab\r\n", 4, 0},   {"abab", 4, 0},
        {"xab", 3, 0},            {"xab", 3, 1},         {"a\rb\r\rbx", 7, 0}, {std::string("ab\0ab", 5), 5, 0},
        {std::string("ab\0ab", 5), -1, 0}, {"ab \t ab", -1, 0}, {"a", 1, 0},     {"\r\nab\r\n\r\nb x", 12, 0},
        {"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbx", 38, 2},
    };
    for (const Run& r : runs) {
        StdLib::BaseParser stepped, run;
        stepped.SetInputStream(r.text.data(), r.length, "Run.txt");
        run.SetInputStream(r.text.data(), r.length, "Run.txt");
        if (r.start) {
            stepped.AdvancePos(r.start);
            run.AdvancePos(r.start);
        }
        int end = stepped.GetPosition().offset;
        while (!stepped.AtEnd() && classes[static_cast<unsigned char>(stepped.PeekChar())]) {
            end = stepped.GetPosition().offset + 1;
            stepped.AdvancePos(1);
        }
        EXPECT_EQ(run.AdvanceWhile(classes, 1), end) << r.text;
        EXPECT_EQ(run.GetPosition().line, stepped.GetPosition().line) << r.text;
        EXPECT_EQ(run.GetPosition().column, stepped.GetPosition().column) << r.text;
        EXPECT_EQ(run.GetPosition().offset, stepped.GetPosition().offset) << r.text;
        EXPECT_EQ(run.AtEnd(), stepped.AtEnd()) << r.text;
        EXPECT_EQ(run.PeekChar(), stepped.PeekChar()) << r.text;
    }
}

}  // namespace
