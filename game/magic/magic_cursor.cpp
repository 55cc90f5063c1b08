// The magic cursor's state, its composition and its console commands.
#include "game/magic/magic_cursor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/stdlib/stdlib_raw_bitmap.h"
#include "render/material/material.h"
#include "render/sprite/sprite.h"
#include "render/surface/surface_iterator.h"
#include "script/atom.h"
#include "ui/cursor.h"

namespace Game::Magic {
namespace {

// Paints the cast cursor: a picture for the state with the cost written over it, composed from the
// cells of one image into the cursor sprite's surface. Draw opens the surface, Compose lays the
// picture and DrawNumber places the glyphs, all through CopyCell. SetCost redraws only when the
// whole number shown changes. Two script commands reach the single instance to set the digits'
// places and the alpha factor, and both take effect at the next drawing.
constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
// The cells after the two pictures.
constexpr int kFirstDigitCell = 2;
// Digits 0 to 9 take cells 2 to 11, so the mark for shortened numbers comes next.
constexpr int kMarkCell = 12;

struct Colour {
    float a;
    float r;
    float g;
    float b;
};

// The pixel holds alpha in the top byte, then red, green and blue: 0x80FF0000 gives a = 128 / 255,
// r = 1 and 0 for the others.
Colour Unpack(uint32_t pixel)
{
    return {float((pixel >> 24) & 0xFF) / 255.0f, float((pixel >> 16) & 0xFF) / 255.0f,
            float((pixel >> 8) & 0xFF) / 255.0f, float(pixel & 0xFF) / 255.0f};
}

// The clamp keeps a value above 1 from spilling into the neighbouring channel's bits in Pack. The
// fraction is cut off: 0.5 becomes 127.
uint32_t Channel(float value) { return uint32_t(std::clamp(value, 0.0f, 1.0f) * 255.0f); }

uint32_t Pack(const Colour& c)
{
    return Channel(c.a) << 24 | Channel(c.r) << 16 | Channel(c.g) << 8 | Channel(c.b);
}

// Takes x, y and step. With fewer than three arguments, or one that does not convert, the places
// stay as they are.
class DigitAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue*, const xRix::eValue* begin, const xRix::eValue* end, void*, void**) const override
    {
        int x = 0;
        int y = 0;
        int step = 0;
        if (end - begin >= 3 && ConvertArg<int>(&x, begin[0], "1") && ConvertArg<int>(&y, begin[1], "2") &&
            ConvertArg<int>(&step, begin[2], "3"))
            MagicCursor::Instance().PlaceDigits(x, y, step);
        return nullptr;
    }
};

// Takes one number, which SetAlphaMul may still refuse.
class AlphaMulAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue*, const xRix::eValue* begin, const xRix::eValue* end, void*, void**) const override
    {
        float value = 0.0f;
        if (end - begin >= 1 && ConvertArg<float>(&value, begin[0], "1"))
            MagicCursor::Instance().SetAlphaMul(value);
        return nullptr;
    }
};

}  // namespace

MagicCursor::MagicCursor() = default;
MagicCursor::~MagicCursor() = default;

MagicCursor& MagicCursor::Instance()
{
    static MagicCursor cursor;
    return cursor;
}

// With the state off, SetCost only stores the value and leaves the cursor alone.
void MagicCursor::Off()
{
    xUi::xCursor::Unlock();
    state = kOff;
}

void MagicCursor::SetCost(float value)
{
    // Compares whole parts, as the fraction is not drawn below 1000: 12.3 to 12.9 changes nothing,
    // 12.9 to 13.0 redraws. While off, the value is stored regardless.
    if (state != kOff && std::fabs(std::floor(shownCost) - std::floor(value)) < 1.0f)
        return;
    shownCost = value;
    if (state != kOff) {
        // Draw ends by locking the cursor again, so the lock held until now is released first.
        xUi::xCursor::Unlock();
        Draw(state, shownCost);
    }
}

void MagicCursor::Draw(int drawn, float cost)
{
    ++draws;
    // Without a usable image or sprite the painting is skipped, but the cursor is still locked
    // below.
    const bool image = digitImage && digitImage->GetPixels() && digitImage->info.width > 0;
    xRender::xSprite::eSprite* sprite = image ? xUi::xCursor::GetSprite(kCursorName) : nullptr;
    xRender::xMaterial::eMaterial* material = sprite ? sprite->Material() : nullptr;
    if (xRender::eSurface* surface = material ? material->Surface(0) : nullptr) {
        // The iterator writes the pixels back when it goes.
        xRender::eSurfaceIterator it(surface);
        // Compose writes whole 32-bit pixels, so a surface of another depth is left untouched.
        if (it.Base() && it.PixelDepth() == 4) {
            // The pitch is in bytes, the stride in pixels; it can exceed the width when rows are
            // padded.
            const Pixels pixels{reinterpret_cast<uint32_t*>(it.Base()), surface->Size().x, surface->Size().y,
                                it.LinePitch() / 4};
            Compose(pixels, drawn, cost);
        }
    }
    xUi::xCursor::Lock(kCursorName);
}

