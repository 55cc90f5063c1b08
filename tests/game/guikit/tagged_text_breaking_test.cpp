// Line breaking of tagged text beside a plain model of it: the model tries
// the rest of the text, then shortens it from its end (at its last blank,
// else by one character) until it fits, trimming every candidate as it goes.
// The compositor must give the same lines, places, widths, texts, styles and
// drawn quads for every text and width of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "game/guikit/controls/guikit_visual_component.h"
#include "game/guikit/guikit_fonts_manager.h"
#include "game/guikit/guikit_tagged_text.h"
#include "texture_fixture.h"
#include "visual_fixture.h"

namespace {

using GUI::TaggedText::GlyphContext;
using GUI::TaggedText::GlyphLine;
using GUI::TaggedText::TaggedTextBase;
using GUI::TaggedText::TextBlock;

// std::isspace is undefined for negative values other than EOF, so a char above 127 has to go
// through unsigned char first.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The model: each candidate measured anew, shortened from its end.
class ShrinkingCompositor : public GUI::TaggedText::GlyphCompositor {
public:
    // Cuts the text at the places of the nested blocks and lays out the stretches one below the
    // other, with each nested block set between two of them. Trimming shortens the text on the
    // way, so the cuts are kept in a list that Remove corrects.
    void Compose(TextBlock& b, const GUI::VisualComponent& control) override
    {
        const GUI::ScreenRect r = control.GetScreenRect();
        b.x = r.x + b.params.leftMargin;
        b.y = r.y;
        b.width = r.width - b.params.leftMargin - b.params.rightMargin;
        b.height = r.height;
        // A width of 20 or less gets no lines, and the block keeps the control's height. This is
        // why the tables below start at a width of 21.
        if (b.width <= 20)
            return;
        block_ = &b;
        cuts_.clear();
        // Runs parallel to the cuts: nested[i] belongs at cuts_[i].
        std::vector<std::shared_ptr<TextBlock>> nested;
        for (const auto& [at, child] : b.childAt) {
            cuts_.push_back(at);
            nested.push_back(child);
        }
        int32_t y = 0;
        int32_t start = 0;
        // There is one stretch more than there are nested blocks: two nested blocks give three
        // stretches, the last running to the end of the text.
        for (size_t stretch = 0; stretch <= cuts_.size(); ++stretch) {
            const int32_t end = End(stretch);
            // A single blank between nested blocks is just the joint of two runs and gets no line.
            // A block without nested ones is laid out regardless, even when its text is one blank.
            if (!(end - start == 1 && b.text[static_cast<size_t>(start)] == ' ') || nested.empty())
                y += Lines(y, start, stretch);
            // The end is asked for again because Lines may have removed blanks and so moved the
            // cut; the value read before the call would be stale.
            start = End(stretch);
            if (stretch < nested.size()) {
                // The nested block is moved down as a whole by the height used so far, and its own
                // height is then added. That height must already be known, so nested blocks have
                // to be composed before this point.
                nested[stretch]->Offset(0, y);
                y += nested[stretch]->height;
            }
        }
        // The keys are text positions from before the trimming, so the map is built anew from the
        // corrected cuts.
        b.childAt.clear();
        for (size_t i = 0; i < nested.size(); ++i)
            b.childAt[cuts_[i]] = nested[i];
        b.height = y;
    }

private:
    // Reads the live cut or text length, so the result changes whenever Remove has shortened the
    // text.
    int32_t End(size_t stretch) const
    {
        return stretch < cuts_.size() ? cuts_[stretch] : static_cast<int32_t>(block_->text.size());
    }
    // Adds up the half-open range [p, q), each character with the style at its own position.
    // Nothing is kept between calls: each shorter candidate is measured from scratch, which keeps
    // the model plain.
    int64_t Width(int32_t p, int32_t q) const
    {
        int64_t w = 0;
        for (int32_t i = p; i < q; ++i)
            w += GlyphLine::Advance(block_->text[static_cast<size_t>(i)], block_->context->FindStyle(i));
        return w;
    }
    // Takes the half-open range [from, to), while RemoveText wants the last position included,
    // hence to - 1. Later cuts move left by the removed length, and a cut inside the range stops
    // at its start: removing [3, 6) takes a cut at 8 to 5 and a cut at 5 to 3.
    void Remove(int32_t from, int32_t to)
    {
        if (from >= to)
            return;
        block_->RemoveText(from, to - 1);
        for (int32_t& cut : cuts_)
            if (cut > from)
                cut = std::max(from, cut - (to - from));
    }
    // Removes blanks from the text itself, the trailing ones first, and moves q to match. For "
    // ab " with p = 0 and q = 5 the tail brings q to 4 and the head brings it to 2, leaving "ab".
    // A range of blanks alone is used up by the first loop and ends with q equal to p.
    void Trim(int32_t p, int32_t& q)
    {
        const string& text = block_->text;
        int32_t end = q;
        while (end > p && IsSpace(text[static_cast<size_t>(end - 1)]))
            --end;
        Remove(end, q);
        q = end;
        int32_t begin = p;
        while (begin < q && IsSpace(text[static_cast<size_t>(begin)]))
            ++begin;
        Remove(p, begin);
        q -= begin - p;
    }
    // Lays out the stretch starting at text position p with s pixels already used above it, and
    // gives the height it added. It takes the whole rest as a candidate, shortens it until it
    // fits, then starts over behind the accepted line.
    int32_t Lines(int32_t s, int32_t p, size_t stretch)
    {
        TextBlock& b = *block_;
        // While lines are being placed the block's height serves as the pen: each line is put at
        // it and then adds its step.
        b.height = b.params.topMargin + s;
        int32_t q = End(stretch);
        for (;;) {
            Trim(p, q);
            // The indent belongs to the block's first line, not to the first line of every
            // stretch, so it is decided by whether the block has any line yet.
            const int32_t indent = b.lines.empty() ? b.params.indent : 0;
            // A single character is accepted even when it is too wide. Without this a glyph wider
            // than the block would be shortened to nothing and the text would not advance.
            if (Width(p, q) + indent <= b.width || q - p == 1) {
                auto line = std::make_shared<GlyphLine>(b.text.substr(static_cast<size_t>(p), static_cast<size_t>(q - p)));
                line->indent = indent;
                // The height depends on the styles from the context's position on, so the position
                // must be set to the line's start before asking for it.
                b.context->position = p;
                const int h = line->GetHeight(*b.context);
                line->SetAlign(b.params.align, b.width);
                line->x = b.x;
                line->y = b.y + b.height;
                line->position = p;
                b.lines.push_back(line);
                // The part beyond the line's height is truncated toward zero: at height 10 an
                // interval of 1.5 gives 5 + 10 = 15, and an interval of 0 gives -10 + 10 = 0.
                b.height += static_cast<int>(std::trunc((b.params.lineInterval - 1.0f) * static_cast<float>(h))) + h;
                p = q;
                q = End(stretch);
                if (p >= q)
                    break;
                continue;
            }
            // Reached with an empty candidate when the indent alone is wider than the block; there
            // is nothing left to shorten, so no line is made.
            if (q == p)
                break;
            // The search looks for a blank and not for a tab, and stops above p because a cut at p
            // would leave an empty line. Without such a blank the candidate loses one character
            // instead. The blank itself stays in the text until the next Trim removes it as a
            // leading one.
            int32_t lastBlank = q - 1;
            while (lastBlank > p && b.text[static_cast<size_t>(lastBlank)] != ' ')
                --lastBlank;
            q = lastBlank > p ? lastBlank : q - 1;
        }
        // The last line of a justified stretch is set left. The comparison is exact, so the
        // lower-case spelling 'tal_width' keeps its last line justified.
        if (!b.lines.empty() && b.params.align == "TAL_WIDTH")
            b.lines.back()->SetAlign("TAL_LEFT", b.width);
        b.height += b.params.bottomMargin;
        return b.height - s;
    }

