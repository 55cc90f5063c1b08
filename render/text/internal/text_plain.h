#pragma once
// A text without tags or control characters in a parser's plain style: one
// font and colour, the pen moving right by each character's width. It is
// measured while it is read and drawn glyph by glyph, without the element
// list, giving what the list would give.
//
//     xRender::xText::ePlainText plain;
//     if (parser.Plain(text, plain)) {
//         xRender::eSurfaceIterator it(sprite->Surface());
//         plain.Draw(it, eRect{0, 0, plain.size.x, plain.size.y});
//     }
#include <cstdint>

#include "base/color.h"
#include "base/point2.h"
#include "loombase/rect_allocator.h"
#include "render/render_api.h"

namespace xRender {
class eSurfaceIterator;
}

namespace xRender::xText {

class eFont;

// Exported for the tests, which hold it beside the element list.
struct RENDER_API ePlainText {
    const char* text = nullptr;
    const eFont* font = nullptr;
    eRGBAColor color = xColors::WHITE;
    // The pen before the first character, and the spacing after each.
    int32_t x = 0, y = 0;
    int32_t spacing = 0;
    // Width and height as the element list measures them.
    ePoint2Generic<int> size;

    // Each character's glyph at its pen, counted from the rectangle's
    // top-left corner, into the surface held open.
    void Draw(eSurfaceIterator& target, const eRect& rect) const;
};

}  // namespace xRender::xText
