// The label's text: measured by lines of its font, or laid out and drawn
// as tagged text in formatted mode.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include "game/guikit/controls/guikit_label.h"
#include "game/guikit/guikit_fonts_manager.h"
#include "game/guikit/guikit_tagged_text_settings.h"
#include "texture_fixture.h"
#include "visual_fixture.h"

namespace {

using GUI::Label;
using GUI::PropertyValue;

// The font "Plain" (glyphs 5 x 10), one line per line height, and a label
// at (10, 20) of a root.
class LabelTest : public GuiTest::TextureTest {
protected:
    LabelTest() : kept_(GUI::GetTaggedTextSettings()), root_(GuiTest::MakeRoot())
    {
        std::string table = "TUVTXT TUVCOUNT 224 TUVBASE 256 256\n";
        for (int i = 0; i < 224; ++i)
            table += "0 0 5 10\n";
        files.files["/gui/PLAIN.TUV"] = table;
        files.files["/gui/fonts.xml"] =
            "<fonts><f><s_name>Plain</s_name><s_tex_file>Plain.dds</s_tex_file><s_tuv_file>Plain.tuv</s_tuv_file>"
            "<f_baseline>8</f_baseline></f></fonts>";
        EXPECT_TRUE(GUI::GetFontsManager().LoadFonts("/gui/fonts.xml", &files));
        GUI::TaggedTextSettings& settings = GUI::GetTaggedTextSettings();
        settings.defaultStyle = GUI::FontStyle{"Plain", "FFFFFFFF", 0};
        settings.defaultParams = GUI::TextLayoutParams{};
        settings.defaultParams.lineInterval = 1.0f;
        settings.processStandardText = false;
        settings.debugDrawEnabled = false;
        label = static_cast<Label*>(root_->CreateChild("LABEL", "text", false, false));
        label->SetPropertyByName("left", PropertyValue::Int(10));
        label->SetPropertyByName("top", PropertyValue::Int(20));
        label->SetPropertyByName("height", PropertyValue::Int(60));
    }
    ~LabelTest() override
    {
        GUI::GetTaggedTextSettings() = kept_;
        GUI::GetFontsManager().Clear();
    }

    size_t Glyphs()
    {
        render.drawn.clear();
        label->Draw(0.0f);
        size_t glyphs = 0;
        for (const auto& drawn : render.drawn)
            glyphs += drawn.call == "batch" ? 1 : 0;
        return glyphs;
    }

