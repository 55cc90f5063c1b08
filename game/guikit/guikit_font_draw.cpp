// Drawing one line of text in a font.
#include <algorithm>
#include <climits>

#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_font.h"
#include "game/guikit/guikit_render_interface.h"
#include "game/guikit/guikit_texture_resource_manager.h"
#include "game/guikit/internal/guikit_pixel_math.h"

namespace GUI {
// Turns one line of text into quads and hands them to the current render driver as a single batch.
// DrawText moves a pen over the characters, queues a position and a texture quad for each while
// widening the bounds, then flushes the queue, whose storage serves the next line. The texture is
// fetched when first needed, not at construction.
void DrawGlyphQuads(RenderInterface& render, TextureInterface* texture, const Color& color, const Quad& bounds,
                    const GlyphQuad* first, size_t count)
{
    render.BeginBatch(texture, color, bounds, false);
    for (const GlyphQuad* glyph = first; glyph != first + count; ++glyph)
        render.BatchQuad(glyph->uv, glyph->position);
    render.EndBatch();
}

void FlushGlyphQuads(RenderInterface& render, TextureInterface* texture, const Color& color, const Quad& bounds,
                     std::vector<GlyphQuad>& queue)
{
    DrawGlyphQuads(render, texture, color, bounds, queue.data(), queue.size());
    queue.clear();
}

bool Font::EnsureTexture()
{
    // A fetch that gave null is tried again on the next call; once bound, the texture is kept.
    if (texture_ || !resourceEntry_)
        return false;
    texture_ = DriversRegistry::Instance().GetRender().GetTexture(resourceEntry_->texFile);
    return texture_ != nullptr;
}

bool Font::DrawText(const Point& position, const string& text, const Color& color, int spacing, int spaceWidth,
                    bool masked, int flags)
{
    if (!GetGlyphTable())
        return false;
    // Must come before the bounds are set up: with no glyph to narrow them they would stay
    // inverted.
    if (text.empty())
        return true;
    EnsureTexture();
    RenderInterface& render = DriversRegistry::Instance().GetRender();
    queue_.clear();
    float minX = static_cast<float>(INT_MAX), minY = static_cast<float>(INT_MAX);
    float maxX = static_cast<float>(INT_MIN), maxY = static_cast<float>(INT_MIN);
    int pen = position.x;
    const float y = static_cast<float>(position.y);
    for (char c : text) {
        const int index = GlyphIndex(static_cast<unsigned char>(masked ? '*' : c));
        // Index 0 covers codes 1 to 32, so the given space width applies to tabs as well. Masked
        // text never uses it, as '*' has index 10.
        const int advance = spaceWidth != -1 && index == 0 ? spaceWidth : Advance(index);
        const float left = static_cast<float>(pen), right = static_cast<float>(pen + advance);
        const float bottom = y + static_cast<float>(GlyphHeight(index));
        queue_.push_back(GlyphQuad{Internal::BoxQuad(left, y, right, bottom), Glyph(index)});
        minX = std::min(minX, left);
        minY = std::min(minY, y);
        maxX = std::max(maxX, right);
        maxY = std::max(maxY, bottom);
        // From x 10, an advance of 6 and spacing 1 put the next glyph at 17. The bounds end at the
        // glyph's right edge, without trailing spacing.
        pen += advance + spacing;
    }
    if (flags & FONT_UNDERLINE) {
        const float b = static_cast<float>(GetBaseline());
        // One pixel high, raised by the baseline: maxY 36 and baseline 4 give a line from 34 to
        // 35.
        render.DrawFrame(Internal::BoxQuad(minX, maxY + 2 - b, maxX, maxY + 3 - b), color);
    }
    // The order sets what covers what: the underline is already drawn beneath the glyphs, the
    // strike follows on top.
    FlushGlyphQuads(render, texture_, color, Internal::BoxQuad(minX, minY, maxX, maxY), queue_);
    if (flags & FONT_STRIKE) {
        const float middle = (minY + maxY) / 2;
        render.DrawFrame(Internal::BoxQuad(minX, middle, maxX, middle + 1), color);
    }
    return true;
}

}  // namespace GUI
