#pragma once
// Glyphs of tagged text and one composed line of them: one shared glyph
// per character code, measured in the style of its position; a line's
// width, height and baseline, cached; and its drawers by alignment, each
// emitting one batch per run of glyphs sharing a texture and a colour.
//
//     GUI::TaggedText::GlyphLine line("two words");
//     int width = line.GetWidth(context);     // context.position: the line's first character
//     line.SetAlign("tal_center", 200);
//     line.Draw(context);
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_font.h"
#include "game/guikit/guikit_glyph_context.h"

namespace GUI::Internal {
class TextStore;
}

namespace GUI::TaggedText {

class GAME_API Glyph {
public:
    virtual ~Glyph();
    virtual void Draw(GlyphContext& context) = 0;
    virtual int GetWidth(GlyphContext& context) = 0;
    virtual int GetHeight(GlyphContext& context) = 0;
    virtual int GetBaseline(GlyphContext& context) = 0;
};

// One character; a glyph at a position without a font measures 0.
class GAME_API CharacterGlyhp : public Glyph {
public:
    // The one glyph of the code, made on first use and kept to the end.
    static CharacterGlyhp* Get(char character);
    explicit CharacterGlyhp(char character) : character_(character) {}
    void Draw(GlyphContext&) override {}
    int GetWidth(GlyphContext& context) override;
    int GetHeight(GlyphContext& context) override;
    int GetBaseline(GlyphContext& context) override;
    char Character() const { return character_; }

private:
    char character_;
};

class GAME_API GlyphLine : public Glyph {
public:
    class AlignedDraw;
    class SimpleAlignedDraw;
    class LeftAlignedDraw;
    class RightAlignedDraw;
    class CentredAlignedDraw;
    class WidthAlignedDraw;

    explicit GlyphLine(std::string_view text);
    ~GlyphLine() override;
    void Draw(GlyphContext& context) override;
    // The glyphs' widths with the kerning after each, plus the indent.
    int GetWidth(GlyphContext& context) override;
    // One glyph's share of a line's width at the context's position: its
    // width and the kerning after it.
    static int Advance(Glyph& glyph, GlyphContext& at);
    // The same for a character in the style of its position.
    static int Advance(char character, const GlyphContext::GlyphInfo& style);
    // Of the style at the line's first character; 0 without glyphs.
    int GetHeight(GlyphContext& context) override;
    int GetBaseline(GlyphContext& context) override;
    // A drawer for the name in any case; an unknown name justifies.
    void SetAlign(const string& name, int lineWidth);
    // The characters of the glyphs, gathered on the first call.
    const string& Text() const;

    std::vector<Glyph*> glyphs;
    int32_t indent = 0;
    int32_t x = 0;
    int32_t y = 0;
    float alpha = 1.0f;
    // The line's first character in its block's text.
    int32_t position = 0;

private:
    friend class GUI::Internal::TextStore;
    // The line as made for the text, its glyph list keeping its room.
    void Remake(std::string_view text);
    void SetGlyphs(std::string_view text);

    static constexpr int32_t kNotComputed = INT_MIN;
    enum class Align : uint8_t { Left, Right, Centre, Width };
    // The drawer is made on the first draw after SetAlign, for the alignment
    // last set (from the left until one is), so that composing many lines
    // makes none that is never drawn.
    std::unique_ptr<AlignedDraw> drawer_;
    Align align_ = Align::Left;
    uint32_t alignWidth_ = 0;
    int32_t width_ = kNotComputed;
    int32_t height_ = kNotComputed;
    int32_t baseline_ = kNotComputed;
    mutable string text_;
    mutable bool textKnown_ = false;
};

class GAME_API GlyphLine::AlignedDraw {
public:
    explicit AlignedDraw(uint32_t lineWidth);
    virtual ~AlignedDraw();
    virtual void Draw(GlyphLine& line, GlyphContext& context) = 0;

protected:
    // Draws the glyph quads of the last draw again while the line keeps the
    // glyphs, place, indent and opacity and the context the styles and first
    // position they were laid out for; otherwise forgets them and answers
    // false, for the drawer to lay the line out anew.
    bool Redraw(const GlyphLine& line, const GlyphContext& context);
    // The glyphs to draw into scratch_, the blanks at both ends left out
    // (their widths summed into trimmedWidth_); false when none stays.
    bool TrimmedGlyphs(GlyphLine& line, GlyphContext& context);
    // Draws scratch_ from the pen, widening every blank but the first by gap.
    void DrawGlyphs(GlyphLine& line, GlyphContext& context, float pen, float gap);

    uint32_t lineWidth_;
    std::vector<Glyph*> scratch_;
    int32_t leadingBlanks_ = 0;
    int32_t trimmedWidth_ = 0;

private:
    // What a laid-out line depends on.
    struct Layout {
        const void* styles = nullptr;
        int32_t position = 0;
        int32_t x = 0;
        int32_t y = 0;
        int32_t indent = 0;
        uint32_t alphaBits = 0;
        Glyph* const* glyphs = nullptr;
        size_t count = 0;
        bool operator==(const Layout&) const = default;
    };
    // A run of quads_ (up to end) sharing a font's texture and a colour.
    struct Batch {
        Font* font;
        Color colour;
        Quad bounds;
        size_t end;
    };
    static Layout LayoutOf(const GlyphLine& line, const GlyphContext& context);
    void DrawBatches() const;

    std::vector<GlyphQuad> quads_;
    std::vector<Batch> batches_;
    Layout laidOut_;
    bool hasLayout_ = false;
};

class GAME_API GlyphLine::SimpleAlignedDraw : public GlyphLine::AlignedDraw {
public:
    using AlignedDraw::AlignedDraw;
    void Draw(GlyphLine& line, GlyphContext& context) override;
    virtual uint32_t Offset(uint32_t textWidth) = 0;
};

class GAME_API GlyphLine::LeftAlignedDraw : public GlyphLine::SimpleAlignedDraw {
public:
    using SimpleAlignedDraw::SimpleAlignedDraw;
    uint32_t Offset(uint32_t) override { return 0; }
};

class GAME_API GlyphLine::RightAlignedDraw : public GlyphLine::SimpleAlignedDraw {
public:
    using SimpleAlignedDraw::SimpleAlignedDraw;
    uint32_t Offset(uint32_t textWidth) override { return lineWidth_ - textWidth; }
};

class GAME_API GlyphLine::CentredAlignedDraw : public GlyphLine::SimpleAlignedDraw {
public:
    using SimpleAlignedDraw::SimpleAlignedDraw;
    uint32_t Offset(uint32_t textWidth) override { return (lineWidth_ - textWidth) / 2; }
};

class GAME_API GlyphLine::WidthAlignedDraw : public GlyphLine::AlignedDraw {
public:
    using AlignedDraw::AlignedDraw;
    void Draw(GlyphLine& line, GlyphContext& context) override;
};

}  // namespace GUI::TaggedText