    GUI::TaggedTextSettings kept_;
    std::unique_ptr<GUI::BaseComponent> root_;
    Label* label = nullptr;
};

TEST_F(LabelTest, PlainTextMeasuresItsLinesOfTheFontAndItsSpacing)
{
    EXPECT_EQ(Label::MeasureTextHeight(nullptr, "abc", 100), 0);
    EXPECT_EQ(label->GetClassName(), "Label");
    // A label names "INT00B" until told otherwise; without a font nothing is measured.
    EXPECT_EQ(label->GetPropertyValue(GuiTest::Id("font")).stringValue, "INT00B");
    label->SetPropertyByName("font", PropertyValue::String(""));
    EXPECT_EQ(Label::MeasureTextHeight(label, "abc", 100), 0);
    label->SetPropertyByName("font", PropertyValue::String("Plain"));
    label->SetPropertyByName("spacing", PropertyValue::Int(4));
    struct Case {
        const char* text;
        int height;
    };
    for (const Case& c : {Case{"abc", 10}, Case{"a|b\nc", 38}, Case{"", 10}})
        EXPECT_EQ(Label::MeasureTextHeight(label, c.text, 100), c.height) << c.text;
    EXPECT_EQ(label->GetPropertyValue(GuiTest::Id("width")).intValue, 100);
    EXPECT_EQ(label->GetPropertyValue(GuiTest::Id("caption")).stringValue, "");
    // A spacing larger than a line never measures below 0.
    label->SetPropertyByName("spacing", PropertyValue::Int(-40));
    EXPECT_EQ(Label::MeasureTextHeight(label, "a|b", 100), 0);
    // Out of formatted mode tags are not read: every character is a glyph.
    const std::string tagged = "<root><block>ab</block></root>";
    label->SetPropertyByName("caption", PropertyValue::String(tagged));
    EXPECT_EQ(Glyphs(), tagged.size());
}

TEST_F(LabelTest, PlainTextDrawsALineBelowTheOtherInItsColourAndKerning)
{
    label->SetPropertyByName("font", PropertyValue::String("Plain"));
    label->SetPropertyByName("spacing", PropertyValue::Int(3));
    label->SetPropertyByName("kerning", PropertyValue::Int(2));
    label->SetPropertyByName("font_color", PropertyValue::String("0x80FF2010"));
    label->SetPropertyByName("caption", PropertyValue::String("ab|c\nd"));
    render.drawn.clear();
    label->Draw(0.0f);
    // One batch a line, in the colour; glyphs 5 wide with 2 after each, lines 10 + 3 apart.
    struct Glyph {
        float left, top;
    };
    const Glyph wanted[] = {{10, 20}, {17, 20}, {10, 33}, {10, 46}};
    size_t glyph = 0, batches = 0;
    for (const auto& drawn : render.drawn) {
        if (drawn.call == "begin") {
            ++batches;
            EXPECT_EQ(drawn.color.Packed(), 0x80FF2010u);
        }
        if (drawn.call != "batch")
            continue;
        ASSERT_LT(glyph, std::size(wanted));
        EXPECT_FLOAT_EQ(drawn.screen.p0.x, wanted[glyph].left) << glyph;
        EXPECT_FLOAT_EQ(drawn.screen.p0.y, wanted[glyph].top) << glyph;
        EXPECT_FLOAT_EQ(drawn.screen.p3.x, wanted[glyph].left + 5) << glyph;
        ++glyph;
    }
    EXPECT_EQ(glyph, std::size(wanted));
    EXPECT_EQ(batches, 3u);
    // An empty caption draws nothing.
    label->SetPropertyByName("caption", PropertyValue::String(""));
    EXPECT_EQ(Glyphs(), 0u);
}

TEST_F(LabelTest, InFormattedModeTheCaptionIsTaggedTextLaidOutForTheLabel)
{
    label->SetPropertyByName("formatted_mode", PropertyValue::Bool(true));
    // Line breaks and tabs are dropped: one line of "abcd ef" fits 40 pixels.
    EXPECT_EQ(Label::MeasureTextHeight(label, "<root><block>ab\ncd\t ef</block></root>", 40), 10);
    EXPECT_EQ(Glyphs(), 7u);
    // Narrower, the words take a line each.
    EXPECT_EQ(Label::MeasureTextHeight(label, "<root><block>abcd ef gh</block></root>", 22), 30);
    // A new caption is laid out when the label draws.
    label->SetPropertyByName("caption", PropertyValue::String("<root><block>xy</block></root>"));
    EXPECT_EQ(Glyphs(), 2u);
    EXPECT_EQ(label->GetTextExtent(), 10);
    // Plain text is no markup unless the settings accept it: then it is
    // wrapped in a root and a block, each "|" a blank, cut to the longest text.
    EXPECT_EQ(Label::MeasureTextHeight(label, "ab|cd", 100), 0);
    GUI::GetTaggedTextSettings().processStandardText = true;
    GUI::GetTaggedTextSettings().maxTextLength = 4;
    EXPECT_EQ(Label::MeasureTextHeight(label, "ab|cdef", 100), 10);
    EXPECT_EQ(Glyphs(), 4u);  // "ab c"
    EXPECT_EQ(Label::MeasureTextHeight(label, "  <root><block>abcd ef</block></root>", 25), 20);
}

}  // namespace