    TextBlock* block_ = nullptr;
    std::vector<int32_t> cuts_;
};

// Nested blocks have compositors of their own, so the model must be put into each of them;
// otherwise a mixed layout would be compared.
void UseModel(TextBlock& block)
{
    block.compositor = std::make_unique<ShrinkingCompositor>();
    for (const auto& child : block.children)
        UseModel(*child);
}

// Glyphs of widths 3 to 9 by character code, 10 high.
std::string GlyphTable()
{
    std::string text = "TUVTXT TUVCOUNT 224 TUVBASE 256 256\n";
    // The remainder runs from 0 to 6, so the first glyphs are 3, 8 and 6 wide. Uneven widths make
    // a wrongly measured character show up in the line breaks.
    for (int i = 0; i < 224; ++i)
        text += "0 0 " + std::to_string(3 + (i * 5) % 7) + " 10\n";
    return text;
}

class TaggedTextBreakingTest : public GuiTest::TextureTest {
protected:
    // The settings are copied before the body changes them. Both they and the fonts are shared by
    // the whole program, so the destructor has to put them back.
    TaggedTextBreakingTest() : kept_(GUI::GetTaggedTextSettings()), root_(GuiTest::MakeRoot())
    {
        files.files["/gui/PLAIN.TUV"] = GlyphTable();
        files.files["/gui/WIDE.TUV"] = "TUVTXT TUVCOUNT 224 TUVBASE 256 256\n" + [] {
            std::string rows;
            for (int i = 0; i < 224; ++i)
                rows += "0 0 40 12\n";
            return rows;
        }();
        std::string fonts;
        for (const char* name : {"Plain", "Wide"})
            fonts += std::string("<f><s_name>") + name + "</s_name><s_tex_file>" + name + ".dds</s_tex_file><s_tuv_file>" +
                     name + ".tuv</s_tuv_file><f_baseline>8</f_baseline></f>";
        files.files["/gui/fonts.xml"] = "<fonts>" + fonts + "</fonts>";
        // An EXPECT is used since the fatal ASSERT macros need a function that returns void and
        // cannot stand in a constructor.
        EXPECT_TRUE(GUI::GetFontsManager().LoadFonts("/gui/fonts.xml", &files));
        GUI::TaggedTextSettings& settings = GUI::GetTaggedTextSettings();
        settings.defaultStyle = GUI::FontStyle{"Plain", "FFFFFFFF", 0};
        settings.defaultParams = GUI::TextLayoutParams{};
        settings.debugDrawEnabled = false;
        control = GuiTest::AddPanel(*root_, "text", 10, 20, 200, 400);
    }
    ~TaggedTextBreakingTest() override
    {
        GUI::GetTaggedTextSettings() = kept_;
        GUI::GetFontsManager().Clear();
    }

