// Drawing one glyph into a sprite's surface, opened for the glyph or held
// open by the caller for a whole text: the one-bit kind sets pixels to the
// text colour, the high-quality kind blends its coverage with what the
// surface holds. The clip test per pixel is skipped for glyphs wholly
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

// Four 32-bit pixels at a time: a set bit's pixel becomes the value, the
// others are stored back as they were, so that a glyph row costs a few
// wide stores instead of one store a pixel.
using eFourPixels = uint32_t __attribute__((vector_size(16)));

// The four pixels at at under bits k to k + 3 of set, the bits spread over
// the lanes and compared with each lane's own, so that the mask comes
// without a table or a test per bit.
[[gnu::always_inline]] inline void BlendFour(uint8_t* at, const eFourPixels& set, int k, const eFourPixels& four)
{
    const uint32_t low = 1u << k;
    const eFourPixels lane = {low, low << 1, low << 2, low << 3};
    const auto mask = eFourPixels((set & lane) == lane);
    eFourPixels pixels;
    std::memcpy(&pixels, at, sizeof pixels);
    pixels = (pixels & ~mask) | (four & mask);
    std::memcpy(at, &pixels, sizeof pixels);
}

// The first n pixels of a row whose bits are set; n at most 32. With room,
// the row holds pixels up to n rounded up to four, which are read and
// written back unchanged.
void Overwrite(uint8_t* row, uint32_t set, int n, uint32_t value, bool room)
{
    if (n < 32)
        set &= (1u << n) - 1;
    const eFourPixels four = {value, value, value, value};
    const eFourPixels lanes = {set, set, set, set};
    const int blocks = room ? (n + 3) & ~3 : n;
    int k = 0;
    for (; k + 4 <= blocks; k += 4)
        BlendFour(row + ptrdiff_t(k) * 4, lanes, k, four);
    // The last pixels, only those set.
    for (set = k < 32 ? set >> k : 0; set != 0; set &= set - 1)
        std::memcpy(row + ptrdiff_t(k + __builtin_ctz(set)) * 4, &value, 4);
}

// A glyph of one sheet word a row drawn in whole blocks of four pixels,
// the row's surface reaching to the last block's end. keep holds the
// glyph's own bits of the word.
template <int Blocks>
void WordRows(uint8_t* row, ptrdiff_t pitch, const uint32_t* word, size_t stride, int h, uint32_t keep,
              uint32_t value)
{
    const eFourPixels four = {value, value, value, value};
    for (int r = 0; r < h; ++r, row += pitch, word += stride) {
        const uint32_t bits = *word & keep;
        const eFourPixels set = {bits, bits, bits, bits};
        for (int b = 0; b < Blocks; ++b)
            BlendFour(row + ptrdiff_t(b) * 16, set, 4 * b, four);
    }
}

using eWordRows = void (*)(uint8_t*, ptrdiff_t, const uint32_t*, size_t, int, uint32_t, uint32_t);

// By the number of blocks.
constexpr eWordRows kWordRows[9] = {WordRows<0>, WordRows<1>, WordRows<2>, WordRows<3>, WordRows<4>,
                                    WordRows<5>, WordRows<6>, WordRows<7>, WordRows<8>};

// The glyph box of w x h pixels at x0, y0 against the clip: false when
// nothing of it can be drawn; inside when no pixel needs a test. The clip
// is also held to the surface, whatever a caller passed.
bool Clip(int x0, int y0, int w, int h, const eRect& clip, ePoint2Generic<int> surface, eRect& bounded, bool& inside)
{
    if (clip.right < x0 || x0 + w < clip.left || clip.bottom < y0 || y0 + h < clip.top)
        return false;
    bounded = {std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, surface.x),
               std::min(clip.bottom, surface.y)};
    inside = x0 >= bounded.left && x0 + w <= bounded.right && y0 >= bounded.top && y0 + h <= bounded.bottom;
    return !bounded.Empty();
}

