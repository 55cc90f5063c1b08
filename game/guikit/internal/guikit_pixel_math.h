#pragma once
// Pixel sizes computed from file data: truncated toward zero, kept inside
// the 32-bit range (a size past it, or not a number, is no size).
//
//     int width = GUI::Internal::TruncatePixels((uRight - uLeft) * scale);
#include <cmath>
#include <cstdint>

namespace GUI::Internal {

inline int TruncatePixels(float value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 2147483520.0f)
        return 0;
    return static_cast<int>(value);
}

}  // namespace GUI::Internal