    // Everything a composed block shows, one text a fact.
    static void Describe(TextBlock& block, std::vector<std::string>& out)
    {
        out.push_back("block " + std::to_string(block.x) + "," + std::to_string(block.y) + " " +
                      std::to_string(block.width) + "x" + std::to_string(block.height) + " [" + block.text + "]");
        std::string styles;
        for (int32_t i = 0; i < static_cast<int32_t>(block.text.size()); ++i) {
            const GlyphContext::GlyphInfo style = block.context->FindStyle(i);
            // The font's address is reduced to a short number. It means nothing between runs, but
            // both layouts of a comparison are made in the same process and use the same fonts.
            styles += std::to_string(reinterpret_cast<uintptr_t>(style.font) % 9973) + ":" +
                      std::to_string(style.colour.Packed()) + ":" + std::to_string(style.kerning) + " ";
        }
        out.push_back(styles);
        for (const auto& line : block.lines) {
            // A copy of the context is moved to the line's start, so that measuring does not
            // change the block being described.
            GlyphContext at = *block.context;
            at.position = line->position;
            out.push_back("line [" + line->Text() + "] at " + std::to_string(line->position) + " " +
                          std::to_string(line->x) + "," + std::to_string(line->y) + " indent " +
                          std::to_string(line->indent) + " width " + std::to_string(line->GetWidth(at)) +
                          " height " + std::to_string(line->GetHeight(at)));
        }
        for (const auto& [at, child] : block.childAt)
            out.push_back("nested at " + std::to_string(at));
        for (const auto& child : block.children)
            Describe(*child, out);
    }

