// Tagged text: the markup assembled into blocks and styles, the style tree,
// lines composed for a width, and the lines drawn in batches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/guikit/guikit_fonts_manager.h"
#include "game/guikit/guikit_tagged_text.h"
#include "quad_checks.h"
#include "tests/game/support/log_capture.h"
#include "texture_fixture.h"
#include "visual_fixture.h"

namespace {

using GUI::TaggedText::GlyphContext;
using GUI::TaggedText::TaggedTextBase;
using GUI::TaggedText::TextBlock;
using GuiTest::ExpectBox;

// Every glyph of the font width x height.
std::string GlyphTable(int width, int height)
{
    std::string text = "TUVTXT TUVCOUNT 224 TUVBASE 256 256\n";
    for (int i = 0; i < 224; ++i)
        text += "0 0 " + std::to_string(width) + " " + std::to_string(height) + "\n";
    return text;
}

// The name serves as the face name and as the stem of both file names, so the glyph table
// registered with the files has to match it.
std::string FontRow(const std::string& name, int baseline)
{
    return "<f><s_name>" + name + "</s_name><s_tex_file>" + name + ".dds</s_tex_file><s_tuv_file>" + name +
           ".tuv</s_tuv_file><f_baseline>" + std::to_string(baseline) + "</f_baseline></f>";
}

// Colours are packed with alpha in the top byte, then red, green and blue, the same order as the
// eight hex digits in the markup.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;

// Fonts "Plain" (5 x 10, baseline 8), "Bold" (7 x 12, baseline 10) and
// "Huge" (30 x 10); the settings' style Plain in white, one line per line
// height; a 200 x 100 root with the text's control at (10, 20).
class TaggedTextTest : public GuiTest::TextureTest {
protected:
    // Saves the shared settings before changing them. The control is 200 wide at first; tests that
    // care about line breaks narrow it through Width or Composed.
    TaggedTextTest() : kept_(GUI::GetTaggedTextSettings()), root_(GuiTest::MakeRoot())
    {
        files.files["/gui/PLAIN.TUV"] = GlyphTable(5, 10);
        files.files["/gui/BOLD.TUV"] = GlyphTable(7, 12);
        files.files["/gui/HUGE.TUV"] = GlyphTable(30, 10);
        files.files["/gui/fonts.xml"] = "<fonts>" + FontRow("Plain", 8) + FontRow("Bold", 10) + FontRow("Huge", 8) + "</fonts>";
        EXPECT_TRUE(GUI::GetFontsManager().LoadFonts("/gui/fonts.xml", &files));
        GUI::TaggedTextSettings& settings = GUI::GetTaggedTextSettings();
        settings.defaultStyle = GUI::FontStyle{"Plain", "FFFFFFFF", 0};
        settings.defaultParams = GUI::TextLayoutParams{};
        settings.defaultParams.lineInterval = 1.0f;
        settings.debugDrawEnabled = false;
        control = GuiTest::AddPanel(*root_, "text", 10, 20, 200, 100);
    }
    ~TaggedTextTest() override
    {
        // The styles in the text hold plain pointers to fonts, so the text is cleared before the
        // fonts manager is.
        text.Clear();
        GUI::GetTaggedTextSettings() = kept_;
        GUI::GetFontsManager().Clear();
    }

    // The face name is found in any case: the tests ask for "plain" and the font is registered as
    // "Plain".
    GUI::Font* Font(const char* name) { return GUI::GetFontsManager().GetFont(name); }
    void Width(int width) { control->SetPropertyByName("width", GUI::PropertyValue::Int(width)); }
    // Uses at(), so a missing block throws and fails the test instead of reading past the end.
    TextBlock& Block(size_t index = 0) { return *text.blocks.at(index); }

    // The width comes first because composing reads the control's rectangle, and the old text is
    // cleared before the new markup is parsed.
    TaggedTextBase& Composed(const std::string& markup, int width)
    {
        Width(width);
        text.Clear();
        text.Parse(markup);
        text.ComposeAll(*control);
        return text;
    }
    std::vector<std::string> Lines(const TextBlock& block)
    {
        std::vector<std::string> lines;
        for (const auto& line : block.lines)
            lines.push_back(line->Text());
        return lines;
    }