void MagicCursor::Compose(const Pixels& target, int drawn, float cost) const
{
    // Copied without blending, so it wipes the number of the previous drawing; the digits must
    // therefore come after it.
    CopyCell(drawn == kCannotCast ? kCell : 0, 0, kCell, kCell, target, 0, 0, false);
    DrawNumber(target, cost);
}

void MagicCursor::DrawGlyph(const Pixels& target, int cell, int slot) const
{
    const Slot& at = digitSlots[size_t(slot)];
    CopyCell(cell * kCell, 0, kCell, kCell, target, at.x, at.y, true);
}

// Slot 0 is the rightmost place. Below 1000 the number is written as it is. 12345 is cut to 123
// and drawn as 12, mark, 3, the mark standing in slot 1 as the decimal point of the thousands.
// 250000 is cut to 250, moved one slot left, with the mark behind it in slot 0.
void MagicCursor::DrawNumber(const Pixels& target, float value) const
{
    // A cost that is no number shows nothing to pay.
    const float shown = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, kLargestShown);
    const bool thousands = shown >= 1000.0f && shown < 100000.0f;
    const bool big = shown >= 100000.0f;
    int whole = int(shown);
    if (thousands)
        whole /= 100;
    else if (big)
        whole /= 1000;
    bool drawn = false;
    int power = 1000;
    for (int i = 3; i >= 0; --i, power /= 10) {
        const int digit = whole / power % 10;
        // Skips leading zeros only: 105 keeps its middle zero because drawn is set by then.
        if (!drawn && digit == 0)
            continue;
        drawn = true;
        int slot = i;
        if (thousands) {
            if (i == 0)
                DrawGlyph(target, kMarkCell, 1);
            else
                slot = i + 1;
        }
        // The mark is drawn while slot is still 0, before the shift, so it appears once, with the
        // last digit.
        if (big) {
            if (slot == 0)
                DrawGlyph(target, kMarkCell, 0);
            slot += 1;
        }
        DrawGlyph(target, kFirstDigitCell + digit, slot);
    }
    // A cost below 1 yields no digit in the loop, so a single 0 is drawn.
    if (!drawn)
        DrawGlyph(target, kFirstDigitCell, 0);
}

void MagicCursor::CopyCell(int sx, int sy, int w, int h, const Pixels& target, int dx, int dy, bool blend) const
{
    if (!digitImage || !digitImage->GetPixels() || !target.data)
        return;
    const int imageWidth = digitImage->info.width;
    const int imageHeight = digitImage->info.height;
    if (imageWidth <= 0 || imageHeight <= 0 || target.width <= 0 || target.height <= 0 || w <= 0 || h <= 0)
        return;
    // Starts are pulled inside both pictures first, then the size is cut to what remains, so no
    // index leaves either buffer. A cell 32 wide placed at 20 on a target 40 wide copies 20
    // columns.
    sx = std::clamp(sx, 0, imageWidth - 1);
    sy = std::clamp(sy, 0, imageHeight - 1);
    w = std::min({w, imageWidth, imageWidth - sx});
    h = std::min({h, imageHeight, imageHeight - sy});
    dx = std::clamp(dx, 0, target.width - 1);
    dy = std::clamp(dy, 0, target.height - 1);
    w = std::min(w, target.width - dx);
    h = std::min(h, target.height - dy);
    const uint32_t* source = digitImage->GetPixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Image rows follow each other at the image's width, while the target's are a stride
            // apart.
            const Colour s = Unpack(source[size_t(sy + y) * size_t(imageWidth) + size_t(sx + x)]);
            uint32_t& pixel = target.data[size_t(dy + y) * size_t(target.stride) + size_t(dx + x)];
            if (!blend) {
                pixel = Pack(s);
                continue;
            }
            const Colour t = Unpack(pixel);
            // The glyph's colour is added in full and only the target is dimmed, which suits
            // colours already multiplied by their alpha: s.a = 0.25, s.r = 0.25 over t.r = 0.8
            // gives 0.6 + 0.25 = 0.85.
            const float keep = 1.0f - s.a;
            Colour result{t.a * keep + s.a, t.r * keep + s.r, t.g * keep + s.g, t.b * keep + s.b};
            // Applies to every pixel of the glyph's cell, the transparent ones included, and to
            // alpha alone.
            result.a *= alphaMul;
            pixel = Pack(result);
        }
}

void MagicCursor::PlaceDigits(int x, int y, int step)
{
    // A y or step of zero or less leaves all the places unchanged; x is taken as given.
    if (y <= 0 || step <= 0)
        return;
    // Slots count from the right: x = 4 and step = 6 put slot 3 at 4 and slot 0 at 22.
    for (int slot = 0; slot < 4; ++slot)
        digitSlots[size_t(slot)] = Slot{x + (3 - slot) * step, y};
}

void MagicCursor::SetAlphaMul(float value)
{
    // Zero, negative values and NaN all fail this comparison and keep the former factor.
    if (value > kEpsilon)
        alphaMul = value;
}

// Each call makes a new atom and keeps no pointer to it, so it belongs to whoever receives it.
xScript::eAtom* MagicCursor::MakeDigitCommand() { return new DigitAtom; }

xScript::eAtom* MagicCursor::MakeAlphaMulCommand() { return new AlphaMulAtom; }

}  // namespace Game::Magic
