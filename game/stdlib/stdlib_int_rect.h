#pragma once
// Small integer geometry records with their text forms, and the text of a
// pointer.
//
//     StdLib::IntRect box{0, 0, 2, 2};
//     box.Union({3, 3, 1, 1});                // (0, 0, 4, 4)
//     stream << box;                          // "(pos=(0, 0), size=(4, 4))"
#include <ostream>

#include "game/game_api.h"

namespace StdLib {

struct IntPoint {
    int x = 0;
    int y = 0;
};

// Covers x ... x + width - 1 and y ... y + height - 1; all zero is empty.
struct GAME_API IntRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsZero() const { return !x && !y && !width && !height; }
    // Centred in the outer rectangle (integer division).
    void CenterIn(const IntRect& outer);
    // The rectangle with both points as corners.
    static IntRect FromCorners(const IntPoint& a, const IntPoint& b);
    // The smallest rectangle covering both; the zero rectangle takes the
    // other whole.
    void Union(const IntRect& other);
};

// "(x, y)" and "(pos=(x, y), size=(width, height))".
GAME_API std::ostream& operator<<(std::ostream& stream, const IntPoint& point);
GAME_API std::ostream& operator<<(std::ostream& stream, const IntRect& rect);

// "0x" and the pointer's sixteen upper-case hexadecimal digits.
GAME_API std::ostream& PointerText(std::ostream& stream, const void* pointer);

} // namespace StdLib