    // One letter a position: p, b, h by font, - without one.
    std::string Faces(const TextBlock& block)
    {
        std::string faces;
        for (size_t i = 0; i < block.text.size(); ++i) {
            // The style is looked up for each position by itself, so the letters show exactly
            // where a range starts and ends.
            const GUI::Font* font = block.context->FindStyle(static_cast<int32_t>(i)).font;
            faces += font == Font("plain") ? 'p' : font == Font("bold") ? 'b' : font == Font("huge") ? 'h' : '-';
        }
        return faces;
    }
    // One letter a position: w white, r red, g green, ? else.
    std::string Colours(const TextBlock& block)
    {
        std::string colours;
        for (size_t i = 0; i < block.text.size(); ++i) {
            const uint32_t packed = block.context->FindStyle(static_cast<int32_t>(i)).colour.Packed();
            colours += packed == kWhite ? 'w' : packed == kRed ? 'r' : packed == 0xFF00FF00 ? 'g' : '?';
        }
        return colours;
    }
    // Picks the recorded calls of one kind. A "begin" opens a batch and carries its texture,
    // colour and bounds, a "batch" is one glyph's quad and a "frame" is a debug outline.
    std::vector<GuiTest::QuadRender::Drawn> Drawn(const char* call)
    {
        std::vector<GuiTest::QuadRender::Drawn> drawn;
        for (const auto& d : render.drawn)
            if (d.call == call)
                drawn.push_back(d);
        return drawn;
    }

