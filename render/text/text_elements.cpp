// Measuring and drawing element lists with a cursor that applies each
// element in turn.
#include <algorithm>
#include <optional>

#include "render/sprite/sprite.h"
#include "render/surface/surface_iterator.h"
#include "render/text/internal/fx_buffers.h"
#include "render/text/text_font.h"
#include "render/text/text_parser.h"

namespace xRender::xText {

namespace {

// Two signed 16-bit numbers share one value. The casts restore the sign: 0xFFFE0003 gives 3 here
// and -2 from High.
int Low(uintptr_t v) { return int16_t(uint16_t(v & 0xFFFF)); }
int High(uintptr_t v) { return int16_t(uint16_t(v >> 16 & 0xFFFF)); }

// Packed as alpha, red, green, blue from the top byte down: 0x80FF4000 is red 255, green 64, blue
// 0, alpha 128.
eRGBAColor Color(uintptr_t v)
{
    return eRGBAColor(uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), uint8_t(v >> 24));
}

// The surfaces one text draws into (its target and the effect scratch),
// each opened on its first glyph and held open to the end of the text.
class eOpenSurfaces {
public:
    // Slots fill from the front, so the first empty one ends the search. A sprite without a
    // surface keeps its slot and gives null each time; a null sprite, or a fourth one, gives null
    // too. Returned pointers stay good as long as this object, because the array never moves.
    eSurfaceIterator* For(xSprite::eSprite* sprite)
    {
        for (int i = 0; i < kMost; ++i) {
            if (sprites_[i] == sprite)
                return open_[i] ? &*open_[i] : nullptr;
            if (sprites_[i] == nullptr) {
                sprites_[i] = sprite;
                if (sprite == nullptr || sprite->Surface() == nullptr)
                    return nullptr;
                return &open_[i].emplace(sprite->Surface());
            }
        }
        return nullptr;
    }

private:
    // The text's target, the main and the effect scratch sprites.
    static constexpr int kMost = 3;
    xSprite::eSprite* sprites_[kMost] = {};
    std::optional<eSurfaceIterator> open_[kMost];
};

// The state both Size and Draw step through the list with. Size leaves surfaces null, which works
// only because it draws no glyph.
struct eDrawCursor {
    int x = 0, y = 0, dx = 0, dy = 0;
    const eFont* font = nullptr;
    const eFont* companion = nullptr;
    eRGBAColor color = xColors::WHITE;
    uint32_t effect = FX_NONE;
    uint8_t ch = 0;
    eOpenSurfaces* surfaces = nullptr;

    // A position replaces the pen, while offsets add up until a new line clears them: two offsets
    // of (0, 3) put dy at 6. A new line does not move x and y; that takes a position element.
    void Apply(const eElement& e)
    {
        switch (e.action) {
        case A_FONT: font = reinterpret_cast<const eFont*>(e.value); break;
        case A_COMPANION: companion = reinterpret_cast<const eFont*>(e.value); break;
        case A_COLOR: color = Color(e.value); break;
        case A_EFFECT: effect = uint32_t(e.value); break;
        case A_CHAR: ch = uint8_t(e.value); break;
        case A_POSITION: x = Low(e.value), y = High(e.value); break;
        case A_OFFSET: dx += Low(e.value), dy += High(e.value); break;
        case A_NEWLINE: dx = dy = 0; break;
        }
    }

    void Glyph(const eFont* glyphs, int x, int y, uint8_t code, const eRGBAColor& c, xSprite::eSprite* sprite,
               const eRect& rect) const
    {
        // Covers a character that comes before any font, and an effect without a companion font.
        if (glyphs == nullptr)
            return;
        if (eSurfaceIterator* open = surfaces->For(sprite))
            glyphs->DrawGlyphOpen({x, y}, code, c, *open, rect);
    }

    void DrawChar(const eTarget& target, xSprite::eSprite* fxSprite) const
    {
        const int px = x + dx, py = y + dy;
        auto twice = [](uint8_t v) { return uint8_t(std::min(255, v * 2)); };
        switch (effect) {
        // The black copy goes first, one pixel right and down, so that the glyph drawn after the
        // switch lies on top of it.
        case FX_SHADOW:
            Glyph(font, px + 1, py + 1, ch, xColors::BLACK, target.sprite, target.rect);
            break;
        // A bright copy lies under a dim one: a channel of 200 becomes 255 (400 capped) below and
        // 100 above. Both glyphs are drawn here, hence the return.
        case FX_DISABLED:
            Glyph(font, px + 1, py + 1, ch, eRGBAColor(twice(color.r), twice(color.g), twice(color.b), 255),
                  target.sprite, target.rect);
            Glyph(font, px, py, ch, eRGBAColor(color.r >> 1, color.g >> 1, color.b >> 1, 255), target.sprite,
                  target.rect);
            return;
        // Only the companion glyph goes to the effect sprite; the text's own glyph follows below
        // into the target.
        case FX_SHADOW_EX:
            Glyph(companion, px, py, ch, xColors::BLACK, fxSprite, target.rect);
            break;
        case FX_HIGHLIGHT:
            Glyph(companion, px - 1, py - 2, ch, color, fxSprite, target.rect);
            Glyph(font, px, py, ch, xColors::WHITE, target.sprite, target.rect);
            return;
        default:
            break;
        }
        Glyph(font, px, py, ch, color, target.sprite, target.rect);
    }
};

}  // namespace

