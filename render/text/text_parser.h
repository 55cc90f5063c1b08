#pragma once
// 8-bit text with markup in angle brackets turned into a flat list of
// drawing elements: attribute changes, pen positions and characters. The
// list measures itself and draws into a rectangle of a sprite's surface
// with the bitmap fonts.
//
//     xRender::xText::eParser parser("c(ffff00)");
//     xRender::xText::eElements text = parser.Parse("<b>Gold:</b> 120");
//     ePoint2Generic<int> size = text.Size();
//     text.Draw(sprite, eRect{0, 0, size.x, size.y});
//
// Tag commands: b i (bold, italic; "+" or "-"), f(family), s(n) s+(n)
// s-(n), c(colour) c*(k), e(shadow|disabled|shadow_ex|highlight), p(n)
// spacing, t(n) tab width, x(n) y(n) pen, x(+n) y(-n) offset, x- x. x+
// and y- y. y+ alignment; "/" before a letter restores it from the
// parser's style; "<<" is a literal "<".
#include <cstdint>
#include <vector>

#include "base/color.h"
#include "base/point2.h"
#include "base/string.h"
#include "loombase/rect_allocator.h"
#include "render/render_api.h"

namespace xRender::xSprite {
class eSprite;
}

namespace xRender::xText {

class eFont;
struct ePlainText;

enum eAction : uint32_t {
    A_FONT = 0,       // value: the font
    A_COMPANION = 1,  // value: the companion font or null
    A_COLOR = 2,      // value: the ARGB colour
    A_EFFECT = 3,     // value: the effect number
    A_CHAR = 4,       // value: the character code, sign-extended
    A_POSITION = 5,   // value: x in the low 16 bits, y in the high 16, signed
    A_OFFSET = 6,     // value: dx, dy as for A_POSITION, added to the running offset
    A_NEWLINE = 7,    // clears the running offset
};

// Effects of the "e" command.
enum eEffect : uint32_t { FX_NONE = 0, FX_SHADOW = 1, FX_DISABLED = 2, FX_SHADOW_EX = 3, FX_HIGHLIGHT = 4 };

struct eElement {
    eAction action;
    // A font pointer for A_FONT and A_COMPANION, else 32 bits of value.
    uintptr_t value;
};

// Where elements are drawn.
struct eTarget {
    xSprite::eSprite* sprite = nullptr;
    eRect rect;
};

class RENDER_API eElements {
public:
    void Add(eAction action, uintptr_t value) { list_.push_back({action, value}); }
    void Clear();
    // Width and height; 0 wide without characters.
    ePoint2Generic<int> Size() const { return Size(false); }
    void Draw(const eTarget& target) const;
    void Draw(xSprite::eSprite* sprite, const eRect& rect) const { Draw(eTarget{sprite, rect}); }
    // Whether any font element names a high-quality font.
    bool Antialiasing() const;

    const std::vector<eElement>& List() const { return list_; }
    int verticalAlign = 0;    // 0 top, 1 centre, 2 bottom
    int horizontalAlign = 0;  // 0 left, 1 centre, 2 right

protected:
    ePoint2Generic<int> Size(bool withoutOffsets) const;
    // Where the alignments move the text inside the target.
    ePoint2Generic<int> Offset(const eTarget& target) const;

private:
    std::vector<eElement> list_;
};

// One set of attributes and the pen.
struct eParserState {
    // Change bits.
    enum : uint8_t { CH_COLOR = 1, CH_EFFECT = 2, CH_FONT = 4, CH_COMPANION = 8 };

    int32_t x = 0, y = 0;
    int32_t dx = 0, dy = 0;
    const eFont* font = nullptr;
    const eFont* companion = nullptr;
    eRGBAColor color = xColors::WHITE;
    uint32_t effect = FX_NONE;
    uint8_t changes = 0;
    int16_t tab = 80;
    int16_t spacing = 1;
    string fontName = "arial";
    int32_t size = 0;
    uint8_t bold = 0, italic = 0;
    int32_t verticalAlign = 0, horizontalAlign = 0;

    // The defaults above, then the fonts looked up.
    void Defaults();
    // Looks the font (and for effects 3 and 4 the companion, the family
    // with "_shadow") up, setting the change bits of what differs.
    void ResolveFonts();
};

class RENDER_API eParser {
public:
    // The style: tag commands without the brackets, applied to the base
    // state; null for none.
    explicit eParser(const char* style = nullptr);
    void Style(const char* style);
    eElements Parse(const char* text);
    eElements Parse(const string& text) { return Parse(text.c_str()); }
    // The same into out, whose room is kept, so that a caller parsing
    // again and again allocates nothing once it is large enough.
    void Parse(const char* text, eElements& out);
    // The text read into out when it has no tag, tab or line break and the
    // style neither moves, aligns nor decorates it (render/text/internal/
    // text_plain.h); false otherwise, for Parse to take it.
    bool Plain(const char* text, ePlainText& out);
    // The current font's height and width of a character plus the
    // spacing; 0 without a font.
    int FontHeight() const;
    int CharWidth(int ch) const;

protected:
    // Emits the changed attributes: font, companion, effect, colour.
    void UpdateChanges(eElements& out);

private:
    // The next character of the text with its tags applied; 0 at the end
    // (also of an unterminated tag).
    int GetNextChar(const char*& p);
    // The commands of one tag up to its ">"; false when it has none.
    bool ScanParams(const char*& p, eParserState& state);

    uint8_t plain_ = 0;
    uint8_t fontsDirty_ = 0;
    eParserState current_;
    eParserState base_;
};

// Horizontal alignment of Format.
enum eAlign { AL_LEFT = 0, AL_CENTER = 1, AL_RIGHT = 2 };

// Paragraphs wrapped to the width in pixels and aligned or justified, as
// new markup text; measured with a parser of the style.
RENDER_API string Format(const string& text, const string& style, int width, eAlign align, bool justify);

}  // namespace xRender::xText
