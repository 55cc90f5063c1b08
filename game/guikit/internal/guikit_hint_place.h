#pragma once
// Where a floating hint of a size goes beside a component: right of it on
// the screen's left part, left of it on the right part, below it on the
// upper part, above it on the lower part, then kept 10 pixels inside the
// screen, the far edge first. Integer arithmetic throughout.
//
//     GUI::ScreenRect at = GUI::Internal::PlaceBeside(200, 40, {100, 100, 50, 20}, 1024, 768, 0.5f, 0.5f);
//     // at: 149, 119, 200, 40
#include "game/guikit/controls/guikit_visual_component.h"

namespace GUI::Internal {

constexpr int kHintMargin = 10;

inline ScreenRect PlaceBeside(int width, int height, const ScreenRect& c, int screenWidth, int screenHeight,
                              float splitX, float splitY)
{
    const int cx = (2 * c.x + c.width - 1) / 2;
    const int sx = static_cast<int>(static_cast<float>(screenWidth) * splitX);
    int left = cx >= sx ? c.x - width : c.x + c.width - 1;
    const int cy = (2 * c.y + c.height - 1) / 2;
    const int sy = static_cast<int>(static_cast<float>(screenHeight) * splitY);
    int top = cy < sy ? c.y + c.height - 1 : c.y - height;
    if (left + width > screenWidth - kHintMargin)
        left = screenWidth - width - kHintMargin;
    else if (left < kHintMargin)
        left = kHintMargin;
    if (top + height > screenHeight - kHintMargin)
        top = screenHeight - height - kHintMargin;
    else if (top < kHintMargin)
        top = kHintMargin;
    return ScreenRect{left, top, width, height};
}

}  // namespace GUI::Internal
