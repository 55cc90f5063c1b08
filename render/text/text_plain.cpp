// The plain text's short path: read and measured in one walk, drawn in a
// second into a surface the caller holds open, with the pens the element
// list would hold (16 bits each, signed).
#include "render/text/internal/text_plain.h"

#include <algorithm>

#include "render/surface/surface_iterator.h"
#include "render/text/text_font.h"
#include "render/text/text_parser.h"

namespace xRender::xText {

bool eParser::Plain(const char* text, ePlainText& out)
{
    const eParserState& b = base_;
    // A style that moves, aligns or decorates the text takes the list.
    if (b.effect != FX_NONE || b.dx != 0 || b.dy != 0 || b.verticalAlign != 0 || b.horizontalAlign != 0)
        return false;
    current_ = base_;
    current_.ResolveFonts();
    eParserState& s = current_;
    const char* const start = text ? text : "";
    const char* p = start;
    const eFont* font = s.font;
    // Without a font the pen stays.
    static constexpr uint8_t kNoWidths[256] = {};
    const uint8_t* widths = font ? font->widths : kNoWidths;
    const int32_t spacing = font ? s.spacing : 0;
    // The characters that take the list: tabs, line breaks and tags.
    constexpr uint64_t kStops = 1ull << '\t' | 1ull << '\n' | 1ull << '\r' | 1ull << '<';
    int32_t x = s.x;
    for (uint8_t c; (c = uint8_t(*p)) != 0; ++p) {
        if (c < 64 && (kStops >> c & 1) != 0)
            return false;
        x += widths[c] + spacing;
    }
    // Pens that only move right and stay below 2^15 end furthest right;
    // others are walked again as the 16-bit pens the list holds.
    int width = std::max(0, x);
    if (spacing < 0 || x > 32767) {
        width = 0;
        int32_t pen = s.x;
        for (const char* q = start;; ++q) {
            width = std::max<int>(width, int16_t(pen));
            if (*q == 0)
                break;
            pen += widths[uint8_t(*q)] + spacing;
        }
    }
    const int height = font ? font->height : 0;
    out.text = start;
    out.font = font;
    out.color = s.color;
    out.x = s.x;
    out.y = s.y;
    out.spacing = s.spacing;
    // The last pen counts as the others do; without characters the text is
    // 0 wide.
    out.size.x = p == start ? 0 : width;
    out.size.y = std::max(0, int16_t(s.y) + height);
    if (out.size.y == 0)
        out.size.y = height;
    // As a parse leaves the pen and the changes.
    s.x = x;
    s.changes = 0;
    fontsDirty_ = 0;
    return true;
}

void ePlainText::Draw(eSurfaceIterator& target, const eRect& rect) const
{
    if (font == nullptr)
        return;
    int32_t pen = x;
    for (const char* p = text; *p != 0; ++p) {
        const uint8_t c = uint8_t(*p);
        font->DrawGlyphOpen({int16_t(pen), int16_t(y)}, c, color, target, rect);
        pen += font->widths[c] + spacing;
    }
}

}  // namespace xRender::xText