// A glyph the straight path leaves: clipped, against the surface's right
// edge, wider than one sheet word, or on a surface of another depth.
void DrawTested(const eFontMono& font, ePoint2Generic<int> pos, uint8_t ch, const eRGBAColor& color,
                eSurfaceIterator& it, const eRect& clip)
{
    const int w = font.widths[ch], h = font.height;
    const int x0 = pos.x + clip.left, y0 = pos.y + clip.top;
    bool inside = false;
    eRect bounded;
    if (!Clip(x0, y0, w, h, clip, it.Surface()->Size(), bounded, inside))
        return;
    const uint32_t value = Argb(color);
    // 32-bit pixels are written in place; other depths through the cursor.
    const bool direct = it.PixelDepth() == 4;
    if (direct && inside) {
        // The row's last pixels by whole fours where the surface is that wide.
        const bool room = x0 + ((w + 3) & ~3) <= it.Surface()->Size().x;
        const uint32_t* first = &font.bits[size_t(font.offsets[ch])];
        uint8_t* row = it.Base() + ptrdiff_t(y0) * it.LinePitch() + ptrdiff_t(x0) * 4;
        for (int r = 0; r < h; ++r, first += font.stride, row += it.LinePitch()) {
            const uint32_t* word = first;
            for (int k0 = 0; k0 < w; k0 += 32, ++word)
                Overwrite(row + ptrdiff_t(k0) * 4, *word, std::min(32, w - k0), value, room);
        }
        return;
    }
    for (int r = 0; r < h; ++r) {
        const uint32_t* word = &font.bits[size_t(font.offsets[ch]) + size_t(r) * font.stride];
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

}  // namespace

void eFont::DrawGlyph(ePoint2Generic<int> pos, uint8_t ch, const eRGBAColor& color, xSprite::eSprite* target,
                      const eRect& clip) const
{
    if (target == nullptr || target->Surface() == nullptr)
        return;
    eSurfaceIterator it(target->Surface());
    DrawGlyphOpen(pos, ch, color, it, clip);
}

void eFontMono::DrawGlyphOpen(ePoint2Generic<int> pos, uint8_t ch, const eRGBAColor& color, eSurfaceIterator& it,
                              const eRect& clip) const
{
    if (bits.empty() || it.Base() == nullptr)
        return;
    // The common glyph straight: one sheet word a row, wholly inside the
    // clip and a 32-bit surface, which reaches past the glyph's last block
    // of four.
    const int w = widths[ch], h = height;
    const int x0 = pos.x + clip.left, y0 = pos.y + clip.top;
    const ePoint2Generic<int>& surface = it.Surface()->Size();
    if (it.PixelDepth() == 4 && w <= 32 && pos.x >= 0 && pos.y >= 0 && x0 >= 0 && y0 >= 0 && x0 + w <= clip.right &&
        y0 + h <= clip.bottom && x0 + ((w + 3) & ~3) <= surface.x && y0 + h <= surface.y) {
        kWordRows[(w + 3) >> 2](it.Base() + ptrdiff_t(y0) * it.LinePitch() + ptrdiff_t(x0) * 4, it.LinePitch(),
                                &bits[size_t(offsets[ch])], stride, h, w < 32 ? (1u << w) - 1 : ~0u, Argb(color));
        return;
    }
    DrawTested(*this, pos, ch, color, it, clip);
}

void eFontHQ::DrawGlyphOpen(ePoint2Generic<int> pos, uint8_t ch, const eRGBAColor& color, eSurfaceIterator& it,
                            const eRect& clip) const
{
    const int w = widths[ch], h = height;
    const int x0 = pos.x + clip.left - border, y0 = pos.y + clip.top - border;
    bool inside = false;
    eRect bounded;
    if (data.empty() || it.Base() == nullptr || !Clip(x0, y0, w, h, clip, it.Surface()->Size(), bounded, inside))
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
