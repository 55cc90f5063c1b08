// Marked-up text: the elements a parse emits, measuring, drawing with the
// effects, and the layout of paragraphs.
#include <gtest/gtest.h>

#include <vector>

#include "base/global_module.h"
#include "render/device/render_device.h"
#include "render/sprite/sprite.h"
#include "render/surface/surface_iterator.h"
#include "render/text/internal/text_plain.h"
#include "render/text/text_font.h"
#include "render/text/text_parser.h"
#include "support/throwing_handler.h"
#include "tests/render/font_fixture.h"

namespace {

using namespace xRender;
using namespace xRender::xText;

// "mono" 7 x 10 at size 8 (8 pixels a character with the spacing) and
// "smooth" at 12.
class Text : public ::testing::Test {
protected:
    // The members are built before this body runs, so the guard and the device are in place when
    // the two fonts are set up.
    Text() { fonts.Both(); }
    // The body runs before the members go: the "app" globals are destroyed while the device and
    // the font folder still exist.
    ~Text() override { GlobalDestroy("app"); }

    // The elements as (action, value) pairs, fonts as their sizes.
    static std::vector<std::pair<int, long>> Actions(const eElements& elements)
    {
        std::vector<std::pair<int, long>> out;
        for (const eElement& e : elements.List()) {
            long value = long(e.value);
            // A font element carries a pointer, which differs from run to run, so its size stands
            // in for it. A null font stays 0 and is not dereferenced.
            if ((e.action == A_FONT || e.action == A_COMPANION) && e.value != 0)
                value = reinterpret_cast<const eFont*>(e.value)->size;
            out.emplace_back(int(e.action), value);
        }
        return out;
    }
    // The pen position (x, y) before each character.
    static std::vector<std::pair<int, int>> Pens(const eElements& elements)
    {
        std::vector<std::pair<int, int>> pens;
        int x = 0, y = 0;
        for (const eElement& e : elements.List()) {
            // The value packs x in the low 16 bits and y in the high 16, both signed: 0x000A0000
            // is (0, 10). Without the int16_t casts a pen left of 0 would read as a large positive
            // x.
            if (e.action == A_POSITION)
                x = int16_t(e.value & 0xFFFF), y = int16_t(e.value >> 16);
            // A move after the last character adds nothing: "a" ends with a move to 8, yet gives
            // the one pen (0, 0).
            if (e.action == A_CHAR)
                pens.emplace_back(x, y);
        }
        return pens;
    }
    static string Chars(const eElements& elements)
    {
        string s;
        for (const eElement& e : elements.List())
            if (e.action == A_CHAR)
                s += char(e.value);
        return s;
    }

