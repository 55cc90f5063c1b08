#pragma once
// Pixel sizes computed from file data: truncated toward zero, kept inside
// the 32-bit range (a size past it, or not a number, is no size).
//
//     int width = GUI::Internal::TruncatePixels((uRight - uLeft) * scale);
//     GUI::Quad screen = GUI::Internal::BoxQuad(x, y, x + width, y + height);
#include <cmath>
#include <cstdint>

#include "game/guikit/guikit_gui_records.h"

namespace GUI::Internal {

inline int TruncatePixels(float value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 2147483520.0f)
        return 0;
    return static_cast<int>(value);
}

// The axis-aligned quad of the edges.
inline Quad BoxQuad(float left, float top, float right, float bottom)
{
    return Quad{{left, top}, {right, top}, {left, bottom}, {right, bottom}};
}

}  // namespace GUI::Internal
