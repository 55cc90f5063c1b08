// The plain text's short path: read and measured in one walk, drawn in a
// second, with the pens the element list would hold (16 bits each, signed).
#include "render/text/internal/text_plain.h"

#include <algorithm>
#include <optional>

#include "render/sprite/sprite.h"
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
    const char* p = text ? text : "";
    const eFont* font = s.font;
    int32_t x = s.x;
    int width = 0;
    for (; *p != 0; ++p) {
        const uint8_t c = uint8_t(*p);
        if (c == '<' || c == '\t' || c == '\n' || c == '\r')
            return false;
        width = std::max<int>(width, int16_t(x));
        if (font != nullptr)
            x += font->widths[c] + s.spacing;
    }
    const int height = font ? font->height : 0;
    out.text = text ? text : "";
    out.font = font;
    out.color = s.color;
    out.x = s.x;
    out.y = s.y;
    out.spacing = s.spacing;
    // The last pen counts as the others do; without characters the text is
    // 0 wide.
    out.size.x = p == out.text ? 0 : std::max<int>(width, int16_t(x));
    out.size.y = std::max(0, int16_t(s.y) + height);
    if (out.size.y == 0)
        out.size.y = height;
    // As a parse leaves the pen and the changes.
    s.x = x;
    s.changes = 0;
    fontsDirty_ = 0;
    return true;
}

void ePlainText::Draw(xSprite::eSprite* sprite, const eRect& rect) const
{
    // As the list does, the surface is opened only for a glyph to draw.
    if (font == nullptr || *text == 0)
        return;
    eSurfaceIterator it(sprite->Surface());
    int32_t pen = x;
    for (const char* p = text; *p != 0; ++p) {
        const uint8_t c = uint8_t(*p);
        font->DrawGlyphOpen({int16_t(pen), int16_t(y)}, c, color, it, rect);
        pen += font->widths[c] + spacing;
    }
}

}  // namespace xRender::xText
