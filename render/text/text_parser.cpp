// Parsing marked-up text into elements: the states, the font look-up and
// the pen's walk over characters, tabs and line breaks.
#include "render/text/text_font.h"
#include "render/text/text_parser.h"

namespace xRender::xText {

namespace {

uint32_t Argb(const eRGBAColor& c) { return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

uintptr_t Pack(int32_t x, int32_t y) { return uint32_t(uint16_t(x)) | uint32_t(uint16_t(y)) << 16; }

}  // namespace

void eParserState::Defaults()
{
    *this = eParserState();
    ResolveFonts();
}

void eParserState::ResolveFonts()
{
    const int style = 2 * italic + bold;
    const eFont* found = FindFont(size, fontName, style);
    if (found != font) {
        font = found;
        changes |= CH_FONT;
    }
    if (effect == FX_SHADOW_EX || effect == FX_HIGHLIGHT) {
        const eFont* shadow = FindFont(size, fontName + "_shadow", style);
        if (shadow != companion) {
            companion = shadow;
            changes |= CH_COMPANION;
        }
    }
}

eParser::eParser(const char* style)
{
    current_.Defaults();
    base_.Defaults();
    if (style != nullptr)
        Style(style);
}

void eParser::Style(const char* style)
{
    for (const char* p = style; p != nullptr && *p != 0;)
        if (!ScanParams(p, base_))
            break;
    base_.ResolveFonts();
    current_ = base_;
}

int eParser::FontHeight() const { return current_.font ? current_.font->height : 0; }

int eParser::CharWidth(int ch) const
{
    return current_.font ? current_.font->widths[uint8_t(ch)] + current_.spacing : 0;
}

void eParser::UpdateChanges(eElements& out)
{
    if (fontsDirty_) {
        fontsDirty_ = 0;
        current_.ResolveFonts();
    }
    uint8_t& bits = current_.changes;
    if (bits & eParserState::CH_FONT)
        out.Add(A_FONT, reinterpret_cast<uintptr_t>(current_.font));
    if (bits & eParserState::CH_COMPANION)
        out.Add(A_COMPANION, reinterpret_cast<uintptr_t>(current_.companion));
    if (bits & eParserState::CH_EFFECT)
        out.Add(A_EFFECT, current_.effect);
    if (bits & eParserState::CH_COLOR)
        out.Add(A_COLOR, Argb(current_.color));
    bits = 0;
}

eElements eParser::Parse(const char* text)
{
    eElements out;
    Parse(text, out);
    return out;
}

void eParser::Parse(const char* text, eElements& out)
{
    out.Clear();
    current_ = base_;
    fontsDirty_ = 0;
    current_.ResolveFonts();
    int lineHeight = FontHeight();
    fontsDirty_ = 1;
    eParserState& s = current_;
    for (const char* p = text ? text : ""; int ch = GetNextChar(p);) {
        if (ch == '\t') {
            // The remainder takes the sign of x.
            const int rest = s.x % s.tab;
            s.x += rest == 0 ? s.tab : s.tab - rest;
        } else if (ch == '\n' || ch == '\r') {
            out.Add(A_POSITION, Pack(s.x, s.y));
            out.Add(A_NEWLINE, 0);
            s.x = 0;
            if (ch == '\n') {
                s.y += lineHeight;
                lineHeight = FontHeight();
            }
        } else {
            UpdateChanges(out);
            out.Add(A_POSITION, Pack(s.x, s.y));
            if (s.dx != 0 || s.dy != 0) {
                out.Add(A_OFFSET, Pack(s.dx, s.dy));
                s.dx = s.dy = 0;
            }
            out.Add(A_CHAR, uint32_t(int32_t(int8_t(ch))));
            if (s.font)
                s.x += s.font->widths[uint8_t(ch)] + s.spacing;
        }
    }
    UpdateChanges(out);
    out.Add(A_POSITION, Pack(s.x, s.y));
    out.verticalAlign = s.verticalAlign;
    out.horizontalAlign = s.horizontalAlign;
}

}  // namespace xRender::xText