    GUI::TaggedTextSettings kept_;
    std::unique_ptr<GUI::BaseComponent> root_;
    GUI::VisualComponent* control = nullptr;
    TaggedTextBase text;
};

TEST_F(TaggedTextTest, RunsJoinWithOneBlankAndEachCharacterTakesItsInnermostFont)
{
    struct Case {
        const char* content;
        const char* text;
        const char* faces;
        const char* colours;
    };
    // The blank that joins two runs takes the style of the run it leads into: in the first case
    // the bold range is " two", four letters long. If the earlier run already ends in a blank,
    // that blank is the joint and keeps its own style, as the white one after "a" in the second
    // case. Tabs inside a run stay as they are, and an unknown element is dropped with everything
    // in it.
    for (const Case& c : {
             Case{"one<font face='bold'>two</font>three", "one two three", "pppbbbbpppppp", "wwwwwwwwwwwww"},
             Case{"a  <font color='FFFF0000'> b\t\tc  </font>   d", "a b\t\tc d", "pppppppp", "wwrrrrrw"},
             Case{"<font face='bold'>a<font color='FFFF0000'>b</font></font>c<font color='FF00FF00'>d</font>",
                  "a b c d", "bbbppbb", "wrrwwgg"},
             Case{"a<font face='huge'>b<font face='bold'>c</font>d</font>e", "a b c d e", "phhbbhhpp", "wwwwwwwww"},
             Case{"a<font face='bold'></font>b<other>dropped<font face='huge'>x</font></other>c", "a b c", "ppppp",
                  "wwwww"},
             Case{"a<!-- note -->b<font face='bold' kerning='2'/>c", "a b c", "ppppp", "wwwww"},
         }) {
        text.Clear();
        text.Parse(std::string("<root><block>") + c.content + "</block></root>");
        ASSERT_EQ(text.blocks.size(), 1u) << c.content;
        EXPECT_EQ(Block().text, c.text) << c.content;
        EXPECT_EQ(Faces(Block()), c.faces) << c.content;
        EXPECT_EQ(Colours(Block()), c.colours) << c.content;
    }
}

TEST_F(TaggedTextTest, BlankRunsOfAnyLengthAndPlaceCloseUpToOneBlank)
{
    // Runs of blanks starting at every place of a long run and reaching
    // across many characters, one left trailing where the next run (inside
    // a font) starts with blanks: they all become one blank, and the font's
    // range starts where the text stood before its run.
    for (size_t k = 0; k < 24; ++k) {
        // For k = 1 this is "a", four blanks, "b" and one blank; together with the font's two
        // leading blanks it becomes "a b c". For k = 0 the text starts with its blank, which
        // parsing keeps.
        const std::string first = std::string(k, 'a') + std::string(3 + k, ' ') + "b" + std::string(k % 5, ' ');
        text.Clear();
        text.Parse("<root><block>" + first + "<font face='bold'>  c</font></block></root>");
        ASSERT_EQ(text.blocks.size(), 1u) << k;
        EXPECT_EQ(Block().text, std::string(k, 'a') + " b c") << k;
        // When k is a multiple of 5 no blank follows "b", so the joining blank comes from the font
        // and is bold, giving "bb". Otherwise the plain trailing blank is the joint and just "c"
        // is bold.
        const std::string faces = k % 5 == 0 ? std::string(k + 2, 'p') + "bb" : std::string(k + 3, 'p') + "b";
        EXPECT_EQ(Faces(Block()), faces) << k;
    }
}

TEST_F(TaggedTextTest, TheRootHoldsOptionalDefaultsThenBlocksOfAnyName)
{
    struct Case {
        const char* markup;
        size_t blocks;
        const char* faces;  // of the first block
    };
    // What stands first under the root decides: text or a comment before the first block, or text
    // after the defaults, gives no blocks at all. Text between later blocks is passed over, and an
    // unclosed block still counts.
    for (const Case& c : {
             Case{"<doc><block>a</block><para>b</para>tail<block>c</block></doc>", 3, "p"},
             Case{"<root>text<block>a</block></root>", 0, ""},
             Case{"<root><!-- c --><block>a</block></root>", 0, ""},
             Case{"<root><defaults font_face='bold' font_color='FFFF0000'/><block>a</block></root>", 1, "b"},
             Case{"<root><defaults font_face='bold'/>text<block>a</block></root>", 0, ""},
             Case{"<root/>", 0, ""},
             Case{"not markup", 0, ""},
             Case{"<root><block>a</block><block>b", 2, "p"},  // as far as the reader got
         }) {
        text.Clear();
        text.Parse(c.markup);
        EXPECT_EQ(text.blocks.size(), c.blocks) << c.markup;
        if (!text.blocks.empty()) {
            EXPECT_EQ(Faces(Block()), c.faces) << c.markup;
        }
    }
    text.Clear();
    // The root's defaults reach a block that sets no style of its own, colour and kerning alike.
    text.Parse("<root><defaults font_color='FFFF0000' kerning='3'/><block>a</block></root>");
    EXPECT_EQ(Colours(Block()), "r");
    EXPECT_EQ(Block().context->FindStyle(0).kerning, 3);
}

TEST_F(TaggedTextTest, MarginsAddTheEnclosingOnesAndNumbersReadTheirLeadingDigits)
{
    // A reference to the shared settings, so the changes are in force when Parse reads them.
    GUI::TextLayoutParams& defaults = GUI::GetTaggedTextSettings().defaultParams;
    defaults.leftMargin = 2;
    defaults.rightMargin = 3;
    defaults.topMargin = 4;
    defaults.indent = 6;
    text.Parse("<root><block leftMargin=' 10px' topMargin='x' lineInterval='1.5em' align='tal_center'>a"
               "<font kerning='2x'>b</font><font kerning='-3'>c</font><block rightMargin='+7'>inner</block></block>"
               "<block/></root>");
    ASSERT_EQ(text.blocks.size(), 2u);
    const GUI::TextLayoutParams& outer = Block().params;
    // The block's own 10 replaces the settings' 2, and the enclosing 2 is added: 12. The right
    // margin has no value of its own, so the settings' 3 is taken and added to itself, giving 6.
    EXPECT_EQ(outer.leftMargin, 12);
    EXPECT_EQ(outer.rightMargin, 6);  // the settings' counted twice
    // Top margins are not added up. A value without leading digits counts as 0 and does not fall
    // back to the settings' 4.
    EXPECT_EQ(outer.topMargin, 0);
    EXPECT_EQ(outer.indent, 6);
    EXPECT_FLOAT_EQ(outer.lineInterval, 1.5f);
    EXPECT_EQ(outer.align, "tal_center");
    // Kerning reads more strictly than margins do: '2x' gives 0 and not 2, while ' 10px' above
    // gives 10.
    EXPECT_EQ(Block().context->FindStyle(2).kerning, 0);
    EXPECT_EQ(Block().context->FindStyle(4).kerning, -3);
    ASSERT_EQ(Block().children.size(), 1u);
    const TextBlock& inner = *Block().children[0];
    // The inner left margin is the settings' 2 plus the outer 12, and the right one its own 7 plus
    // the outer 6.
    EXPECT_EQ(inner.params.leftMargin, 14);
    EXPECT_EQ(inner.params.rightMargin, 13);
    // Without an attribute the top margin comes from the settings, not from the enclosing block,
    // whose own is 0.
    EXPECT_EQ(inner.params.topMargin, 4);
    EXPECT_EQ(inner.text, "inner");
    EXPECT_EQ(Block().text, "a b c ");
    // The nested block is tied to a position in the text. "a b c " is six long with the joining
    // blank, so the block sits at 6, right at the end.
    EXPECT_EQ(Block().childAt.begin()->first, 6);
    EXPECT_EQ(Block().childAt.begin()->second.get(), &inner);
    // An empty second block still gets its margins, and they start again from the settings: 2 + 2,
    // without the first block's 10.
    EXPECT_EQ(Block(1).params.leftMargin, 4);
}

TEST_F(TaggedTextTest, MarkupNestedTooDeepIsReportedAndGetsNoBlocks)
{
    ReportRecorder reports;
    // Root, block and 70 fonts make 72 levels, past the limit of 64. Such markup is reported once
    // and leaves no blocks, not even those of its outer levels.
    std::string deep = "<root><block>";
    for (int i = 0; i < 70; ++i)
        deep += "<font>";
    text.Parse(deep + "x");
    EXPECT_TRUE(text.blocks.empty());
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Tagged text nests deeper than 64 elements"), std::string::npos);

    // The second markup stays inside the limit with 62 levels, so it has to parse without any
    // report. The recorder is emptied first for that check.
    reports.lines.clear();
    std::string within = "<root><block>";
    for (int i = 0; i < 60; ++i)
        within += "<font face='bold'>";
    within += "x";
    for (int i = 0; i < 60; ++i)
        within += "</font>";
    text.Parse(within + "</block></root>");
    EXPECT_TRUE(reports.lines.empty());
    ASSERT_EQ(text.blocks.size(), 1u);
    EXPECT_EQ(Faces(Block()), "b");
}

TEST_F(TaggedTextTest, MarkupEndingInsideACharacterEndsThereWhateverFollowsIt)
{
    // Past the markup's end its string's buffer holds the rest of a block
    // and a second one, which the reader must never see.
    const std::string visible = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root><block>ab\xED";
    string markup;
    // The room is reserved ahead so that the appends do not move the buffer. Shrinking the string
    // afterwards leaves the bytes behind its end in place, where a reader that goes by anything
    // but the size would find them.
    markup.reserve(visible.size() + 64);
    markup.append(visible).append(1, '\0').append("??cd</block><block>e</block></root>");
    markup.resize(visible.size());
    text.Parse(markup);
    // Whether the cut-off block is kept is left open; what matters is that neither its hidden rest
    // nor the second block turns up.
    EXPECT_LE(text.blocks.size(), 1u);
    for (const auto& block : text.blocks)
        EXPECT_EQ(block->text.find("cd"), string::npos) << block->text;
}

TEST(TaggedTextStyleTree, RangesNestReplaceAndCloseUpOnRemoval)
{
    using Tree = GlyphContext::GlyphInfoTree;
    auto info = [](int32_t kerning) { return GlyphContext::GlyphInfo{nullptr, GUI::Color{}, kerning}; };
    // Gives the kerning at each position from 0 to last as one digit, so a whole tree can be
    // compared with a short string. It works for kernings from 0 to 9.
    auto kernings = [](const Tree& tree, int32_t last) {
        std::string out;
        for (int32_t i = 0; i <= last; ++i)
            out += static_cast<char>('0' + tree.FindStyle(i).kerning);
        return out;
    };
    Tree tree(0, 9, info(0));
    EXPECT_TRUE(tree.InsertRange(6, 2, info(1)));   // swapped to 2..6
    EXPECT_TRUE(tree.InsertRange(4, 5, info(2)));   // inside the first
    EXPECT_TRUE(tree.InsertRange(8, 20, info(3)));  // clipped to 8..9
    // A range wholly outside the root's 0 to 9 is refused, unlike the one before it that was
    // merely clipped.
    EXPECT_FALSE(tree.InsertRange(20, 30, info(4)));
    // Positions 2 to 6 carry 1 except for 4 and 5, where the inner range's 2 wins; 8 and 9 carry 3
    // and the rest show the root's 0.
    EXPECT_EQ(kernings(tree, 9), "0011221033");
    // A position outside the tree gets the default style, without a font and in white, instead of
    // an error.
    EXPECT_EQ(tree.FindStyle(10).kerning, 0);
    EXPECT_EQ(tree.FindStyle(-1).font, nullptr);
    EXPECT_EQ(tree.FindStyle(-1).colour.Packed(), kWhite);

    // Covering a whole child replaces its info and the new child goes ahead of it.
    EXPECT_TRUE(tree.InsertRange(2, 6, info(5)));
    // The three children are the new range, the covered one and the range at the end. The covered
    // range stays in the tree with its info replaced, and the range inside it is hidden as well,
    // because the lookup takes the first child that holds the position.
    EXPECT_EQ(tree.children.size(), 3u);
    EXPECT_EQ(tree.children[0]->info.kerning, 5);
    EXPECT_EQ(tree.children[1]->info.kerning, 5);
    EXPECT_EQ(kernings(tree, 9), "0055555033");  // the new child hides the old one
    // Covering the root only replaces its info.
    EXPECT_FALSE(tree.InsertRange(0, 9, info(6)));
    // The result is false because no range was added, yet the root's info has changed. Position 7
    // lies in no child and shows it.
    EXPECT_EQ(tree.FindStyle(7).kerning, 6);

    // Dropping 4..5 removes the innermost range and closes up the rest.
    tree.RemoveRange(5, 4);
    // The bounds came in swapped and are put in order. Two positions are gone, so the root ends at
    // 7, the range 2 to 6 shrinks to 2 to 4 and the range 8 to 9 moves to 6 to 7.
    EXPECT_EQ(tree.last, 7);
    EXPECT_EQ(kernings(tree, 7), "66555633");
    tree.RemoveRange(0, 0);
    EXPECT_EQ(kernings(tree, 6), "6555633");
}

TEST_F(TaggedTextTest, LinesBreakAtTheLastBlankThatFitsAndSplitLongWords)
{
    struct Case {
        const char* content;
        int width;
        std::vector<std::string> lines;
    };
    // Plain glyphs are 5 wide: "one two three" takes 65 of 70, and " four" would make it 90. A
    // word longer than the line is split where it stops fitting, here after 6 letters in 30. A
    // glyph of 30 in a width of 25 still gets its line, since each line takes at least one
    // character. At a width of 20 nothing is laid out, at 21 the lines appear.
    for (const Case& c : {
             Case{"one two three four five", 70, {"one two three", "four five"}},
             Case{"  one \t two  ", 200, {"one \t two"}},
             Case{"abcdefghijklmn", 30, {"abcdef", "ghijkl", "mn"}},
             Case{"aa\t bb\t cc", 21, {"aa", "bb", "cc"}},  // tabs before a cut leave with it
             Case{"<font face='huge'>x</font> ab", 25, {"x", "ab"}},
             Case{"one two", 20, {}},
             Case{"one two", 21, {"one", "two"}},
         }) {
        Composed(std::string("<root><block align='TAL_LEFT'>") + c.content + "</block></root>", c.width);
        EXPECT_EQ(Lines(Block()), c.lines) << c.content << " in " << c.width;
    }
    // The text and its styles lose the trimmed blanks together.
    Composed("<root><block>  a <font face='bold'> b </font> c </block></root>", 200);
    // Leading and trailing blanks leave the block's text for good during composing. The styles
    // must shrink by the same places, or every face after the cut would be off.
    EXPECT_EQ(Block().text, "a b c");
    EXPECT_EQ(Faces(Block()), "ppbbp");
}

TEST_F(TaggedTextTest, LinesStepByTheirIntervalAndBlocksStackBelowEachOther)
{
    struct Case {
        const char* interval;
        int step;
    };
    // Lines are 10 high and the step is truncated to whole pixels: 2.25 gives 22, not 22.5. An
    // interval of 0 puts both lines at the same place.
    for (const Case& c : {Case{"1.5", 15}, Case{"1", 10}, Case{"0", 0}, Case{"2.25", 22}}) {
        Composed(std::string("<root><block lineInterval='") + c.interval + "'>one two</block></root>", 21);
        ASSERT_EQ(Block().lines.size(), 2u);
        EXPECT_EQ(Block().lines[0]->y, 20) << c.interval;
        EXPECT_EQ(Block().lines[1]->y - Block().lines[0]->y, c.step) << c.interval;
        EXPECT_EQ(Block().lines[0]->x, 10);
    }
    // The margin leaves 38 of the 40 pixels. "one two" is 35 wide and would fit, but the indent of
    // 5 makes it 40, so the first line breaks after "one".
    Composed("<root><block topMargin='3' bottomMargin='4' indent='5' leftMargin='2'>one two</block>"
             "<block>three</block></root>",
             40);
    EXPECT_EQ(Lines(Block()), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(Block().lines[0]->y, 23);
    EXPECT_EQ(Block().lines[0]->indent, 5);
    EXPECT_EQ(Block().lines[1]->indent, 0);
    EXPECT_EQ(Block().lines[0]->x, 12);
    EXPECT_EQ(Block().height, 3 + 10 + 10 + 4);
    // The second block starts below the whole first one, its bottom margin included: 3 + 10 + 10 +
    // 4 = 27 under the control's top at 20.
    EXPECT_EQ(Block(1).lines[0]->y, 20 + 27);
    EXPECT_EQ(text.height, 27 + 10);
}

TEST_F(TaggedTextTest, NestedBlocksSitBetweenThePiecesOfTheirBlock)
{
    // The nested block's margin leaves it 30 of the 40 pixels, so "in side" at 35 breaks in two.
    // The outer block's next piece then continues below it.
    Composed("<root><block align='TAL_LEFT'>top<block leftMargin='10'>in side</block>"
             "<font face='bold'>end</font><block>last</block></block></root>",
             40);
    const TextBlock& outer = Block();
    ASSERT_EQ(outer.children.size(), 2u);
    // The piece after the last nested block is empty: an empty line.
    EXPECT_EQ(Lines(outer), (std::vector<std::string>{"top", "end", ""}));
    EXPECT_EQ(Lines(*outer.children[0]), (std::vector<std::string>{"in", "side"}));
    EXPECT_EQ(outer.lines[0]->y, 20);
    EXPECT_EQ(outer.children[0]->lines[0]->y, 30);
    EXPECT_EQ(outer.children[0]->lines[1]->y, 40);
    EXPECT_EQ(outer.children[0]->lines[0]->x, 20);
    // The piece after the nested block starts under its two lines: 30 + 20 = 50.
    EXPECT_EQ(outer.lines[1]->y, 50);
    EXPECT_EQ(outer.lines[1]->GetHeight(*outer.context), 12);  // "end" keeps its font after the cut
    EXPECT_EQ(outer.children[1]->lines[0]->y, 62);
    // The heights are 10 for "top", 20 for the nested lines, 12 for "end" and 12 for "last". The
    // empty line at the end adds nothing.
    EXPECT_EQ(text.height, 54);  // "last" starts in the bold face the font element left
}

// Adds helpers that read the recorded calls back, so that tests can check pixels and batches and
// not just the composed lines.
class TaggedTextDrawTest : public TaggedTextTest {
protected:
    void Draw()
    {
        // The recorded calls are emptied first, so what follows describes one drawing and not the
        // sum of several.
        render.drawn.clear();
        text.Draw(*control);
    }
    // The left edge of every glyph quad.
    std::vector<float> Lefts()
    {
        std::vector<float> lefts;
        for (const auto& quad : Drawn("batch"))
            lefts.push_back(quad.screen.p0.x);
        return lefts;
    }
};

TEST_F(TaggedTextDrawTest, AlignmentPlacesEveryGlyph)
{
    struct Case {
        const char* align;
        int width;
        std::vector<float> lefts;
        float lastRight;
    };
    // Seven glyphs take 35 of the 42 pixels. Centred, the 7 to spare give an offset of 3, rounded
    // down; right-aligned, they give all 7.
    for (const Case& c : {
             Case{"TAL_LEFT", 42, {10, 15, 20, 25, 30, 35, 40}, 45},
             Case{"TAL_CENTER", 42, {13, 18, 23, 28, 33, 38, 43}, 48},
             Case{"TAL_RIGHT", 42, {17, 22, 27, 32, 37, 42, 47}, 52},
             Case{"TAL_WIDTH", 49, {10, 15, 20, 25, 30, 35, 40}, 45},  // the last line is left-aligned
         }) {
        Composed(std::string("<root><block align='") + c.align + "'>abcdefg</block></root>", c.width);
        Draw();
        EXPECT_EQ(Lefts(), c.lefts) << c.align;
        ASSERT_FALSE(Drawn("batch").empty());
        EXPECT_FLOAT_EQ(Drawn("batch").back().screen.p1.x, c.lastRight) << c.align;
    }
    // Justified: two blanks and 9 pixels to spare widen each blank by 4.5.
    for (const char* align : {"tal_width", "justify"}) {
        // The eight glyphs take 40 of 49. The line is the block's last one and is justified all
        // the same: these two spellings do not get the left-aligned last line that 'TAL_WIDTH'
        // gets above.
        Composed(std::string("<root><block align='") + align + "'>ab cd ef</block></root>", 49);
        Draw();
        EXPECT_EQ(Lefts(), (std::vector<float>{10, 15, 20, 30, 35, 40, 49, 54})) << align;
        const auto quads = Drawn("batch");
        // Blanks inside a line have quads too, so the eight quads stand for the eight characters.
        ASSERT_EQ(quads.size(), 8u);
        ExpectBox(quads[2].screen, 20, 20, 30, 30);  // 19.5 rounded up
        EXPECT_FLOAT_EQ(quads[5].screen.p1.x, 49);
        EXPECT_FLOAT_EQ(quads[7].screen.p1.x, 59);
    }
}

TEST_F(TaggedTextDrawTest, EveryRunOfOneTextureAndColourIsOneBatchFadedByTheAlpha)
{
    Composed("<root><block align='TAL_LEFT'>a<font color='FFFF0000'>b</font><font color='FFFFFFFF'>c</font>"
             "</block></root>",
             100);
    Draw();
    std::vector<uint32_t> batches;
    for (const auto& begin : Drawn("begin"))
        batches.push_back(begin.color.Packed());
    // The two white runs stay apart because the red one lies between them: a batch joins
    // neighbours, not equal styles across the line. The joining blanks go with the run they lead
    // into.
    EXPECT_EQ(batches, (std::vector<uint32_t>{kWhite, kRed, kWhite}));  // "a", " b", " c"
    EXPECT_EQ(Lefts(), (std::vector<float>{10, 15, 20, 25, 30}));
    ExpectBox(Drawn("begin")[1].screen, 15, 20, 25, 30);  // the bounds of " b"
    EXPECT_EQ(Drawn("begin")[0].texture, Font("plain")->GetTexture());

    text.SetAlpha(0.5f);
    Draw();
    batches.clear();
    for (const auto& begin : Drawn("begin"))
        batches.push_back(begin.color.Packed());
    // Half of the alpha 255 is 127.5, cut to 0x7F. The other colour channels stay as they are.
    EXPECT_EQ(batches, (std::vector<uint32_t>{0x7FFFFFFF, 0x7FFF0000, 0x7FFFFFFF}));
    // Drawn again after a scroll, every glyph moves with its line.
    text.Scroll(3, -2);
    Draw();
    EXPECT_EQ(Lefts(), (std::vector<float>{13, 18, 23, 28, 33}));
    ExpectBox(Drawn("begin")[1].screen, 18, 18, 28, 28);
    Draw();
    // Drawing twice gives the same places, so the scroll is applied to the lines once and not
    // again with each drawing.
    EXPECT_EQ(Lefts(), (std::vector<float>{13, 18, 23, 28, 33}));
}

TEST_F(TaggedTextDrawTest, OnlyLinesNearTheControlAreDrawnEachInItsOwnStyle)
{
    std::string words;
    for (int i = 0; i < 25; ++i)
        words += (i == 3 ? "<font color='FFFF0000'>w" : " w") + std::to_string(10 + i) + (i == 3 ? "</font>" : "");
    control->SetPropertyByName("height", GUI::PropertyValue::Int(100));
    // A word is 15 wide, and two with their blank would need 35, so a width of 22 puts each of the
    // 25 words on a line of its own.
    Composed("<root><block>" + words + "</block></root>", 22);
    ASSERT_EQ(Block().lines.size(), 25u);
    // The 25 lines need 250 pixels and the control has 100.
    EXPECT_FALSE(text.Fits(*control));
    text.Scroll(0, -100);  // line k at 20 + 10k - 100
    Draw();
    const auto batches = Drawn("begin");
    ASSERT_EQ(batches.size(), 17u);  // lines 3 to 19: 19 starts at 110, 20 at the bottom's 119
    EXPECT_FLOAT_EQ(batches.front().screen.p0.y, -50);
    EXPECT_EQ(batches[0].color.Packed(), kRed);
    EXPECT_EQ(batches[1].color.Packed(), kWhite);

    // SetScroll takes an absolute amount: the first line goes to 20 - 30 = -10, whatever the
    // earlier Scroll by -100 had done. The stored offset has the opposite sign.
    EXPECT_TRUE(text.SetScroll(*control, 30));
    EXPECT_EQ(Block().lines[0]->y, -10);
    EXPECT_EQ(text.scrollY, -30);
    // 250 is the text's full height, and a scroll that far is refused.
    EXPECT_FALSE(text.SetScroll(*control, 250));
    text.ResetScroll();
    EXPECT_EQ(Block().lines[0]->y, 20);
    EXPECT_EQ(text.scrollY, 0);
    text.Scroll(0, 0);
    EXPECT_EQ(text.scrollY, 0);
}

// Lays out nothing, counting its calls.
class IdleCompositor : public GUI::TaggedText::GlyphCompositor {
public:
    // The counter lives outside the compositor, so it can still be read after the block and its
    // compositor are gone.
    explicit IdleCompositor(int& calls) : calls_(calls) {}
    void Compose(TextBlock&, const GUI::VisualComponent&) override { ++calls_; }

private:
    int& calls_;
};

TEST_F(TaggedTextDrawTest, ADocumentParsedAndComposedAgainIsAsANewOneAndLeavesWhatIsHeldElsewhereAlone)
{
    // Draws the document and writes down the calls, then each block and line with its measures, as
    // text. Two documents can then be compared whole, and a mismatch shows as readable lines.
    const auto record = [this](TaggedTextBase& document) {
        render.drawn.clear();
        document.Draw(*control);
        std::vector<std::string> record;
        for (const auto& d : render.drawn)
            record.push_back(d.call + " " + std::to_string(d.screen.p0.x) + "," + std::to_string(d.screen.p0.y) + " " +
                             std::to_string(d.screen.p3.x) + "," + std::to_string(d.screen.p3.y) + " " +
                             std::to_string(d.color.Packed()));
        for (const auto& block : document.blocks) {
            record.push_back(block->text + " " + std::to_string(block->x) + "," + std::to_string(block->y) + " " +
                             std::to_string(block->width) + "," + std::to_string(block->height) + " " +
                             std::to_string(block->params.indent) + " " + block->params.align + " " + Faces(*block) +
                             " " + Colours(*block));
            for (const auto& line : block->lines)
                record.push_back(line->Text() + " " + std::to_string(line->x) + "," + std::to_string(line->y) + " " +
                                 std::to_string(line->indent) + " " + std::to_string(line->position) + " " +
                                 std::to_string(line->GetWidth(*block->context)) + " " +
                                 std::to_string(line->GetHeight(*block->context)));
        }
        return record;
    };
    // Lines drawn right-aligned, faded and measured, in two colours; a block held elsewhere;
    // a block composed by a compositor of its own. Then a text of more lines
    // in other styles and alignments.
    Width(60);
    text.Clear();
    text.Parse("<root><block align='tal_right' indent='7'>one two <font color='FF00FF00'>three four</font> five"
               " six</block><block><font face='bold'>held</font></block><block>own</block></root>");
    int idleCalls = 0;
    // Replaced after Parse, which makes the blocks, and before ComposeAll, which calls it. The
    // other two blocks keep the compositor they were given.
    Block(2).compositor = std::make_unique<IdleCompositor>(idleCalls);
    text.ComposeAll(*control);
    text.SetAlpha(0.5f);
    Draw();
    ASSERT_EQ(idleCalls, 1);
    // These shared pointers hold a line and a block beyond the document's own use. The text and
    // place are copied as well, to tell later whether the held line was written over.
    const std::shared_ptr<GUI::TaggedText::GlyphLine> heldLine = Block(0).lines.at(1);
    const std::string heldText = heldLine->Text();
    const int heldY = heldLine->y;
    const std::shared_ptr<TextBlock> heldBlock = text.blocks.at(1);
    const std::string second = "<root><block>ab cd <font face='bold' color='FFFF0000'>ef gh</font> ij kl mn op qr st"
                               "</block><block align='tal_center' indent='3'>x <font face='huge'>yz</font></block>"
                               "<block>w</block><block>v u</block></root>";
    // Clears the same document and fills it with another text, so whatever survived from the first
    // one, such as the alpha of 0.5, the alignment or old lines, would show in the record.
    Composed(second, 60);
    const std::vector<std::string> again = record(text);

    TaggedTextBase fresh;
    fresh.Parse(second);
    fresh.ComposeAll(*control);
    // A document that has not held any text before serves as the measure for the one used twice.
    EXPECT_EQ(again, record(fresh));
    // The count is still 1: the new third block did not inherit the idle compositor from the old
    // one in its place.
    EXPECT_EQ(idleCalls, 1);
    EXPECT_EQ(heldLine->Text(), heldText);
    EXPECT_EQ(heldLine->glyphs.size(), heldText.size());
    EXPECT_EQ(heldLine->y, heldY);
    EXPECT_EQ(heldBlock->text, "held");
    // The held block has kept its styles too, so the second parse did not take over its style
    // tree.
    EXPECT_EQ(Faces(*heldBlock), "bbbb");
    ASSERT_EQ(heldBlock->lines.size(), 1u);
    EXPECT_EQ(heldBlock->lines[0]->Text(), "held");
    for (const auto& block : text.blocks) {
        // The new text must not be built in objects somebody else still holds, since changing them
        // would change what the holder sees.
        EXPECT_NE(block, heldBlock);
        for (const auto& line : block->lines)
            EXPECT_NE(line, heldLine);
    }
}

TEST_F(TaggedTextDrawTest, AGlyphWithoutAFontMeasuresAndDrawsNothing)
{
    // A context whose styles stop after the first character.
    GlyphContext context(0, GlyphContext::GlyphInfo{Font("plain"), GUI::Color{255, 255, 255, 255}, 1});
    GUI::TaggedText::GlyphLine line("ab");
    // "a" counts with its glyph's 5 and its kerning of 1. "b" lies past the last style, so it has
    // no font and adds nothing.
    EXPECT_EQ(line.GetWidth(context), 5 + 1);
    line.SetAlign("TAL_LEFT", 100);
    render.drawn.clear();
    line.Draw(context);
    // One batch with one glyph: the character without a font neither opens a batch nor adds a
    // quad.
    EXPECT_EQ(Drawn("begin").size(), 1u);
    EXPECT_EQ(Drawn("batch").size(), 1u);

    GUI::TaggedText::GlyphLine blanks("   ");
    render.drawn.clear();
    blanks.Draw(context);
    // A line of nothing but blanks draws nothing at all, although its first character does have a
    // font.
    EXPECT_TRUE(render.drawn.empty());
}

TEST_F(TaggedTextDrawTest, DebugFramesOutlineTheBlockAndItsTextArea)
{
    GUI::GetTaggedTextSettings().debugDrawEnabled = true;
    // The block is 2 + 10 + 3 = 15 high and lies at (10, 20).
    Composed("<root><block topMargin='2' bottomMargin='3'>a</block></root>", 100);
    Draw();
    const auto frames = Drawn("frame");
    ASSERT_EQ(frames.size(), 2u);
    // The text area comes first: the top margin moves it down to 22 and the bottom margin ends it
    // 3 above the block's last row. The edges are inclusive, hence 109 for a width of 100 starting
    // at 10.
    ExpectBox(frames[0].screen, 10, 22, 109, 20 + 15 - 1 - 3);
    EXPECT_EQ(frames[0].color.Packed(), 0xFFFFFFC0u);
    ExpectBox(frames[1].screen, 10, 20, 109, 20 + 15 - 1);
    EXPECT_EQ(frames[1].color.Packed(), 0xFFFFB400u);
}

TEST(TaggedTextTags, RemoveTagsKeepsAnUnclosedTag)
{
    struct Case {
        const char* text;
        const char* plain;
    };
    // A "<" without a later ">" is text and stays with what follows it, and so does a ">" that
    // closes nothing. An empty pair "<>" is removed like any tag.
    for (const Case& c : {Case{"<root><block>a <font face='x'>b</font></block></root>", "a b"},
                          Case{"no tags", "no tags"}, Case{"a<b>c<d", "ac<d"}, Case{"a>b<>c", "a>bc"},
                          Case{"", ""}}) {
        // RemoveTags changes its argument in place, so each case works on a copy.
        string text = c.text;
        GUI::RemoveTags(text);
        EXPECT_EQ(text, c.plain) << c.text;
    }
}

}  // namespace
