#pragma once
// The part of a sprite that is drawn: its frame cut by its clip rectangle
// (the larger left and top, the smaller right and bottom).
#include <algorithm>

#include "render/sprite/sprite.h"

namespace xRender::xSprite::xInternal {

inline eRect Visible(const eSprite& sprite)
{
    const eRect& f = sprite.Frame();
    const eRect& c = sprite.ClipRect();
    return eRect{std::max(f.left, c.left), std::max(f.top, c.top), std::min(f.right, c.right),
                 std::min(f.bottom, c.bottom)};
}

}  // namespace xRender::xSprite::xInternal
