// Composing texts with a companion font: the companion's glyphs go to the
// effect sprite, the text's own to the main one, and both are blended
// into the target at the end.
#include "render/text/internal/fx_buffers.h"

#include <algorithm>
#include <cstring>

#include "render/sprite/sprite.h"
#include "render/surface/surface.h"
#include "render/surface/surface_iterator.h"

namespace xRender::xText {

namespace {

// Begin remembers the caller's rectangle and points the target at the cleared main sprite; after
// the drawing, End blends both sprites into the target it is given, at the remembered place. The
// two calls must come in that order and with the same effect, since End relies on the rectangle
// saved by Begin. Effects other than the two tested pass through both without any change.
constexpr float kByte = 1.0f / 255.0f;

xSprite::eSprite* Scratch()
{
    auto* sprite = new xSprite::eSprite;
    sprite->Create({1024, 64}, xSprite::eFormat{{ST_MANAGED_TEXTURE, 0x141}, 0});
    return sprite;
}

// Zero alpha is what marks a pixel as undrawn: Cover then stores a glyph's colour unblended, and
// Over leaves the target as it was.
void ClearSprite(xSprite::eSprite* sprite)
{
    eSurfaceIterator it(sprite->Surface());
    if (it.Base() == nullptr)
        return;
    const eRect frame = sprite->Frame();
    for (int y = 0; y < frame.Height(); ++y)
        std::memset(it(0, y).Current(), 0, size_t(frame.Width()) * size_t(it.PixelDepth()));
}

uint32_t Channel(uint32_t argb, int shift) { return argb >> shift & 0xFF; }

// Alpha is weighted like the colours: a source alpha of 128 over 255 gives 64.25 + 127, stored as
// 191. A weighted mean of two bytes needs no clamp.
uint32_t Over(uint32_t s, uint32_t d)
{
    const float f = float(Channel(s, 24)) * kByte;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= uint32_t(float(Channel(s, shift)) * f + float(Channel(d, shift)) * (1.0f - f)) << shift;
    return out;
}

// The source colour is added at full strength and the target's is scaled by its own alpha: 200
// onto an opaque 100 makes 300, held to 255. Alphas of 128 and 128 join to 191.
uint32_t Add(uint32_t s, uint32_t d)
{
    const float f = float(Channel(d, 24)) * kByte;
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8)
        out |= uint32_t(std::min(255.0f, float(Channel(s, shift)) + float(Channel(d, shift)) * f)) << shift;
    const float sa = float(Channel(s, 24));
    const float alpha = std::min(255.0f, float(Channel(d, 24)) * (1.0f - sa * kByte) + sa);
    return out | uint32_t(alpha) << 24;
}

}  // namespace

eFxBuffers::eFxBuffers() : main(Scratch()), effect(Scratch()) {}

eFxBuffers::~eFxBuffers()
{
    ReleaseReference(main);
    ReleaseReference(effect);
}

void eFxBuffers::Begin(eTarget& target, uint32_t fx)
{
    if (fx != FX_SHADOW_EX && fx != FX_HIGHLIGHT)
        return;
    // Taken before the target is overwritten below; End and Composite place the result by it.
    saved_ = target.rect;
    const eRect area{kBorder, kBorder, std::min(kWidth, kBorder + target.rect.Width()),
                     std::min(kHeight, kBorder + target.rect.Height())};
    main->ClipRect(area);
    target = {main, area};
    ClearSprite(main);
    ClearSprite(effect);
    main->ClipRect({0, 0, kWidth, kHeight});
    effect->ClipRect({0, 0, kWidth, kHeight});
}

void eFxBuffers::End(const eTarget& target, uint32_t fx)
{
    if (fx != FX_SHADOW_EX && fx != FX_HIGHLIGHT)
        return;
    const int w = saved_.Width(), h = saved_.Height();
    main->ClipRect({kBorder, kBorder, std::min(kWidth, kBorder + w), std::min(kHeight, kBorder + h)});
    effect->ClipRect({kBorder, kBorder, std::min(kWidth, kBorder + w + 5), std::min(kHeight, kBorder + h + 5)});
    // A shadow goes down first so that the text covers it; a highlight is added onto text already
    // blended in.
    if (fx == FX_SHADOW_EX) {
        Composite(effect, target, eMode::Over);
        Composite(main, target, eMode::Over);
    } else {
        Composite(main, target, eMode::Over);
        Composite(effect, target, eMode::Add);
    }
}

void eFxBuffers::Composite(xSprite::eSprite* source, const eTarget& target, eMode mode) const
{
    eRect from = source->ClipRect();
    // Both layers are held to the saved rectangle's size, whatever their clips allow.
    from.right = std::min(from.right, from.left + saved_.Width());
    from.bottom = std::min(from.bottom, from.top + saved_.Height());
    if (from.Empty() || target.sprite == nullptr || target.sprite->Surface() == nullptr || source->Surface() == nullptr)
        return;
    eSurfaceIterator in(source->Surface());
    eSurfaceIterator out(target.sprite->Surface());
    if (in.Base() == nullptr || out.Base() == nullptr)
        return;
    // Held to the target's surface as well.
    const ePoint2Generic<int> room = target.sprite->Surface()->Size();
    for (int j = 0; j < from.Height(); ++j)
        for (int i = 0; i < from.Width(); ++i) {
            // Outside pixels are skipped, not shifted: with a saved left of -3, columns 0 to 2 are
            // dropped and column 3 lands at 0.
            if (saved_.left + i < 0 || saved_.left + i >= room.x || saved_.top + j < 0 || saved_.top + j >= room.y)
                continue;
            const uint32_t s = in(from.left + i, from.top + j).RGBA();
            out(saved_.left + i, saved_.top + j);
            out.RGBA(mode == eMode::Over ? Over(s, out.RGBA()) : Add(s, out.RGBA()));
        }
}

}  // namespace xRender::xText
