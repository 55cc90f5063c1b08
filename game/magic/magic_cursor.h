#pragma once
// The magic cursor: while a spell is aimed, the ui cursor "cursor_magic"
// shows one of two 32 x 32 pictures (the spell can be cast here, or not)
// with the spell's cost in small digits over it. Pictures and digits come
// from one image, a row of 32 x 32 cells: the two pictures, the digits 0 to
// 9, then the thousands mark. The cursor is composed again whenever its
// state or the whole part of the cost changes, and pushed on the ui
// cursor's lock stack; each Draw is balanced by one Unlock.
//
//     Game::Magic::MagicCursor& cursor = Game::Magic::MagicCursor::Instance();
//     cursor.SetCost(250.0f);   // only stored while the cursor is off
//     cursor.SetState(0);
//     cursor.Redraw();          // "250" over the can-cast picture
//     cursor.Off();
#include <array>
#include <cstdint>
#include <memory>

#include "game/game_api.h"

namespace StdLib {
class RAWBitmap;
}
namespace xScript {
class eAtom;
}

namespace Game::Magic {

class GAME_API MagicCursor {
public:
    static constexpr const char* kCursorName = "cursor_magic";
    static constexpr int kCell = 32;
    // The largest cost the four slots show.
    static constexpr float kLargestShown = 999999.0f;
    enum eState : int { kCanCast = 0, kCannotCast = 1, kOff = 2 };

    struct Slot {
        int x = 0;
        int y = 0;
    };
    // 32-bit pixels to compose into, alpha in the top byte, then red,
    // green, blue; the stride counts pixels.
    struct Pixels {
        uint32_t* data = nullptr;
        int width = 0;
        int height = 0;
        int stride = 0;
    };

    MagicCursor();
    ~MagicCursor();
    MagicCursor(const MagicCursor&) = delete;
    MagicCursor& operator=(const MagicCursor&) = delete;

    static MagicCursor& Instance();

    void SetState(int value) { state = value; }
    // Pops the ui cursor's lock; the cursor is off.
    void Off();
    void Redraw() { Draw(state, shownCost); }
    // Nothing while the whole part stays the same and the cursor is on;
    // otherwise the cost is stored and, while the cursor is on, shown anew.
    void SetCost(float value);
    // The picture of the state with the cost composed into the sprite of
    // "cursor_magic" (when the image, the sprite and its surface exist),
    // then "cursor_magic" pushed on the ui cursor's lock stack.
    void Draw(int state, float cost);

    // The picture of the state (1: cannot cast), copied, then the cost's
    // digits blended over it.
    void Compose(const Pixels& target, int state, float cost) const;
    // The cost's digits blended into their slots: below 1000 as it is,
    // below 100,000 as hundreds ("1", mark, "5" for 1500), above as
    // thousands followed by the mark; "0" below 1. Costs above 999,999
    // show 999,999.
    void DrawNumber(const Pixels& target, float value) const;
    // The image's rectangle (sx, sy, w, h), clipped to the image and to the
    // target, copied to (dx, dy) of the target, or blended over it with the
    // alpha multiplier.
    void CopyCell(int sx, int sy, int w, int h, const Pixels& target, int dx, int dy, bool blend) const;

    // The console command "vhCursorDigit" x y step: with y and step above
    // 0, the slots at x + 3 step, x + 2 step, x + step and x, at y.
    void PlaceDigits(int x, int y, int step);
    // "vhCursorAlphaMul" value: taken when above the float epsilon.
    void SetAlphaMul(float value);
    static xScript::eAtom* MakeDigitCommand();
    static xScript::eAtom* MakeAlphaMulCommand();

    int state = kOff;
    float shownCost = 0.0f;
    // Slot 0 is the rightmost.
    std::array<Slot, 4> digitSlots{Slot{28, 20}, Slot{20, 20}, Slot{12, 20}, Slot{6, 20}};
    float alphaMul = 2.0f;
    std::unique_ptr<StdLib::RAWBitmap> digitImage;
    // How many times the cursor was composed and pushed.
    uint32_t draws = 0;

private:
    void DrawGlyph(const Pixels& target, int cell, int slot) const;
};

}  // namespace Game::Magic