    using Edit = void (*)(TextBlock&);
    // Lays out the markup with one of the two compositors and lists the result and the quads it
    // draws. The edit and the model's compositors work on parsed blocks, so both have to come
    // after Parse and before ComposeAll.
    std::vector<std::string> Laid(const std::string& markup, int width, bool model, Edit edit = nullptr)
    {
        control->SetPropertyByName("width", GUI::PropertyValue::Int(width));
        TaggedTextBase text;
        text.Parse(markup);
        if (edit)
            edit(*text.blocks.at(0));
        if (model)
            for (const auto& block : text.blocks)
                UseModel(*block);
        text.ComposeAll(*control);
        std::vector<std::string> out{"height " + std::to_string(text.height)};
        for (const auto& block : text.blocks)
            Describe(*block, out);
        // Drops what earlier layouts drew, so that the list holds this text's quads alone.
        render.drawn.clear();
        text.Draw(*control);
        for (const auto& d : render.drawn) {
            std::string quad = d.call;
            for (const GUI::Quad* q : {&d.screen, &d.uv})
                for (const auto& corner : {q->p0, q->p1, q->p2, q->p3})
                    quad += " " + std::to_string(corner.x) + "," + std::to_string(corner.y);
            out.push_back(quad + " " + std::to_string(d.color.Packed()));
        }
        return out;
    }

    GUI::TaggedTextSettings kept_;
    std::unique_ptr<GUI::BaseComponent> root_;
    GUI::VisualComponent* control = nullptr;
};

TEST_F(TaggedTextBreakingTest, OnePassGivesTheLinesOfShorteningFromTheEnd)
{
    const char* const blocks[] = {
        "<block>the kingdom of the north gathers its banners and sends riders to every keep</block>",
        "<block align='TAL_LEFT' indent='30'>an indented first line wraps before the others do</block>",
        "<block align='TAL_CENTER'>supercalifragilisticexpialidocious and a longword</block>",
        "<block align='tal_width' lineInterval='1.5'>aa\t bb\t cc \tdd\t\tee \n ff\ngg hh</block>",
        "<block>tab\tseparated\twords\twithout\tblanks and \t \t mixed  runs \n\n of white</block>",
        "<block>x <font face='wide'>W</font> y <font face='wide'>MM</font>zz a</block>",
        "<block align='TAL_RIGHT'>one <font kerning='3'>spaced out words</font> plain <font kerning='-4'>tight"
        " and tighter words</font> end</block>",
        "<block>first<block leftMargin='7' align='TAL_LEFT'>inner words of the nested block</block>"
        "between <font face='wide' color='FFFF0000'>red</font><block>second nested</block>  </block>",
        "<block indent='500'>an indent wider than the block</block>",
        "<block>   </block><block>\t</block><block>a</block>",
        "<block>a b c d e f g h i j k l m n o p q r s t u v w x y z</block>",
        "<block><font kerning='-9'>negative kerning lets longer candidates fit</font> after</block>",
    };
    // Widths run from 21 to 228 in steps of 3. Two full descriptions are compared each time, and
    // the ASSERT stops at the first difference, naming the text and the width.
    for (const char* content : blocks)
        for (int width = 21; width <= 230; width += 3) {
            const std::string markup = std::string("<root>") + content + "</root>";
            ASSERT_EQ(Laid(markup, width, false), Laid(markup, width, true)) << content << " in " << width;
        }
}

TEST_F(TaggedTextBreakingTest, StylesOfOverlappingRangesComeFromTheRangeFoundFirst)
{
    // The range [2, 5] with [3, 3] in it, then covered by [1, 8]: the new
    // range comes first, so its style hides both.
    const Edit edit = [](TextBlock& block) {
        // The font is fetched inside the lambda because Edit is a plain function pointer, and a
        // lambda with captures does not convert to one.
        GUI::Font* wide = GUI::GetFontsManager().GetFont("Wide");
        block.context->tree->InsertRange(2, 5, GlyphContext::GlyphInfo{wide, {255, 255, 0, 0}, 1});
        block.context->tree->InsertRange(3, 3, GlyphContext::GlyphInfo{wide, {255, 0, 255, 0}, 2});
        block.context->tree->InsertRange(1, 8, GlyphContext::GlyphInfo{nullptr, {255, 0, 0, 255}, 3});
        // A separate range, on "lm" of the second word, lies outside the covering one, so its
        // style has to stay visible and move along when blanks are removed.
        block.context->tree->InsertRange(12, 13, GlyphContext::GlyphInfo{wide, {255, 0, 255, 0}, 0});
    };
    const std::string markup = "<root><block>abcdefghij klmnop qrs</block></root>";
    for (int width = 21; width <= 120; width += 7)
        ASSERT_EQ(Laid(markup, width, false, edit), Laid(markup, width, true, edit)) << width;
}

}  // namespace