// The alignment must go as well, since a list used again for the next text would otherwise shift
// it.
void eElements::Clear()
{
    list_.clear();
    verticalAlign = horizontalAlign = 0;
}

bool eElements::Antialiasing() const
{
    // The zero test comes first because a font element may carry a null pointer.
    return std::any_of(list_.begin(), list_.end(), [](const eElement& e) {
        return e.action == A_FONT && e.value != 0 && (reinterpret_cast<const eFont*>(e.value)->GetStyle() & 4) != 0;
    });
}

ePoint2Generic<int> eElements::Size(bool withoutOffsets) const
{
    eDrawCursor cursor;
    int width = 0, height = 0;
    bool anyChar = false;
    for (const eElement& e : list_) {
        cursor.Apply(e);
        anyChar |= e.action == A_CHAR;
        // Only positions are measured, so a character counts through the pen position that follows
        // it: positions at 0, 8 and 17 around two characters give a width of 17.
        if (e.action != A_POSITION)
            continue;
        const int dx = withoutOffsets ? 0 : cursor.dx, dy = withoutOffsets ? 0 : cursor.dy;
        width = std::max(width, cursor.x + dx);
        height = std::max(height, cursor.y + dy + (cursor.font ? cursor.font->height : 0));
    }
    if (!anyChar)
        width = 0;
    // Without a height from any position, the last font set gives one, so an empty text still has
    // the height of a line.
    if (height == 0)
        height = cursor.font ? cursor.font->height : 0;
    return {width, height};
}

ePoint2Generic<int> eElements::Offset(const eTarget& target) const
{
    if (verticalAlign == 0 && horizontalAlign == 0)
        return {0, 0};
    const ePoint2Generic<int> size = Size(true);
    // In a room of 200, a text of 50 moves by 75 when centred (1) and by 150 when set to the far
    // edge (2). A text larger than the room gets a negative shift.
    auto shift = [](int align, int room, int used) { return align == 1 ? (room - used) / 2 : align == 2 ? room - used : 0; };
    return {shift(horizontalAlign, target.rect.Width(), size.x), shift(verticalAlign, target.rect.Height(), size.y)};
}

void eElements::Draw(const eTarget& target) const
{
    // Taken from the caller's target, before Begin can redirect the copy made below.
    const ePoint2Generic<int> offset = Offset(target);
    eTarget into = target;
    eOpenSurfaces surfaces;
    eDrawCursor cursor;
    cursor.surfaces = &surfaces;
    uint32_t textEffect = FX_NONE;
    eFxBuffers* fx = nullptr;
    for (const eElement& e : list_) {
        cursor.Apply(e);
        if (e.action == A_POSITION) {
            // Apply has just overwritten the pen, so the shift must be added again after each
            // position and does not pile up.
            cursor.x += offset.x;
            cursor.y += offset.y;
        } else if (e.action == A_CHAR) {
            // The first character with an effect settles the effect of the whole text, and Begin
            // must run before that character is drawn so it lands in the scratch sprites.
            if (textEffect == FX_NONE && cursor.effect != FX_NONE) {
                textEffect = cursor.effect;
                if (textEffect == FX_SHADOW_EX || textEffect == FX_HIGHLIGHT) {
                    fx = eFxBuffers::Get();
                    fx->Begin(into, textEffect);
                }
            }
            if (cursor.effect == FX_SHADOW_EX || cursor.effect == FX_HIGHLIGHT) {
                if (fx == nullptr)
                    fx = eFxBuffers::Get();
                cursor.DrawChar(into, fx->effect);
            } else {
                cursor.DrawChar(into, nullptr);
            }
        }
    }
    // Composing waits until all glyphs are drawn, and gets the caller's target because the copy
    // may point to the scratch sprite.
    if (fx != nullptr)
        fx->End(target, textEffect);
}

}  // namespace xRender::xText
