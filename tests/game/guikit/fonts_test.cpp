// Fonts: glyph indexes and metrics, text widths, drawing one line, and the
// fonts manager's file and look-ups.
#include <gtest/gtest.h>

#include "../support/log_capture.h"
#include "game/guikit/guikit_fonts_manager.h"
#include "quad_checks.h"
#include "texture_fixture.h"

namespace {

using GuiTest::ExpectBox;

// Glyph i is 3 + i % 7 pixels wide and 8 + i % 5 high, on a 256 x 16
// sheet; the table stops at index 223, so code 0 (index 224) lies past it.
std::string GlyphTable()
{
    // Only the last two numbers of a row vary. Glyph 65, for example, is 3 + 65 % 7 = 5 wide and 8
    // + 65 % 5 = 8 high.
    std::string text = "TUVTXT TUVCOUNT 224 TUVBASE 256 16\n";
    for (int i = 0; i < 224; ++i)
        text += "0 0 " + std::to_string(3 + i % 7) + " " + std::to_string(8 + i % 5) + "\n";
    return text;
}

// Without a baseline the element is left out altogether, and the font then reports 0, as Bold does
// below.
std::string FontRow(const std::string& name, const char* baseline = nullptr)
{
    std::string row = "<f><s_name>" + name + "</s_name><s_tex_file>" + name + ".dds</s_tex_file><s_tuv_file>font.tuv</s_tuv_file>";
    if (baseline)
        row += std::string("<f_baseline>") + baseline + "</f_baseline>";
    return row + "</f>";
}

class FontTest : public GuiTest::TextureTest {
protected:
    FontTest()
    {
        // The rows say font.tuv while this entry is in capitals; the texture's name likewise
        // reaches the render as INT00B.DDS.
        files.files["/gui/FONT.TUV"] = GlyphTable();
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // load is only recorded here.
        EXPECT_TRUE(Fonts(FontRow("Int00b", "9") + FontRow("Bold")));
    }
    // Rewrites the font list and loads it into the shared manager, which replaces the fonts of the
    // previous load if it succeeds.
    bool Fonts(const std::string& rows)
    {
        files.files["/gui/fonts.xml"] = "<fonts>" + rows + "</fonts>";
        return GUI::GetFontsManager().LoadFonts("/gui/fonts.xml", &files);
    }
    // The font is looked up on every call because a reload replaces the font objects.
    GUI::Font& font() { return *GUI::GetFontsManager().GetFont("int00b"); }
};

TEST_F(FontTest, GlyphIndexesAndWidths)
{
    struct Case {
        unsigned char code;
        int index;
        int width;
    };
    // Codes 1 to 32 share index 0 and higher ones are the code less 32: 97 gives 65 and 255 gives
    // 223, the last row. Code 0 gets 224, past the table, and so has no width.
    for (const Case& c : {Case{0, 224, 0}, Case{1, 0, 3}, Case{31, 0, 3}, Case{32, 0, 3}, Case{33, 1, 4},
                          Case{'a', 65, 5}, Case{0xC0, 160, 9}, Case{0xFF, 223, 9}}) {
        EXPECT_EQ(GUI::Font::GlyphIndex(c.code), c.index) << int(c.code);
        EXPECT_EQ(font().CharWidth(static_cast<char>(c.code)), c.width) << int(c.code);
    }
    // The tallest glyph sets the line height: 8 + 4 = 12.
    EXPECT_EQ(font().LineHeight(), 12u);
    EXPECT_EQ(font().GetBaseline(), 9);
    EXPECT_EQ(GUI::GetFontsManager().GetFont("BOLD")->GetBaseline(), 0);
    EXPECT_EQ(font().MaxCapitalWidth(), 9);
    // The spacing is added after every character, the last included. Index 66 for b is 3 + 66 % 7
    // = 6 wide.
    EXPECT_EQ(font().TextWidth("ab", 2, 1, false), 5 + 6 + 2);
    EXPECT_EQ(font().TextWidth("ab", 2, 1, true), (6 + 1) * 2);  // '*' is index 10
    EXPECT_EQ(font().TextWidth("ab", 0, 1, false), 0);
    const string text = "ab";
    EXPECT_EQ(font().TextWidth(text.begin(), text.end(), 0, false), 11);
}

TEST_F(FontTest, ALineIsOneBatchWithItsFramesAndControlCodesAdvanceBySpaceWidth)
{
    // The space after \x1F also ends the hex escape, which would otherwise take in the a as a
    // digit. The text has four characters, hence four batches.
    ASSERT_TRUE(font().DrawText({10, 20}, "\x01\x1F a", GUI::Color{}, 1, 5, false, GUI::FONT_UNDERLINE | GUI::FONT_STRIKE));
    EXPECT_EQ(render.fetched, (std::vector<std::string>{"INT00B.DDS"}));
    std::vector<std::string> calls;
    for (const auto& drawn : render.drawn)
        calls.push_back(drawn.call);
    EXPECT_EQ(calls, (std::vector<std::string>{"frame", "begin", "batch", "batch", "batch", "batch", "end", "frame"}));
    // Both control codes and the space are drawn 5 wide rather than the 3 of index 0 in the table.
    // With the spacing of 1 each character starts 6 further on: 10, 16, 22, 28.
    ExpectBox(render.drawn[2].screen, 10, 20, 15, 28);  // index 0: 8 high
    ExpectBox(render.drawn[3].screen, 16, 20, 21, 28);
    ExpectBox(render.drawn[4].screen, 22, 20, 27, 28);
    ExpectBox(render.drawn[5].screen, 28, 20, 33, 28);  // 'a': 5 x 8
    ExpectBox(render.drawn[1].screen, 10, 20, 33, 28);  // the bounds
    // This line is placed from the bottom of the text and the baseline, 28 + 2 - 9 = 21; the one
    // drawn last lies at half the height, 20 + 8 / 2 = 24. Both are one pixel high and span the
    // whole text.
    ExpectBox(render.drawn[0].screen, 10, 28 + 2 - 9, 33, 28 + 3 - 9);
    ExpectBox(render.drawn[7].screen, 10, 24, 33, 25);
    EXPECT_EQ(render.drawn[1].texture, &render.texture);

    render.drawn.clear();
    EXPECT_TRUE(font().DrawText({0, 0}, "", GUI::Color{}, 1, -1, false, 0));
    EXPECT_TRUE(render.drawn.empty());
    // False here means that there was nothing left to bind, not an error.
    EXPECT_FALSE(font().EnsureTexture());  // bound already
}

TEST_F(FontTest, UnknownNamesAreReportedAndAnsweredByTheFirstFont)
{
    // The output flags and the capture must be in place before the look-ups, whose failed
    // assertions are read from the log.
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    EXPECT_EQ(GUI::GetFontsManager().GetFont("Missing"), &font());
    EXPECT_EQ(GUI::GetFontsManager().GetFont(""), &font());
    EXPECT_TRUE(GuiTest::Logged(errors, "[GUI][GetFont()] Font not found: Missing\r\n"));
    EXPECT_TRUE(GuiTest::Logged(errors, "AssertEx failed, false, Font not found.\r"));
    EXPECT_TRUE(GuiTest::Logged(errors, "AssertEx failed, !font_name.empty(), Font name is empty"));

    // A font without its resource, and no fonts at all.
    GUI::Font lost("LOST", 0.0f);
    EXPECT_TRUE(GuiTest::Logged(errors, "[GUI][Font()] Resource not exists: LOST\r\n"));
    // A font without its resource can still be called: it refuses to draw and measures 0.
    EXPECT_FALSE(lost.DrawText({0, 0}, "a", GUI::Color{}, 0, -1, false, 0));
    EXPECT_EQ(lost.TextWidth("ab", 2, 0, false), 0);
    GUI::FontsManager none;
    GUI::Font* empty = none.GetFont("Int00b");
    ASSERT_NE(empty, nullptr);
    // The empty font has glyphs of no width, so only the spacing remains, 2 x 1. The same font
    // answers for any name asked here, so callers need not expect null.
    EXPECT_EQ(empty->TextWidth("ab", 2, 1, false), 2);
    EXPECT_EQ(empty->LineHeight(), 0u);
    EXPECT_EQ(none.GetFont("other"), empty);
}

TEST_F(FontTest, AReloadReplacesEveryFontAndARepeatedNameKeepsTheLast)
{
    GUI::Font* before = &font();
    // The two names differ only in case and count as one font, so the second row's baseline of 4
    // wins.
    ASSERT_TRUE(Fonts(FontRow("Other", "1") + FontRow("OTHER", "4")));
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    GUI::Font* other = GUI::GetFontsManager().GetFont("other");
    EXPECT_EQ(other->GetBaseline(), 4);
    EXPECT_EQ(&font(), other);  // INT00B is gone: the first row's font answers
    (void)before;

    // The row has no texture or table file, so the load fails as a whole and the fonts loaded
    // before stay, down to the same object.
    EXPECT_FALSE(Fonts("<f><s_name>x</s_name></f>"));
    ASSERT_FALSE(errors.Lines().empty());
    EXPECT_NE(errors.Lines().back().find("[GUI][LoadFonts()] Failed loaded fonts!\r\n"), std::string::npos)
        << errors.Lines().back();
    EXPECT_EQ(GUI::GetFontsManager().GetFont("other"), other);  // kept
}

TEST_F(FontTest, ForgettingTheTextureResourcesForgetsTheFontsOnThem)
{
    GUI::TextureResourceManager::Instance().Clear();
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    // The look-up still returns a font after the resources are gone, but one that measures 0
    // instead of using the old glyph table.
    EXPECT_EQ(GUI::GetFontsManager().GetFont("int00b")->TextWidth("ab", 2, 0, false), 0);
}

}  // namespace
