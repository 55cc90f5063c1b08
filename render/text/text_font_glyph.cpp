// Drawing one glyph into a sprite's surface: the one-bit kind sets pixels
// to the text colour, the high-quality kind blends its coverage with what
// the surface holds. The clip test per pixel is skipped for glyphs wholly
// inside the clip rectangle.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "render/sprite/sprite.h"
#include "render/surface/surface.h"
#include "render/surface/surface_iterator.h"
#include "render/text/text_font.h"

namespace xRender::xText {

namespace {

uint32_t Argb(const eRGBAColor& c) { return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

bool Inside(const eRect& clip, int x, int y) { return x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom; }

// The blended channel: what stays of d and what comes of c, each clamped.
uint32_t Blend(uint32_t d, uint32_t c, float f)
{
    const uint32_t kept = std::min(255u, uint32_t(float(d) * (1.0f - f)));
    const uint32_t added = std::min(255u, uint32_t(float(c) * f));
    return std::min(255u, kept + added);
}

uint32_t Cover(uint32_t d, const eRGBAColor& c, uint8_t a)
{
    const uint32_t da = d >> 24;
    if (da == 0)
        return uint32_t(a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    const float f = float(a) / 255.0f;
    const uint32_t r = Blend(d >> 16 & 0xFF, c.r, f), g = Blend(d >> 8 & 0xFF, c.g, f), b = Blend(d & 0xFF, c.b, f);
    const uint32_t alpha = std::min(255u, da + a);
    return alpha << 24 | r << 16 | g << 8 | b;
}

}  // namespace

bool eFont::Clip(int x0, int y0, int w, const eRect& clip, ePoint2Generic<int> surface, eRect& bounded,
                 bool& inside) const
{
    const int h = height;
    if (clip.right < x0 || x0 + w < clip.left || clip.bottom < y0 || y0 + h < clip.top)
        return false;
    bounded = {std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, surface.x),
               std::min(clip.bottom, surface.y)};
    inside = x0 >= bounded.left && x0 + w <= bounded.right && y0 >= bounded.top && y0 + h <= bounded.bottom;
    return !bounded.Empty();
}

void eFontMono::DrawGlyph(ePoint2Generic<int> pos, uint8_t ch, const eRGBAColor& color, xSprite::eSprite* target,
                          const eRect& clip) const
{
    const int w = widths[ch], h = height;
    const int x0 = pos.x + clip.left, y0 = pos.y + clip.top;
    bool inside = false;
    eRect bounded;
    if (bits.empty() || target == nullptr || target->Surface() == nullptr)
        return;
    eSurfaceIterator it(target->Surface());
    if (it.Base() == nullptr || !Clip(x0, y0, w, clip, target->Surface()->Size(), bounded, inside))
        return;
    const uint32_t value = Argb(color);
    // 32-bit pixels are written in place; other depths through the cursor.
    const bool direct = it.PixelDepth() == 4;
    if (direct && inside) {
        // Only the set bits, word by word.
        for (int r = 0; r < h; ++r) {
            const uint32_t* word = &bits[size_t(offsets[ch]) + size_t(r) * stride];
            uint8_t* row = it.Base() + ptrdiff_t(y0 + r) * it.LinePitch() + ptrdiff_t(x0) * 4;
            for (int k0 = 0; k0 < w; k0 += 32, ++word) {
                uint32_t set = *word;
                if (w - k0 < 32)
                    set &= (1u << (w - k0)) - 1;
                for (; set != 0; set &= set - 1)
                    std::memcpy(row + ptrdiff_t(k0 + __builtin_ctz(set)) * 4, &value, 4);
            }
        }
        return;
    }
    for (int r = 0; r < h; ++r) {
        const uint32_t* word = &bits[size_t(offsets[ch]) + size_t(r) * stride];
        uint8_t* row = it.Base() + ptrdiff_t(y0 + r) * it.LinePitch();
        uint32_t mask = 1;
        for (int k = 0; k < w; ++k) {
            if ((*word & mask) != 0 && (inside || Inside(bounded, x0 + k, y0 + r))) {
                if (direct)
                    std::memcpy(row + ptrdiff_t(x0 + k) * 4, &value, 4);
                else
                    it(x0 + k, y0 + r).RGBA(value);
            }
            mask <<= 1;
            if (mask == 0) {
                mask = 1;
                ++word;
            }
        }
    }
}

void eFontHQ::DrawGlyph(ePoint2Generic<int> pos, uint8_t ch, const eRGBAColor& color, xSprite::eSprite* target,
                        const eRect& clip) const
{
    const int w = widths[ch], h = height;
    const int x0 = pos.x + clip.left - border, y0 = pos.y + clip.top - border;
    bool inside = false;
    eRect bounded;
    if (data.empty() || target == nullptr || target->Surface() == nullptr)
        return;
    eSurfaceIterator it(target->Surface());
    if (it.Base() == nullptr || !Clip(x0, y0, w, clip, target->Surface()->Size(), bounded, inside))
        return;
    const uint8_t* coverage = &data[offsets[ch]];
    for (int r = 0; r < h; ++r)
        for (int k = 0; k < w; ++k, ++coverage) {
            if (!inside && !Inside(bounded, x0 + k, y0 + r))
                continue;
            it(x0 + k, y0 + r);
            it.RGBA(Cover(it.RGBA(), color, *coverage));
        }
}

}  // namespace xRender::xText