    // Declared first, so it is built before the device and the fonts and destroyed after them.
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    xTest::eFontFolder fonts;
};

TEST_F(Text, APlainParseEmitsTheFontAndColourBeforeItsFirstCharacter)
{
    EXPECT_EQ(Actions(eParser().Parse("a")),
              (std::vector<std::pair<int, long>>{{A_FONT, 8}, {A_POSITION, 0}, {A_CHAR, 'a'}, {A_POSITION, 8}}));
    // A doubled "<" is a literal and changes nothing.
    const eElements literal = eParser().Parse("<<b>");
    EXPECT_EQ(Chars(literal), "<b>");
    for (const auto& [action, value] : Actions(literal))
        EXPECT_NE(action, A_COLOR);
    // An unterminated tag ends the text.
    EXPECT_EQ(Chars(eParser().Parse("ab<c(red)x")), "ab");
}

TEST_F(Text, TagsChangeFontThenColour)
{
    // The same family and size as "mono", with style 3, so the size shown by Actions cannot tell
    // the two apart.
    fonts.Font("bi", xTest::FontText("font", "Mono", 8, 9, 3, "/interface/font/bi.bin"), xTest::MonoGlyphs(9, 5));
    const auto actions = Actions(eParser().Parse("a<b+ic(ff0000)s+(2)>z"));
    // After 'a': the bold italic font of size 8 (10 -> 8), then red.
    const std::vector<std::pair<int, long>> tail{{A_FONT, 8}, {A_COLOR, 0xFFFF0000}, {A_POSITION, 8}, {A_CHAR, 'z'}};
    // The range below reads elements 3 to 6. Elements 0 to 2 are the font, the move to 0 and 'a';
    // the move to 8 after 'a' comes only behind the new font and colour.
    ASSERT_GE(actions.size(), 7u);
    EXPECT_EQ((std::vector<std::pair<int, long>>(actions.begin() + 3, actions.begin() + 7)), tail);
    const eElements styled = eParser().Parse("<b+ic(ff0000)s+(2)>z");
    // Both fonts have size 8, so the style is read through the element's own pointer to show which
    // one was chosen.
    EXPECT_EQ(reinterpret_cast<const eFont*>(styled.List()[0].value)->GetStyle(), 3);
    // "/s" sets size 0, the default 8, whatever the style's size.
    EXPECT_EQ(Actions(eParser("s(12)").Parse("</s>z"))[0], (std::pair<int, long>{A_FONT, 8}));
    EXPECT_EQ(Actions(eParser("s(12)").Parse("z"))[0], (std::pair<int, long>{A_FONT, 12}));
}

TEST_F(Text, PenMovesByTabsAndLineBreaks)
{
    // Unless t sets another step, tab stops lie 80 pixels apart, and a pen already on a stop goes
    // on to the next: 80 and 81 both reach 160. With a step of 1 the pen goes from 8 to 9. "\r"
    // returns to x = 0 on the same line, and "\r\n" moves down once.
    const struct {
        const char* text;
        std::vector<std::pair<int, int>> pens;
    } cases[] = {
        {"\tx", {{80, 0}}},
        {"<x(81)>\tx", {{160, 0}}},
        {"<x(80)>\tx", {{160, 0}}},
        {"<t(0)>a\tx", {{0, 0}, {9, 0}}},  // a step of at least 1
        {"ab\rc", {{0, 0}, {8, 0}, {0, 0}}},
        {"a\r\nb", {{0, 0}, {0, 10}}},
        {"a\nb<s(12)>c\nd", {{0, 0}, {0, 10}, {8, 10}, {0, 20}}},  // the line's first font's height
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pens(eParser().Parse(c.text)), c.pens) << c.text;
}

TEST_F(Text, SizesAndAlignment)
{
    // The width is that of the widest line, "ab" with 16. In the fourth case 8 + 3 + 8 gives 19
    // and 10 + 2 gives 12. A text without characters still has the height of its font.
    const struct {
        const char* text;
        int w, h;
    } cases[] = {
        {"", 0, 10},
        {"abc", 24, 10},
        {"ab\nc", 16, 20},
        {"a<x(+3)y(+2)>b", 19, 12},  // offsets count
        {"<s(12)>", 0, 12},
    };
    for (const auto& c : cases) {
        const ePoint2Generic<int> size = eParser().Parse(c.text).Size();
        EXPECT_EQ(size.x, c.w) << c.text;
        EXPECT_EQ(size.y, c.h) << c.text;
    }
    const eElements aligned = eParser().Parse("<x.y+>a");
    EXPECT_EQ(aligned.horizontalAlign, 1);
    EXPECT_EQ(aligned.verticalAlign, 2);
}

TEST_F(Text, WordArgumentsAreCutAt255)
{
    // The tag holds 260 letters. The five past the limit are dropped, which leaves exactly the
    // family name, so the look-up finds this font.
    const string name(255, 'q');
    fonts.Font("long", xTest::FontText("font", name, 8, 4, 0, "/interface/font/long.bin"), xTest::MonoGlyphs(4, 2));
    const eElements parsed = eParser().Parse("<f(" + name + "qqqqq)>z");
    EXPECT_EQ(reinterpret_cast<const eFont*>(parsed.List()[0].value)->familyName, name);
}

TEST_F(Text, FormatWrapsAlignsAndJustifies)
{
    // At 8 pixels a character "aa bb" is 40 wide and fits in 45, while "aa bb cc" with 64 does
    // not. The spare 5 goes into the line's one gap when justified, and the last line stays as it
    // is. In 50 the spare 10 is halved for the centre; 48 in 40 leaves -8.
    const struct {
        const char* text;
        int width;
        eAlign align;
        bool justify;
        const char* laid;
    } cases[] = {
        {"aa bb cc", 45, AL_LEFT, false, "aa bb\ncc"},
        {"aa bb cc", 45, AL_LEFT, true, "aa <x(+5)>bb\ncc"},
        {"aa bb", 50, AL_CENTER, false, "<x(5)>aa bb"},
        {"aa bb", 50, AL_RIGHT, false, "<x(10)>aa bb"},
        {"aaaaaa", 40, AL_RIGHT, false, "<x(-8)>aaaaaa"},  // no space to break at
        {"aa\nbb\n\n cc", 100, AL_LEFT, false, "aa bb\n\n cc"},  // joined paragraphs
        {"aa bb\n\tcc", 45, AL_LEFT, true, "aa bb\n\tcc"},  // a tab stops justification
        {"<c(ff0000)>aa bb cc", 45, AL_LEFT, false, "<c(ff0000)>aa bb\ncc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.text, "", c.width, c.align, c.justify), c.laid) << c.text;
}

// The wrapping as first written, one measure for each word taken off the
// end of the line, justified lines left as they are: what the wrapping
// must still give.
string WrappedWordByWord(const string& text, int width, eAlign align, bool justify)
{
    string bare = text;
    std::erase(bare, '\r');
    std::vector<string> lines;
    // The second condition gives an empty text its one empty line. A final '\n' adds no line,
    // since from has then reached the end.
    for (size_t from = 0; from < bare.size() || lines.empty();) {
        const size_t end = std::min(bare.find('\n', from), bare.size());
        lines.push_back(bare.substr(from, end - from));
        from = end + 1;
    }
    // A line that starts with a space or tab begins a paragraph of its own and is not joined to
    // the one before.
    const auto indented = [](const string& l) { return !l.empty() && (l[0] == ' ' || l[0] == '\t'); };
    // After a join i stays, so the grown line is tried against the next one too: "aa", "bb", "", "
    // cc" becomes "aa bb", "", " cc". Writing i + 1 on the left avoids size() - 1, which would
    // wrap for an empty list.
    for (size_t i = 0; i + 1 < lines.size();) {
        if (!lines[i].empty() && !lines[i + 1].empty() && !indented(lines[i + 1])) {
            lines[i] += ' ' + lines[i + 1];
            lines.erase(lines.begin() + std::ptrdiff_t(i) + 1);
        } else {
            ++i;
        }
    }
    // Scans from the start because only the brackets before a space tell whether it lies inside a
    // tag. In "<c(00ff00) >yy zz" it finds the space after "yy"; without one outside the tags it
    // returns npos.
    const auto lastSpace = [](const string& l) {
        size_t found = string::npos;
        bool in = false;
        for (size_t i = 0; i < l.size(); ++i) {
            if (!in && l[i] == '<') {
                // Together with the loop's own step this passes both brackets of a literal "<<",
                // so the second one does not open a tag.
                if (i + 1 < l.size() && l[i + 1] == '<') {
                    ++i;
                    continue;
                }
                in = true;
            }
            if (!in && l[i] == ' ')
                found = i;
            if (in && l[i] == '>')
                in = false;
        }
        return found;
    };
    eParser parser("");
    string result;
    bool first = true;
    for (size_t k = 0; k < lines.size(); ++k) {
        string line = lines[k], rest;
        // Each pass lays out one line and leaves the words cut off it in rest. For "aa bb cc" at
        // 45, 64 is too wide, " cc" is cut, 40 fits, and "cc" is the next pass. A pass that leaves
        // a rest drops one space, so the loop ends.
        for (;;) {
            int measured = parser.Parse(line).Size().x;
            for (size_t space; measured > width && (space = lastSpace(line)) != string::npos;) {
                // The cut is made before the space, and later cuts go in front of earlier ones, so
                // rest keeps the words in their order with the breaking space first.
                rest = line.substr(space) + rest;
                line.erase(space);
                measured = parser.Parse(line).Size().x;
            }
            // Only the breaking space goes; others of a run stay. "aa  bb" cut at its second space
            // leaves "aa " and "bb".
            if (!rest.empty())
                rest.erase(0, 1);
            // Negative when a word without spaces is wider than the width: the offset then moves
            // the line left, by 8 for 48 in 40 aligned right. Halving for the centre rounds
            // towards zero, so 5 gives 2 and -5 gives -2.
            const int spare = width - measured;
            if (!justify && spare != 0 && align != AL_LEFT)
                line.insert(0, "<x(" + std::to_string(align == AL_CENTER ? spare / 2 : spare) + ")>");
            // A flag rather than a test for an empty result: after an empty first line the result
            // is still empty, but the line break is due.
            if (!first)
                result += '\n';
            result += line;
            first = false;
            if (rest.empty())
                break;
            line = std::move(rest);
            // A moved-from string has no specified content, and the next pass both prepends to
            // rest and tests it for emptiness.
            rest.clear();
        }
    }
    return result;
}

TEST_F(Text, FormatWrapsAsWordByWordDid)
{
    // Words of every length, runs of spaces, markup with and without
    // spaces inside, pen moves back, tabs, escaped brackets, paragraphs.
    const std::vector<string> texts = {
        "a bb ccc dddd eeeee ffffff g hh iii jjjj kkkkk llllll mmmmmmmmmmmm n",
        "aa  bb   cc    dd <c(ff0000)>ee ff</c> gg <x(-30)>hhhhhhhhh ii jj <<kk ll mm",
        "<font(smooth)>aa bb</font> cc <e(1)>dd ee ff gg</e>\nhh ii\n\tjj kk ll mm nn\n\n oo pp qq rr",
        "x <c(00ff00) >yy zz< aaaaaaaaaaaaaaaaaaaa bb cc dd\r\nee ff  \n gg hh ",
        "single",
        "",
    };
    // With 8 pixels a character, width 7 is too narrow for one, 8 holds exactly one, and 0 forces
    // a break wherever a visible word leaves a space to break at.
    for (const string& text : texts)
        for (int width : {0, 7, 8, 20, 45, 64, 100, 500})
            for (eAlign align : {AL_LEFT, AL_CENTER, AL_RIGHT})
                for (bool justify : {false, true}) {
                    // The loop below takes out tags that begin "<x(+", which none of the texts
                    // contains itself. The "<x(-30)>" of the second text has no plus and stays, as
                    // it does in the reference.
                    string laid = Format(text, "", width, align, justify);
                    // Justified lines compared without the gaps' offsets:
                    // the wrapping is what is checked here.
                    for (size_t at; justify && (at = laid.find("<x(+")) != string::npos;)
                        laid.erase(at, laid.find(")>", at) + 2 - at);
                    const string unmarked = WrappedWordByWord(text, width, align, justify);
                    EXPECT_EQ(laid, unmarked) << text << " / " << width << " " << int(align) << " " << justify;
                }
}

// Drawing into a 32 x 16 surface.
class TextDraw : public Text {
protected:
    // The base constructor has run by now, so the device exists before the sprite's texture is
    // created.
    TextDraw() { sprite->Create({32, 16}, xSprite::eFormat{{ST_MANAGED_TEXTURE, 0x141}, 0}); }
    // Runs before the base destructor, so the sprite is given up before the "app" globals are
    // destroyed.
    ~TextDraw() override { ReleaseReference(sprite); }
    uint32_t At(int x, int y)
    {
        eSurfaceIterator it(sprite->Surface());
        return it(x, y).RGBA();
    }
    // Zeroes alpha as well, so a pixel that reads 0 afterwards was left untouched, which black
    // drawn with full alpha would not be.
    void Clear()
    {
        eSurfaceIterator it(sprite->Surface());
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x)
                it(x, y).RGBA(0);
    }
    xSprite::eSprite* sprite = new xSprite::eSprite;
};

TEST_F(TextDraw, ShadowAndAlignment)
{
    Clear();
    // The glyph is 7 x 10 and ends at (6, 9), so only its shadow can reach (7, 10).
    eParser().Parse("<e(shadow)c(ff0000)>a").Draw(sprite, eRect{0, 0, 32, 16});
    EXPECT_EQ(At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(At(7, 10), 0xFF000000u);  // the shadow one pixel down and right
    EXPECT_EQ(At(8, 0), 0u);
    Clear();
    // Aligned right, the 8 pixels of the character and its spacing start at 32 - 8 = 24. Colour
    // and effect are back to the defaults, as this is a new parser.
    eParser().Parse("<x+>a").Draw(sprite, eRect{0, 0, 32, 16});
    EXPECT_EQ(At(24, 0), 0xFFFFFFFFu);
    EXPECT_EQ(At(23, 0), 0u);
}

TEST_F(TextDraw, HighlightComposesEachTextOnItsOwn)
{
    fonts.Font("shadow", xTest::FontText("font", "mono_shadow", 8, 10, 0, "/interface/font/shadow.bin"),
               xTest::MonoGlyphs(10, 7));
    std::vector<uint32_t> first;
    // The same text is drawn twice, each time on a cleared surface. Anything left over from the
    // first composition would make the second differ.
    for (int pass = 0; pass < 2; ++pass) {
        Clear();
        eParser("f(mono)").Parse("<e(highlight)c(00ff00)>a").Draw(sprite, eRect{2, 2, 30, 14});
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x)
                pixels.push_back(At(x, y));
        if (pass == 0)
            first = pixels;
        else
            EXPECT_EQ(pixels, first);
    }
    EXPECT_EQ(At(3, 3), 0xFFFFFFFFu);  // the text itself in white, the green added
    EXPECT_EQ(At(0, 0), 0u);           // outside the target
}

TEST_F(TextDraw, APlainTextMeasuresAndDrawsAsItsElementList)
{
    // Widths 1 to 7 by code; from 0xF0 the glyphs are missing (0 wide).
    string glyphs = xTest::MonoGlyphs(10, 7);
    // The file begins with one width byte for each character code. 'a' is 97, so 1 + 97 % 7 makes
    // it 7 wide, and 'b' is 1 wide. Uneven widths show up a measure that counts characters instead
    // of adding widths.
    for (int c = 0; c < 256; ++c)
        glyphs[size_t(c)] = char(c >= 0xF0 ? 0 : 1 + c % 7);
    fonts.Font("steps", xTest::FontText("font", "steps", 8, 10, 0, "/interface/font/steps.bin"), glyphs);
    // Plain refuses tags in the text, tabs, line breaks, effects, signed offsets and alignment; a
    // style with a font, a colour or a fixed pen position is accepted. In the "wrap" case the
    // letters' widths 1 + 3 + 7 + 1 alone take the pen from 32760 past 32767, the largest signed
    // 16-bit value.
    const struct {
        const char* style;
        const char* text;
        bool plain;
    } cases[] = {
        {"f(steps)", "", true},
        {"f(steps)x(5)", "", true},  // 0 wide without characters, wherever the pen
        {"f(steps)", "Label 0001 gold a", true},
        {"f(steps)", "ab\xF5\xFF" "cd", true},
        {"f(steps)c(ff0000)", "red", true},
        {"f(steps)x(40)p(-9)", "backwards", true},  // the furthest pen is the width
        {"f(steps)x(32760)", "wrap", true},    // pens of 16 bits
        {"f(steps)y(3)", "low", true},
        {"f(steps)y( -30)", "high", true},  // above the top: the font's height
        {"s(12)", "smooth", true},
        {"f(steps)", "a<<b", false},
        {"f(steps)", "a<c(ff0000)>b", false},
        {"f(steps)", "a\tb", false},
        {"f(steps)", "a\nb", false},
        {"f(steps)", "a\rb", false},
        {"e(shadow)", "ab", false},
        {"x(+3)", "ab", false},
        {"y(-2)", "ab", false},
        {"x.", "ab", false},
        {"y+", "ab", false},
    };
    // Leaves a margin on each side of the surface, so a difference in origin or clipping shows up
    // in the compared pixels.
    const eRect rect{1, 2, 31, 15};
    // Both ways of drawing go through this one routine, so their results differ only by what draw
    // itself writes.
    auto drawn = [&](auto&& draw) {
        Clear();
        draw();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x)
                pixels.push_back(At(x, y));
        return pixels;
    };
    auto drawnPlain = [&](const ePlainText& plain) {
        return drawn([&] {
            eSurfaceIterator it(sprite->Surface());
            plain.Draw(it, rect);
        });
    };
    for (const auto& c : cases) {
        eParser parser(c.style);
        ePlainText plain;
        ASSERT_EQ(parser.Plain(c.text, plain), c.plain) << c.style << " " << c.text;
        // For a text that is not plain the refusal is the whole check; the output is not read.
        if (!c.plain)
            continue;
        // A second parser of the same style, so nothing that the Plain call may have changed in
        // the first can affect the reference.
        const eElements elements = eParser(c.style).Parse(c.text);
        // The element list is the reference here: size and pixels must agree with it, and no fixed
        // numbers are written down.
        EXPECT_EQ(plain.size.x, elements.Size().x) << c.style << " " << c.text;
        EXPECT_EQ(plain.size.y, elements.Size().y) << c.style << " " << c.text;
        EXPECT_EQ(drawnPlain(plain), drawn([&] { elements.Draw(sprite, rect); })) << c.style << " " << c.text;
    }
    // Without any font (its fatal error caught) a plain text is 0 x 0 and
    // draws nothing.
    GlobalDestroy("app");
    GlobalDestroy("mod");
    // Emptied along with the globals, so that the next look-up finds no font. The fixture's
    // destructor destroys "app" a second time after this.
    xIo::xRepository::Clear();
    // The failing look-up is made here, where its error is caught. The Plain call below has no
    // such catch and is expected to return normally.
    EXPECT_THROW(FindFont(8, "", 0), xTest::eErrorThrown);
    ePlainText bare;
    ASSERT_TRUE(eParser().Plain("ab", bare));
    EXPECT_EQ(bare.size.x, 0);
    EXPECT_EQ(bare.size.y, 0);
    // All 512 pixels stay as Clear left them.
    EXPECT_EQ(drawnPlain(bare), std::vector<uint32_t>(32 * 16, 0u));
}

}  // namespace
